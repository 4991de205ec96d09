#include "AbilityHelpers.h"

#include "Data.h"

#include <QComboBox>

int abilityType(int id)
{
    if (id >= 20 && id <= 38)
        return 1;
    if (id >= 39 && id <= 77)
        return 2;
    if (id >= 78 && id <= 82)
        return 3;
    if (id >= 83 && id <= 91)
        return 4;
    if (id >= 92 && id <= 120)
        return 5;
    return 0;
}

QMap<int, QIcon> abilityIcons()
{
    QMap<int, QIcon> icons;
    for (int type = 0; type <= 5; ++type)
        icons.insert(type, QIcon(QStringLiteral(":/images/icons/capacity%1.png").arg(type)));
    return icons;
}

void fillAbilityCombo(QComboBox *combo, const QMap<int, QIcon> &icons)
{
    constexpr int LastAbility = 115;
    for (int id = 1; id <= LastAbility; ++id)
        combo->addItem(icons.value(abilityType(id)), Data::abilities.value(id));
}
