#pragma once

#include <QIcon>
#include <QMap>

class QComboBox;

// The six class icons (":/images/icons/capacity<class>.png", by Abilities::type), loaded
// once per filling pass.
QMap<int, QIcon> abilityIcons();

// Appends one entry per ability identifier 1 to Abilities::LastId, with its name and class icon.
void fillAbilityCombo(QComboBox *combo, const QMap<int, QIcon> &icons);
