#include "PersoEditor.h"

#include "AbilityHelpers.h"
#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "IdComboBox.h"
#include "LimitBreakTab.h"
#include "NameField.h"
#include "SpinBoxDelegate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <iterator>

namespace {
// Fields of a character record, from the start of the record.
namespace CharacterRecord {
constexpr int CurrentHp = 0;
constexpr int HpBonus = 2;
constexpr int Exp = 4;
constexpr int Model = 8;
constexpr int Weapon = 9;
constexpr int StatBonuses = 10; // vigour, defence, magic, spirit, speed, luck
constexpr int Magic = 16; // 32 slots: magic identifier, quantity
constexpr int Commands = 80; // 3 ability identifiers
constexpr int Command4 = 83; // not interpreted
constexpr int Abilities = 84; // 4 ability identifiers
constexpr int JunctionedGfs = 88; // bit g: GF g junctioned
constexpr int Unknown1 = 90;
constexpr int Costume = 91;
constexpr int StatJunctions = 92; // 9 magic identifiers
constexpr int ElementalAttack = 101;
constexpr int MentalAttack = 102;
constexpr int ElementalDefences = 103; // 4 magic identifiers
constexpr int MentalDefences = 107; // 4 magic identifiers
constexpr int Unknown2 = 111;
constexpr int Compatibilities = 112; // 16 × 2 bytes, stored as 6000 minus the value shown
constexpr int Kills = 144;
constexpr int Kos = 146;
constexpr int Flags = 148; // bit 0 available, bits 1-2 locks, bits 3-7 not interpreted
constexpr int Unknown3 = 149;
constexpr int Status = 150; // one bit per persistent status
constexpr int Unknown4 = 151;
} // namespace CharacterRecord

static_assert(CharacterRecord::Unknown4 + 1 == GameDataMap::CharacterRecordSize);

constexpr int AvailableBit = 0;
constexpr int Lock1Bit = 1;
constexpr int Lock2Bit = 2;
constexpr int Unknown5Shift = 3;
constexpr int Unknown5Max = 31;

constexpr int CharacterCount = 8;
constexpr int GfCount = 16;
constexpr int StatusCount = 8;
constexpr int StatBonusCount = 6;
constexpr int MagicSlots = 32;
constexpr int CommandCount = 3;
constexpr int AbilityCount = 4;
constexpr int StatJunctionCount = 9;
constexpr int DefenceJunctionCount = 4;
constexpr int ComboEntries = 256;
constexpr int NamedModels = 11;
constexpr int WeaponsWithIcon = 28;
constexpr int CompatibilityBase = 6000;
constexpr int CompatibilityMin = CompatibilityBase - 65535;
constexpr int LevelExp = 1000;
constexpr int MaxLevel = 100;
constexpr double MaxExp = 4294967295.0;
constexpr int LimitBreakTabIndex = 5;

// Names of characters 0 and 4 in SavePreview; the others are not stored.
constexpr int SquallNameOffset = 20;
constexpr int RinoaNameOffset = 32;

int nameOffset(int character)
{
    return character == 0 ? SquallNameOffset : character == 4 ? RinoaNameOffset : -1;
}

enum MagicColumn { NameColumn, QuantityColumn };

const char *const StatusNames[]
    = { QT_TRANSLATE_NOOP("PersoEditor", "Mort"), QT_TRANSLATE_NOOP("PersoEditor", "Poison"),
          QT_TRANSLATE_NOOP("PersoEditor", "Fossile"), QT_TRANSLATE_NOOP("PersoEditor", "Darkness"),
          QT_TRANSLATE_NOOP("PersoEditor", "Aphasie"), QT_TRANSLATE_NOOP("PersoEditor", "Trouble"),
          QT_TRANSLATE_NOOP("PersoEditor", "Zombie"), QT_TRANSLATE_NOOP("PersoEditor", "???") };
constexpr int StatusWithIcon = 7;

const char *const StatBonusNames[]
    = { QT_TRANSLATE_NOOP("PersoEditor", "Bonus vgr :"), QT_TRANSLATE_NOOP("PersoEditor", "Bonus dfs :"),
          QT_TRANSLATE_NOOP("PersoEditor", "Bonus mgi :"), QT_TRANSLATE_NOOP("PersoEditor", "Bonus psy :"),
          QT_TRANSLATE_NOOP("PersoEditor", "Bonus vts :"), QT_TRANSLATE_NOOP("PersoEditor", "Bonus chc :") };

// Junction slots 0 to 8 with their cell in the "Aptitudes" grid.
struct StatJunctionCell
{
    const char *label;
    int row;
    int column;
};
const StatJunctionCell StatJunctionCells[] = {
    { QT_TRANSLATE_NOOP("PersoEditor", "HP :"), 0, 0 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Vigueur :"), 1, 0 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Défense :"), 2, 0 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Magie :"), 3, 0 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Psychisme :"), 4, 0 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Vitesse :"), 1, 2 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Esquive :"), 2, 2 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Protection :"), 3, 2 },
    { QT_TRANSLATE_NOOP("PersoEditor", "Chance :"), 4, 2 },
};

