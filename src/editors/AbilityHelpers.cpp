/*
 * Loads one icon per ability type and appends abilities in id order, so in an empty box row 0
 * holds ability 1; icons are looked up by type.
 */
#include "AbilityHelpers.h"

#include "Abilities.h"
#include "Data.h"
#include "ImageCache.h"

#include <QComboBox>

QMap<int, QIcon> abilityIcons()
{
    QMap<int, QIcon> icons;
    for (int type = 0; type <= 5; ++type)
        icons.insert(type, ImageCache::icon(QStringLiteral("icons/capacity%1.png").arg(type)));
    return icons;
}

void fillAbilityCombo(QComboBox *combo, const QMap<int, QIcon> &icons)
{
    for (int id = 1; id <= Abilities::LastId; ++id)
        combo->addItem(icons.value(Abilities::type(id)), Data::abilities.value(id));
}
