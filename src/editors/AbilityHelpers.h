#pragma once

#include <QIcon>
#include <QMap>

class QComboBox;

// The icon class of an ability identifier: 1 commands, 2 stat and character abilities,
// 3 party abilities, 4 GF abilities, 5 menu abilities, 0 anything else.
int abilityType(int id);

// The six class icons (":/images/icons/capacity<class>.png"), loaded once per filling pass.
QMap<int, QIcon> abilityIcons();

// Appends one entry per ability identifier 1 to 115, with its name and class icon.
void fillAbilityCombo(QComboBox *combo, const QMap<int, QIcon> &icons);