const char *const CommandLabels[] = { QT_TRANSLATE_NOOP("PersoEditor", "Commande 1 :"),
    QT_TRANSLATE_NOOP("PersoEditor", "Commande 2 :"), QT_TRANSLATE_NOOP("PersoEditor", "Commande 3 :") };
const char *const AbilityLabels[] = { QT_TRANSLATE_NOOP("PersoEditor", "Capacité 1 :"),
    QT_TRANSLATE_NOOP("PersoEditor", "Capacité 2 :"), QT_TRANSLATE_NOOP("PersoEditor", "Capacité 3 :"),
    QT_TRANSLATE_NOOP("PersoEditor", "Capacité 4 :") };
// Attack, then defence 1 to 4, in the "Élémental" and "Mental" groups.
const char *const AttackDefenceLabels[] = { QT_TRANSLATE_NOOP("PersoEditor", "Attaque :"),
    QT_TRANSLATE_NOOP("PersoEditor", "Défense 1 :"), QT_TRANSLATE_NOOP("PersoEditor", "Défense 2 :"),
    QT_TRANSLATE_NOOP("PersoEditor", "Défense 3 :"), QT_TRANSLATE_NOOP("PersoEditor", "Défense 4 :") };

static_assert(std::size(StatusNames) == StatusCount);
static_assert(std::size(CommandLabels) == CommandCount);
static_assert(std::size(AbilityLabels) == AbilityCount);
static_assert(std::size(AttackDefenceLabels) == DefenceJunctionCount + 1);
static_assert(std::size(StatBonusNames) == StatBonusCount);
static_assert(std::size(StatJunctionCells) == StatJunctionCount);

QString trPage(const char *text)
{
    return QCoreApplication::translate("PersoEditor", text);
}

QSpinBox *spinBox(QWidget *parent, int max, const QString &name)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(0, max);
    spin->setObjectName(name);
    return spin;
}

IdComboBox *comboBox(QWidget *parent, const QString &name)
{
    auto *combo = new IdComboBox(parent);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setObjectName(name);
    return combo;
}

IdComboBox *magicCombo(QWidget *parent, const QString &name)
{
    IdComboBox *combo = comboBox(parent, name);
    combo->addItems(Data::magic);
    return combo;
}

void addLabelled(QGridLayout *grid, const QString &label, QWidget *field, int row, int column)
{
    grid->addWidget(new QLabel(label, field->parentWidget()), row, column);
    grid->addWidget(field, row, column + 1);
}
} // namespace

PersoEditor::PersoEditor(QWidget *parent)
    : QWidget(parent)
{
}

int PersoEditor::record(int field) const
{
    return GameDataMap::CharacterRecords + GameDataMap::CharacterRecordSize * shown + field;
}

void PersoEditor::fill(GameData *gameData, SavePreview *savePreview, bool japaneseText)
{
    if (!built)
        build();
    data = gameData;
    preview = savePreview;
    japanese = japaneseText;
    shown = NoCharacter;
    fillPage();
}

void PersoEditor::build()
{
    built = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    characterList = new QListWidget(this);
    characterList->setObjectName(QStringLiteral("characterList"));
    characterList->setViewMode(QListView::IconMode);
    characterList->setFlow(QListView::LeftToRight);
    characterList->setWrapping(false);
    characterList->setMovement(QListView::Static);
    characterList->setIconSize(QSize(32, 48));
    characterList->setFixedHeight(57);
    for (int i = 0; i < CharacterCount; ++i) {
        auto *item = new QListWidgetItem(
            QIcon(QStringLiteral(":/images/icons/perso%1.png").arg(i)), QString(), characterList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    characterList->setCurrentRow(0);
    connect(characterList, &QListWidget::currentRowChanged, this, qOverload<int>(&PersoEditor::fillPage));

    tabs = new QTabWidget(this);
    tabs->addTab(buildStateTab(), tr("État"));
    tabs->addTab(buildGfTab(), tr("G-Forces"));
    tabs->addTab(buildMagicTab(), tr("Magies"));
    tabs->addTab(buildAbilitiesTab(), tr("Capacités"));
    tabs->addTab(buildJunctionsTab(), tr("Associations"));
    limitBreaks = new LimitBreakTab(tabs);
    tabs->addTab(limitBreaks, tr("Limit Break"));

    layout->addWidget(characterList);
    layout->addWidget(tabs);
}

QWidget *PersoEditor::buildStateTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    auto row = [grid](int index) {
        auto *line = new QHBoxLayout;
        grid->addLayout(line, index, 0);
        return line;
    };
    auto labelled = [tab](QHBoxLayout *line, const QString &label, QWidget *field) {
        line->addWidget(new QLabel(label, tab));
        line->addWidget(field);
    };

    available = new QCheckBox(tab);
    available->setObjectName(QStringLiteral("available"));
    nameEdit = new QLineEdit(tab);
    nameEdit->setObjectName(QStringLiteral("name"));
    currentHp = spinBox(tab, 65535, QStringLiteral("currentHp"));
    QHBoxLayout *line = row(0);
    labelled(line, tr("Disponible"), available);
    labelled(line, tr("Nom :"), nameEdit);
    labelled(line, tr("HP actuels :"), currentHp);

    level = new QSpinBox(tab);
    level->setObjectName(QStringLiteral("level"));
    level->setRange(1, MaxLevel);
    exp = new QDoubleSpinBox(tab);
    exp->setObjectName(QStringLiteral("exp"));
    exp->setDecimals(0);
    exp->setRange(0, MaxExp);
    line = row(1);
    labelled(line, tr("Niv :"), level);
    labelled(line, tr("EXP :"), exp);
    // The level and the EXP follow each other on the finished value: following each typed
    // prefix (1, 15, 150...) would drag the level along and pull the EXP down at level 100.
    level->setKeyboardTracking(false);
    exp->setKeyboardTracking(false);
    connect(exp, &QDoubleSpinBox::valueChanged, this, &PersoEditor::exp_S);
    connect(level, &QSpinBox::valueChanged, this, &PersoEditor::niv_S);

    kills = spinBox(tab, 65535, QStringLiteral("kills"));
    kos = spinBox(tab, 65535, QStringLiteral("kos"));
    line = row(2);
    labelled(line, tr("Tués :"), kills);
    labelled(line, tr("Mort :"), kos);

    // Every byte has an entry, so any stored model or weapon is shown and kept.
    model = new QComboBox(tab);
    model->setObjectName(QStringLiteral("model"));
    weapon = new QComboBox(tab);
    weapon->setObjectName(QStringLiteral("weapon"));
    for (QComboBox *combo : { model, weapon })
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (int i = 0; i < ComboEntries; ++i) {
        if (i < NamedModels)
            model->addItem(QIcon(QStringLiteral(":/images/icons/perso%1.png").arg(i)), Data::names.value(i));
        else
            model->addItem(QString::number(i));
        if (i < WeaponsWithIcon)
            weapon->addItem(
                QIcon(QStringLiteral(":/images/icons/weapon%1.png").arg(i, 2, 10, QLatin1Char('0'))),
                Data::weapons.value(i));
        else if (i < Data::weapons.size())
            weapon->addItem(Data::weapons.at(i));
        else
            weapon->addItem(QString::number(i));
    }
    line = row(3);
    labelled(line, tr("Personnage :"), model);
    labelled(line, tr("Arme :"), weapon);

    auto *statusGroup = new QGroupBox(tr("Statut"), tab);
    auto *statusGrid = new QGridLayout(statusGroup);
    for (int k = 0; k < StatusCount; ++k) {
        auto *box = new QCheckBox(trPage(StatusNames[k]), statusGroup);
        box->setObjectName(QStringLiteral("status%1").arg(k));
        if (k < StatusWithIcon)
            box->setIcon(QIcon(QStringLiteral(":/images/icons/mtl0%1.png").arg(k)));
        statusGrid->addWidget(box, k / 4, k % 4);
        statusBoxes.append(box);
    }
    grid->addWidget(statusGroup, 4, 0);

    auto *bonusGroup = new QGroupBox(tr("Bonus"), tab);
    auto *bonusGrid = new QGridLayout(bonusGroup);
    hpBonus = spinBox(bonusGroup, 65535, QStringLiteral("hpBonus"));
    addLabelled(bonusGrid, tr("Bonus HP :"), hpBonus, 0, 0);
    for (int k = 0; k < StatBonusCount; ++k) {
        QSpinBox *spin = spinBox(bonusGroup, 255, QStringLiteral("statBonus%1").arg(k));
        const int cell = k + 1; // after "Bonus HP :"
        addLabelled(bonusGrid, trPage(StatBonusNames[k]), spin, cell / 4, 2 * (cell % 4));
        statBonuses.append(spin);
    }
    grid->addWidget(bonusGroup, 5, 0);

    unknownGroup = new QGroupBox(tr("Inconnu"), tab);
    unknownGroup->setObjectName(QStringLiteral("unknownGroup"));
    auto *unknownLine = new QHBoxLayout(unknownGroup);
    unknown1 = spinBox(unknownGroup, 255, QStringLiteral("unknown1"));
    unknown2 = spinBox(unknownGroup, 255, QStringLiteral("unknown2"));
    unknown3 = spinBox(unknownGroup, 255, QStringLiteral("unknown3"));
    unknown4 = spinBox(unknownGroup, 255, QStringLiteral("unknown4"));
    unknown5 = spinBox(unknownGroup, Unknown5Max, QStringLiteral("unknown5"));
    const QList<QPair<QString, QSpinBox *>> unknowns = { { tr("1 :"), unknown1 }, { tr("2 :"), unknown2 },
        { tr("3 :"), unknown3 }, { tr("4 :"), unknown4 }, { tr("5 :"), unknown5 } };
    for (const auto &[label, spin] : unknowns) {
        unknownLine->addWidget(new QLabel(label, unknownGroup));
        unknownLine->addWidget(spin);
    }
    grid->addWidget(unknownGroup, 6, 0);

    costume = spinBox(tab, 255, QStringLiteral("costume"));
    lock1 = new QCheckBox(tr("Vérouillé 1 (menu 'remplacer')"), tab);
    lock1->setObjectName(QStringLiteral("lock1"));
    lock2 = new QCheckBox(tr("Vérouillé 2 (menu 'remplacer')"), tab);
    lock2->setObjectName(QStringLiteral("lock2"));
    line = row(7);
    labelled(line, tr("Costume alternatif (Seed, galbadien) :"), costume);
    line->addWidget(lock1);
    line->addWidget(lock2);

    grid->setRowStretch(8, 1);
    return tab;
}

QWidget *PersoEditor::buildGfTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    for (int g = 0; g < GfCount; ++g) {
        auto *box = new QCheckBox(Data::gfnames.value(g), tab);
        box->setIcon(QIcon(QStringLiteral(":/images/icons/gf%1.png").arg(g)));
        box->setObjectName(QStringLiteral("gf%1").arg(g));
        auto *spin = new QSpinBox(tab);
        spin->setObjectName(QStringLiteral("compatibility%1").arg(g));
        spin->setRange(CompatibilityMin, CompatibilityBase);
        spin->setAlignment(Qt::AlignRight);
        auto *label = new QLabel(tab);
        label->setObjectName(QStringLiteral("compatibilityLabel%1").arg(g));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(spin, &QSpinBox::valueChanged, this, &PersoEditor::updateCompLabels);

        const int row = g % 8;
        const int column = g < 8 ? 0 : 3;
        grid->addWidget(box, row, column);
        grid->addWidget(spin, row, column + 1);
        grid->addWidget(label, row, column + 2);
        gfBoxes.append(box);
        compatibilities.append(spin);
        compatibilityLabels.append(label);
    }
    grid->setRowStretch(8, 1);
    return tab;
}

QWidget *PersoEditor::buildMagicTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    magicModel = new QStandardItemModel(this);
    magicView = new QTreeView(tab);
    magicView->setObjectName(QStringLiteral("magicList"));
    QFont font = magicView->font();
    font.setPointSize(10);
    magicView->setFont(font);
    magicView->setModel(magicModel);
    magicView->setItemDelegate(new SpinBoxDelegate(this));
    magicView->setEditTriggers(QAbstractItemView::DoubleClicked);
    magicView->setIndentation(0);
    magicView->setItemsExpandable(false);
    magicView->setUniformRowHeights(true);
    magicView->setAllColumnsShowFocus(true);
    magicView->header()->setStretchLastSection(false);
    layout->addWidget(magicView);
    return tab;
}

QWidget *PersoEditor::buildAbilitiesTab()
{
    auto *tab = new QWidget;
    auto *layout = new QHBoxLayout(tab);
    const QMap<int, QIcon> icons = abilityIcons();
    auto abilityCombo = [&icons](QWidget *parent, const QString &name) {
        IdComboBox *combo = comboBox(parent, name);
        combo->addItem(QStringLiteral("-"));
        fillAbilityCombo(combo, icons);
        return combo;
    };

    auto *commandGroup = new QGroupBox(tr("Commandes"), tab);
    auto *commandGrid = new QGridLayout(commandGroup);
    for (int k = 0; k < CommandCount; ++k) {
        IdComboBox *combo = abilityCombo(commandGroup, QStringLiteral("command%1").arg(k));
        addLabelled(commandGrid, trPage(CommandLabels[k]), combo, k, 0);
        commands.append(combo);
    }
    command4 = spinBox(commandGroup, 255, QStringLiteral("command4"));
    command4Label = new QLabel(tr("Inconnu (commande 4) :"), commandGroup);
    command4Label->setObjectName(QStringLiteral("command4Label"));
    commandGrid->addWidget(command4Label, CommandCount, 0);
    commandGrid->addWidget(command4, CommandCount, 1);
    commandGrid->setRowStretch(4, 1);

    auto *abilityGroup = new QGroupBox(tr("Capacités"), tab);
    auto *abilityGrid = new QGridLayout(abilityGroup);
    for (int k = 0; k < AbilityCount; ++k) {
        IdComboBox *combo = abilityCombo(abilityGroup, QStringLiteral("ability%1").arg(k));
        addLabelled(abilityGrid, trPage(AbilityLabels[k]), combo, k, 0);
        abilities.append(combo);
    }
    abilityGrid->setRowStretch(4, 1);

    layout->addWidget(commandGroup);
    layout->addWidget(abilityGroup);
    return tab;
}

QWidget *PersoEditor::buildJunctionsTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);

    auto *statGroup = new QGroupBox(tr("Aptitudes"), tab);
    auto *statGrid = new QGridLayout(statGroup);
    for (int k = 0; k < StatJunctionCount; ++k) {
        IdComboBox *combo = magicCombo(statGroup, QStringLiteral("statJunction%1").arg(k));
        const StatJunctionCell &cell = StatJunctionCells[k];
        addLabelled(statGrid, trPage(cell.label), combo, cell.row, cell.column);
        statJunctions.append(combo);
    }

    auto attackAndDefences = [](QGroupBox *group, const QString &name, QList<IdComboBox *> &combos) {
        auto *groupGrid = new QGridLayout(group);
        for (int k = 0; k <= DefenceJunctionCount; ++k) {
            IdComboBox *combo = magicCombo(group, name.arg(k));
            addLabelled(groupGrid, trPage(AttackDefenceLabels[k]), combo, k, 0);
            combos.append(combo);
        }
    };
    auto *elementalGroup = new QGroupBox(tr("Élémental"), tab);
    attackAndDefences(elementalGroup, QStringLiteral("elemental%1"), elementalJunctions);
    auto *mentalGroup = new QGroupBox(tr("Mental"), tab);
    attackAndDefences(mentalGroup, QStringLiteral("mental%1"), mentalJunctions);

    grid->addWidget(statGroup, 0, 0, 1, 2);
    grid->addWidget(elementalGroup, 1, 0);
    grid->addWidget(mentalGroup, 1, 1);
    grid->setRowStretch(2, 1);
    return tab;
}

void PersoEditor::fillPage(int)
{
    fillPage();
}

void PersoEditor::fillPage()
{
    using namespace CharacterRecord;
    save();
    if (!data)
        return;
    const int row = characterList->currentRow();
    if (row < 0 || row >= CharacterCount)
        return;
    shown = row;
    const GameData &bytes = *data;

    const int offset = nameOffset(shown);
    shownName = offset >= 0 ? NameField::read(*preview, offset, japanese) : Data::names.value(shown);
    nameEdit->setText(shownName);
    nameEdit->setEnabled(offset >= 0);

    const quint8 flags = Bytes::u8(bytes, record(Flags));
    available->setChecked(Bytes::bit(bytes, record(Flags), AvailableBit));
    currentHp->setValue(Bytes::u16(bytes, record(CurrentHp)));
    hpBonus->setValue(Bytes::u16(bytes, record(HpBonus)));
    {
        // The stored EXP and its level are shown as they are: the coupling of the
        // two fields only follows the user's own edits.
        const quint32 storedExp = Bytes::u32(bytes, record(Exp));
        const QSignalBlocker expBlocker(exp);
        const QSignalBlocker levelBlocker(level);
        exp->setValue(storedExp);
        level->setValue(int(qMin<quint32>(storedExp / LevelExp + 1, MaxLevel)));
    }
    for (int k = 0; k < StatBonusCount; ++k)
        statBonuses.at(k)->setValue(Bytes::u8(bytes, record(StatBonuses + k)));
    kills->setValue(Bytes::u16(bytes, record(Kills)));
    kos->setValue(Bytes::u16(bytes, record(Kos)));

    command4->setValue(Bytes::u8(bytes, record(Command4)));
    unknown1->setValue(Bytes::u8(bytes, record(Unknown1)));
    unknown2->setValue(Bytes::u8(bytes, record(Unknown2)));
    unknown3->setValue(Bytes::u8(bytes, record(Unknown3)));
    unknown4->setValue(Bytes::u8(bytes, record(Unknown4)));
    unknown5->setValue(flags >> Unknown5Shift);
    costume->setValue(Bytes::u8(bytes, record(Costume)));
    lock1->setChecked(Bytes::bit(bytes, record(Flags), Lock1Bit));
    lock2->setChecked(Bytes::bit(bytes, record(Flags), Lock2Bit));

    model->setCurrentIndex(Bytes::u8(bytes, record(Model)));
    weapon->setCurrentIndex(Bytes::u8(bytes, record(Weapon)));
    for (int k = 0; k < StatusCount; ++k)
        statusBoxes.at(k)->setChecked(Bytes::bit(bytes, record(Status), k));

    const quint16 junctioned = Bytes::u16(bytes, record(JunctionedGfs));
    for (int g = 0; g < GfCount; ++g) {
        gfBoxes.at(g)->setChecked((junctioned >> g) & 1);
        const QSignalBlocker blocker(compatibilities.at(g));
        compatibilities.at(g)->setValue(
            CompatibilityBase - Bytes::u16(bytes, record(Compatibilities + 2 * g)));
    }
    updateCompLabels();

    fillMagicList();

    for (int k = 0; k < CommandCount; ++k)
        commands.at(k)->setId(Bytes::u8(bytes, record(Commands + k)));
    for (int k = 0; k < AbilityCount; ++k)
        abilities.at(k)->setId(Bytes::u8(bytes, record(Abilities + k)));
    for (int k = 0; k < StatJunctionCount; ++k)
        statJunctions.at(k)->setId(Bytes::u8(bytes, record(StatJunctions + k)));
    elementalJunctions.at(0)->setId(Bytes::u8(bytes, record(ElementalAttack)));
    mentalJunctions.at(0)->setId(Bytes::u8(bytes, record(MentalAttack)));
    for (int k = 0; k < DefenceJunctionCount; ++k) {
        elementalJunctions.at(k + 1)->setId(Bytes::u8(bytes, record(ElementalDefences + k)));
        mentalJunctions.at(k + 1)->setId(Bytes::u8(bytes, record(MentalDefences + k)));
    }

    tabs->setTabEnabled(LimitBreakTabIndex, limitBreaks->fillLimitBreaks(shown, data, preview, japanese));
}

void PersoEditor::fillMagicList()
{
    magicModel->clear();
    magicModel->setHorizontalHeaderLabels({ tr("Nom"), tr("Qté") });
    for (int s = 0; s < MagicSlots; ++s) {
        const int slot = record(CharacterRecord::Magic + 2 * s);
        const int id = Bytes::u8(*data, slot);
        auto *name = new QStandardItem(id < Data::magic.size() ? Data::magic.at(id) : QString::number(id));
        name->setData(SpinBoxDelegate::MagicKind, SpinBoxDelegate::EditorKindRole);
        name->setData(id, SpinBoxDelegate::IdRole);
        auto *quantity = new QStandardItem(QString::number(Bytes::u8(*data, slot + 1)));
        quantity->setData(SpinBoxDelegate::QuantityKind, SpinBoxDelegate::EditorKindRole);
        magicModel->appendRow({ name, quantity });
    }
    magicView->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    magicView->header()->setSectionResizeMode(QuantityColumn, QHeaderView::ResizeToContents);
}

void PersoEditor::save()
{
    using namespace CharacterRecord;
    if (shown == NoCharacter)
        return;
    GameData &bytes = *data;
    // A value still being typed, saved by the shortcut without leaving its field, counts.
    level->interpretText();
    exp->interpretText();

    Bytes::setU8(bytes, record(Flags),
        quint8(int(available->isChecked()) << AvailableBit | int(lock1->isChecked()) << Lock1Bit
            | int(lock2->isChecked()) << Lock2Bit | unknown5->value() << Unknown5Shift));

    // An untouched name keeps its stored bytes, whatever follows its zero byte.
    const int offset = nameOffset(shown);
    if (offset >= 0 && nameEdit->text() != shownName)
        NameField::write(*preview, offset, nameEdit->text(), japanese);

    Bytes::setU16(bytes, record(CurrentHp), quint16(currentHp->value()));
    Bytes::setU16(bytes, record(HpBonus), quint16(hpBonus->value()));
    Bytes::setU32(bytes, record(Exp), quint32(exp->value()));
    for (int k = 0; k < StatBonusCount; ++k)
        Bytes::setU8(bytes, record(StatBonuses + k), quint8(statBonuses.at(k)->value()));
    Bytes::setU16(bytes, record(Kills), quint16(kills->value()));
    Bytes::setU16(bytes, record(Kos), quint16(kos->value()));
    Bytes::setU8(bytes, record(Model), quint8(model->currentIndex()));
    Bytes::setU8(bytes, record(Weapon), quint8(weapon->currentIndex()));

    quint8 status = 0;
    for (int k = 0; k < StatusCount; ++k)
        status |= quint8(int(statusBoxes.at(k)->isChecked()) << k);
    Bytes::setU8(bytes, record(Status), status);

    Bytes::setU8(bytes, record(Command4), quint8(command4->value()));
    Bytes::setU8(bytes, record(Unknown1), quint8(unknown1->value()));
    Bytes::setU8(bytes, record(Unknown2), quint8(unknown2->value()));
    Bytes::setU8(bytes, record(Unknown3), quint8(unknown3->value()));
    Bytes::setU8(bytes, record(Unknown4), quint8(unknown4->value()));
    Bytes::setU8(bytes, record(Costume), quint8(costume->value()));

    quint16 junctioned = Bytes::u16(bytes, record(JunctionedGfs));
    for (int g = 0; g < GfCount; ++g) {
        junctioned
            = gfBoxes.at(g)->isChecked() ? quint16(junctioned | 1u << g) : quint16(junctioned & ~(1u << g));
        Bytes::setU16(bytes, record(Compatibilities + 2 * g),
            quint16(CompatibilityBase - compatibilities.at(g)->value()));
    }
    Bytes::setU16(bytes, record(JunctionedGfs), junctioned);

    saveMagicList();

    for (int k = 0; k < CommandCount; ++k)
        Bytes::setU8(bytes, record(Commands + k), quint8(commands.at(k)->id()));
    for (int k = 0; k < AbilityCount; ++k)
        Bytes::setU8(bytes, record(Abilities + k), quint8(abilities.at(k)->id()));
    for (int k = 0; k < StatJunctionCount; ++k)
        Bytes::setU8(bytes, record(StatJunctions + k), quint8(statJunctions.at(k)->id()));
    Bytes::setU8(bytes, record(ElementalAttack), quint8(elementalJunctions.at(0)->id()));
    Bytes::setU8(bytes, record(MentalAttack), quint8(mentalJunctions.at(0)->id()));
    for (int k = 0; k < DefenceJunctionCount; ++k) {
        Bytes::setU8(bytes, record(ElementalDefences + k), quint8(elementalJunctions.at(k + 1)->id()));
        Bytes::setU8(bytes, record(MentalDefences + k), quint8(mentalJunctions.at(k + 1)->id()));
    }

    limitBreaks->saveLimitBreaks();
}

void PersoEditor::saveMagicList()
{
    for (int s = 0; s < MagicSlots && s < magicModel->rowCount(); ++s) {
        const int slot = record(CharacterRecord::Magic + 2 * s);
        Bytes::setU8(
            *data, slot, quint8(magicModel->item(s, NameColumn)->data(SpinBoxDelegate::IdRole).toInt()));
        Bytes::setU8(*data, slot + 1, quint8(magicModel->item(s, QuantityColumn)->text().toInt()));
    }
}

void PersoEditor::updateMode()
{
    if (!built)
        return;
    const bool advanced = Config::mode();
    unknownGroup->setVisible(advanced);
    command4Label->setVisible(advanced);
    command4->setVisible(advanced);
}

void PersoEditor::exp_S(double value)
{
    const quint32 n = qMin<quint32>(quint32(value) / LevelExp + 1, MaxLevel);
    if (level->value() != int(n))
        level->setValue(int(n));
}

void PersoEditor::niv_S(int value)
{
    const double low = double(value - 1) * LevelExp;
    if (exp->value() < low || exp->value() >= double(value) * LevelExp)
        exp->setValue(low);
}

void PersoEditor::updateCompLabels()
{
    for (int g = 0; g < compatibilities.size(); ++g)
        compatibilityLabels.at(g)->setText(QStringLiteral("(%1)").arg(compatibilities.at(g)->value() / 5));
}
