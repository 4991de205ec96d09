/*
 * Edits the stored record of one character at a time, chosen in an icon list above six tabs. The
 * first fill() builds the widgets and registers their bindings once; the bindings look up the
 * character through shown each time they run, so switching only changes that index and shows
 * everything again. The limit-break tab is the exception and is rebuilt for each character. Fields
 * that do not map directly, namely EXP with its derived level, GF compatibility and the magic
 * list, have their own show and edit methods. fill() has to come first, as the widgets and the
 * session are not there before it.
 */
#include "PersoEditor.h"

#include "AbilityHelpers.h"
#include "Data.h"
#include "EditSession.h"
#include "FieldBindings.h"
#include "IdComboBox.h"
#include "ImageCache.h"
#include "LimitBreakTab.h"
#include "PageWidgets.h"
#include "SpinBoxDelegate.h"
#include "records/CharacterRecord.h"
#include "records/StoredNames.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <iterator>

namespace {
constexpr int CharacterCount = CharacterRecord::Count;
constexpr int GfCount = CharacterRecord::GfCount;
constexpr int StatusCount = CharacterRecord::StatusCount;
constexpr int StatBonusCount = CharacterRecord::StatBonusCount;
constexpr int MagicSlots = CharacterRecord::MagicSlots;
constexpr int CommandCount = CharacterRecord::CommandCount;
constexpr int AbilityCount = CharacterRecord::AbilityCount;
constexpr int StatJunctionCount = CharacterRecord::StatJunctionCount;
constexpr int DefenceJunctionCount = CharacterRecord::DefenceJunctionCount;
constexpr int CompatibilityBase = CharacterRecord::CompatibilityBase;
// The page shows CompatibilityBase minus the stored 16-bit number, so a stored 65535 gives this
// lowest value and a stored 0 gives the base itself.
constexpr int CompatibilityMin = CompatibilityBase - 65535;
// One entry for each value a byte can take, so the entry index can serve as the stored value.
constexpr int ComboEntries = 256;
constexpr int NamedModels = 11;
constexpr int WeaponsWithIcon = 28;
constexpr int MaxLevel = 100;
// The position of the limit-break tab in build(); it has to change if a tab is inserted before it
// or the tabs are reordered.
constexpr int LimitBreakTabIndex = 5;

enum MagicColumn { NameColumn, QuantityColumn };

// QT_TRANSLATE_NOOP only marks the texts for the translation tools. trPage does the translating
// when the widgets are built, since a static table may be initialised before a translator is
// installed.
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
    // The label's cell; the combo box goes into the next column, which is why the second block of
    // slots starts at column 2.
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

// The loops below index these tables up to the record's counts, so a table that is too short would
// be read past its end. A changed count stops the build here instead.
static_assert(std::size(StatusNames) == StatusCount);
static_assert(std::size(CommandLabels) == CommandCount);
static_assert(std::size(AbilityLabels) == AbilityCount);
static_assert(std::size(AttackDefenceLabels) == DefenceJunctionCount + 1);
static_assert(std::size(StatBonusNames) == StatBonusCount);
static_assert(std::size(StatJunctionCells) == StatJunctionCount);

QString trPage(const char *text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP in the tables above, or the
    // translation is not found.
    return QCoreApplication::translate("PersoEditor", text);
}

IdComboBox *comboBox(QWidget *parent, const QString &name)
{
    auto *combo = new IdComboBox(parent);
    // Keeps a long entry from widening the combo box, and the page with it.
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
    // The label takes the field's parent, so the field must already have been created inside its
    // group. The pair occupies column and column + 1.
    grid->addWidget(new QLabel(label, field->parentWidget()), row, column);
    grid->addWidget(field, row, column + 1);
}
} // namespace

PersoEditor::PersoEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
{
}

// The text mode and the session are set before showCharacter, because the bindings read both while
// showing. On the first call the current row is 0, selected by build(); later calls keep the
// user's selection.
void PersoEditor::fill(EditSession *session, bool japaneseText)
{
    if (!built)
        build();
    japanese = japaneseText;
    bindings->setSession(session);
    showCharacter(characterList->currentRow());
}

// Level and EXP have keyboard tracking off, so typed digits are not reported until the entry is
// finished. interpretText forces that now and emits valueChanged if the number differs, which runs
// levelEdited or expEdited. It must happen while shown still names the character the digits were
// typed for.
void PersoEditor::finishTyping()
{
    if (!built)
        return;
    level->interpretText();
    exp->interpretText();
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
            ImageCache::icon(QStringLiteral("icons/perso%1.png").arg(i)), QString(), characterList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Selected before the signal is connected, because the slot uses the tabs, which do not exist
    // yet.
    characterList->setCurrentRow(0);
    // A value still being typed belongs to the character being left.
    connect(characterList, &QListWidget::currentRowChanged, this, [this](int row) {
        finishTyping();
        showCharacter(row);
    });

    tabs = new QTabWidget(this);
    // The order counts: showCharacter addresses the limit-break tab by its index.
    tabs->addTab(buildStateTab(), tr("État"));
    tabs->addTab(buildGfTab(), tr("G-Forces"));
    tabs->addTab(buildMagicTab(), tr("Magies"));
    tabs->addTab(buildAbilitiesTab(), tr("Capacités"));
    tabs->addTab(buildJunctionsTab(), tr("Associations"));
    limitBreaks = new LimitBreakTab(tabs);
    tabs->addTab(limitBreaks, tr("Limit Break"));

    layout->addWidget(characterList);
    layout->addWidget(tabs);

    // Binding comes after all tabs are built, as it uses the widget pointers and lists they fill.
    // It runs once; a second run would connect the same signals twice.
    bindStateFields();
    bindGfFields();
    bindMagicList();
    bindAbilityAndJunctionFields();
}

// The tab is created without a parent; QTabWidget takes it over in addTab.
QWidget *PersoEditor::buildStateTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    // Each line is a layout of its own inside a single grid column, so the fields of one line do
    // not force their widths on the next.
    auto row = [grid](int index) {
        auto *line = new QHBoxLayout;
        grid->addLayout(line, index, 0);
        return line;
    };
    auto labelled = [tab](QHBoxLayout *line, const QString &label, QWidget *field) {
        // The label goes directly before its field, where PageWidgets::fieldName looks for it: the
        // line edit after "Nom :" is named "Nom".
        line->addWidget(new QLabel(label, tab));
        line->addWidget(field);
    };

    available = new QCheckBox(tab);
    available->setObjectName(QStringLiteral("available"));
    nameEdit = new QLineEdit(tab);
    nameEdit->setObjectName(QStringLiteral("name"));
    currentHp = PageWidgets::spinBox(65535, QStringLiteral("currentHp"), tab);
    QHBoxLayout *line = row(0);
    labelled(line, tr("Disponible"), available);
    labelled(line, tr("Nom :"), nameEdit);
    labelled(line, tr("HP actuels :"), currentHp);

    level = new QSpinBox(tab);
    level->setObjectName(QStringLiteral("level"));
    level->setRange(1, MaxLevel);
    exp = PageWidgets::u32Box(QStringLiteral("exp"), tab);
    line = row(1);
    labelled(line, tr("Niv :"), level);
    labelled(line, tr("EXP :"), exp);
    // The level and the EXP follow each other on the finished value: following each typed
    // prefix (1, 15, 150...) would drag the level along and pull the EXP down at level 100.
    level->setKeyboardTracking(false);
    exp->setKeyboardTracking(false);
    // The two slots keep the fields in step. Only the EXP is stored; the level is always worked
    // out from it.
    connect(exp, &QDoubleSpinBox::valueChanged, this, &PersoEditor::expEdited);
    connect(level, &QSpinBox::valueChanged, this, &PersoEditor::levelEdited);

    kills = PageWidgets::spinBox(65535, QStringLiteral("kills"), tab);
    kos = PageWidgets::spinBox(65535, QStringLiteral("kos"), tab);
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
    // Entries must be added in number order without gaps, since the index stands for the stored
    // byte. Numbers beyond the known names appear as themselves: entry 200 of the models reads
    // "200".
    for (int i = 0; i < ComboEntries; ++i) {
        if (i < NamedModels)
            model->addItem(
                ImageCache::icon(QStringLiteral("icons/perso%1.png").arg(i)), Data::names.value(i));
        else
            model->addItem(QString::number(i));
        // Weapons fall into three ranges: name with icon, name alone, then bare number. The icon
        // number is padded to two digits, so weapon 5 uses weapon05.png.
        if (i < WeaponsWithIcon)
            weapon->addItem(
                ImageCache::icon(QStringLiteral("icons/weapon%1.png").arg(i, 2, 10, QLatin1Char('0'))),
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
        // Icons run from mtl00 to mtl06, for the first seven statuses.
        if (k < StatusWithIcon)
            box->setIcon(ImageCache::icon(QStringLiteral("icons/mtl0%1.png").arg(k)));
        statusGrid->addWidget(box, k / 4, k % 4);
        statusBoxes.append(box);
    }
    grid->addWidget(statusGroup, 4, 0);

    auto *bonusGroup = new QGroupBox(tr("Bonus"), tab);
    auto *bonusGrid = new QGridLayout(bonusGroup);
    hpBonus = PageWidgets::spinBox(65535, QStringLiteral("hpBonus"), bonusGroup);
    addLabelled(bonusGrid, tr("Bonus HP :"), hpBonus, 0, 0);
    for (int k = 0; k < StatBonusCount; ++k) {
        QSpinBox *spin = PageWidgets::spinBox(255, QStringLiteral("statBonus%1").arg(k), bonusGroup);
        const int cell = k + 1; // after "Bonus HP :"
        // Four pairs per row, each two columns wide. Bonus 2 is cell 3 and goes to row 0, column
        // 6; bonus 3 is cell 4 and starts row 1.
        addLabelled(bonusGrid, trPage(StatBonusNames[k]), spin, cell / 4, 2 * (cell % 4));
        statBonuses.append(spin);
    }
    grid->addWidget(bonusGroup, 5, 0);

    unknownGroup = new QGroupBox(tr("Inconnu"), tab);
    unknownGroup->setObjectName(QStringLiteral("unknownGroup"));
    auto *unknownLine = new QHBoxLayout(unknownGroup);
    unknown1 = PageWidgets::spinBox(255, QStringLiteral("unknown1"), unknownGroup);
    unknown2 = PageWidgets::spinBox(255, QStringLiteral("unknown2"), unknownGroup);
    unknown3 = PageWidgets::spinBox(255, QStringLiteral("unknown3"), unknownGroup);
    unknown4 = PageWidgets::spinBox(255, QStringLiteral("unknown4"), unknownGroup);
    // This one is a bit field and not a full byte, so its limit comes from the field's width.
    // Record 0 is used just to ask for it.
    unknown5 = PageWidgets::spinBox(
        CharacterRecord(0).unknown5().maximum(), QStringLiteral("unknown5"), unknownGroup);
    const QList<QPair<QString, QSpinBox *>> unknowns = { { tr("1 :"), unknown1 }, { tr("2 :"), unknown2 },
        { tr("3 :"), unknown3 }, { tr("4 :"), unknown4 }, { tr("5 :"), unknown5 } };
    for (const auto &[label, spin] : unknowns) {
        unknownLine->addWidget(new QLabel(label, unknownGroup));
        unknownLine->addWidget(spin);
    }
    grid->addWidget(unknownGroup, 6, 0);

    costume = PageWidgets::spinBox(255, QStringLiteral("costume"), tab);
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
        box->setIcon(ImageCache::icon(QStringLiteral("icons/gf%1.png").arg(g)));
        box->setObjectName(QStringLiteral("gf%1").arg(g));
        auto *spin = new QSpinBox(tab);
        spin->setObjectName(QStringLiteral("compatibility%1").arg(g));
        // The range matches the 65536 values of the stored field one to one, so each of them can
        // be shown and written back unchanged.
        spin->setRange(CompatibilityMin, CompatibilityBase);
        spin->setAlignment(Qt::AlignRight);
        auto *label = new QLabel(tab);
        label->setObjectName(QStringLiteral("compatibilityLabel%1").arg(g));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Connected to the general refresh, which rewrites all the labels whichever box changed.
        connect(spin, &QSpinBox::valueChanged, this, &PersoEditor::updateCompLabels);

        const int row = g % 8;
        // Eight rows per block, three columns per GF: GF 10 lands in row 2, starting at column 3.
        const int column = g < 8 ? 0 : 3;
        grid->addWidget(box, row, column);
        grid->addWidget(spin, row, column + 1);
        grid->addWidget(label, row, column + 2);
        // The three lists grow together, so index g means the same GF in each. bindGfFields and
        // updateCompLabels rely on this.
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
    // Left empty here; fillMagicList gives it its headers and rows when a character is shown.
    magicModel = new QStandardItemModel(this);
    magicView = PageWidgets::cellView(magicModel, QStringLiteral("magicList"), tab);
    layout->addWidget(magicView);
    return tab;
}

QWidget *PersoEditor::buildAbilitiesTab()
{
    auto *tab = new QWidget;
    auto *layout = new QHBoxLayout(tab);
    // Fetched once and shared by the combo boxes below. The lambda may hold it by reference
    // because it is called only inside this method.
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
    command4 = PageWidgets::spinBox(255, QStringLiteral("command4"), commandGroup);
    command4Label = new QLabel(tr("Inconnu (commande 4) :"), commandGroup);
    command4Label->setObjectName(QStringLiteral("command4Label"));
    // The fourth command sits in the row below the three combo boxes. Its label is kept in a
    // member so that updateMode can hide it along with the box.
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
        // The bound is inclusive: entry 0 is the attack and entries 1 to DefenceJunctionCount are
        // the defences. bindAbilityAndJunctionFields therefore pairs defence k with combo k + 1.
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

void PersoEditor::bindStateFields()
{
    // Returns the record of whichever character is shown at the time of the call. Storing a
    // CharacterRecord here instead would tie the bindings for good to the one shown when the page
    // was built.
    const auto record = [this] { return CharacterRecord(shown); };
    bindings->bindBit(available, [record] { return record().available(); });
    bindings->bindName(
        nameEdit, [this] { return StoredNames::field(shown); }, [this] { return japanese; });
    // The other characters' names are the game's own and cannot be changed.
    bindings->addView({}, [this] {
        // A valid field leaves the text to the name binding above. An invalid one means this
        // character has no stored name, so the text comes from Data::names and the box is
        // disabled.
        const bool stored = StoredNames::field(shown).isValid();
        if (!stored)
            nameEdit->setText(Data::names.value(shown));
        nameEdit->setEnabled(stored);
    });
    bindings->bindU16(currentHp, [record] { return record().currentHp(); });
    bindings->bindU16(hpBonus, [record] { return record().hpBonus(); });
    // Only the showing half is registered here; expEdited does the writing, because it has to move
    // the level as well.
    bindings->addView([record] { return QList<ByteField> { record().exp() }; }, [this] { showExp(); });
    for (int k = 0; k < StatBonusCount; ++k)
        bindings->bindU8(statBonuses.at(k), [record, k] { return record().statBonus(k); });
    bindings->bindU16(kills, [record] { return record().kills(); });
    bindings->bindU16(kos, [record] { return record().kos(); });
    // The index is stored directly, which works because the combo box has an entry for each byte
    // value.
    bindings->bindIndex(model, [record] { return record().model(); });
    bindings->bindIndex(weapon, [record] { return record().weapon(); });
    for (int k = 0; k < StatusCount; ++k)
        bindings->bindBit(statusBoxes.at(k), [record, k] { return record().status(k); });
    bindings->bindU8(unknown1, [record] { return record().unknown1(); });
    bindings->bindU8(unknown2, [record] { return record().unknown2(); });
    bindings->bindU8(unknown3, [record] { return record().unknown3(); });
    bindings->bindU8(unknown4, [record] { return record().unknown4(); });
    bindings->bindBits(unknown5, [record] { return record().unknown5(); });
    bindings->bindU8(costume, [record] { return record().costume(); });
    bindings->bindBit(lock1, [record] { return record().lock1(); });
    bindings->bindBit(lock2, [record] { return record().lock2(); });
}

void PersoEditor::bindGfFields()
{
    for (int g = 0; g < GfCount; ++g) {
        const auto field = [this, g] { return CharacterRecord(shown).compatibility(g); };
        QSpinBox *spin = compatibilities.at(g);
        bindings->bindBit(gfBoxes.at(g), [this, g] { return CharacterRecord(shown).junctionedGf(g); });
        bindings->addView([field] { return QList<ByteField> { field() }; },
            [this, spin, field] { spin->setValue(CompatibilityBase - bindings->session()->u16(field())); });
        connect(spin, &QSpinBox::valueChanged, this, [this, spin, field](int value) {
            bindings->editField(spin,
                [&](EditSession &session) { session.setU16(field(), quint16(CompatibilityBase - value)); });
        });
    }
}

void PersoEditor::bindMagicList()
{
    // The view covers the whole magic stock, so the list is refilled as one unit rather than cell
    // by cell.
    bindings->addView([this] { return QList<ByteField> { CharacterRecord(shown).magicStock() }; },
        [this] { fillMagicList(); });
    // One connection is enough, since refilling clears the model but keeps the object.
    connect(magicModel, &QStandardItemModel::itemChanged, this, &PersoEditor::magicEdited);
}

void PersoEditor::bindAbilityAndJunctionFields()
{
    const auto record = [this] { return CharacterRecord(shown); };
    for (int k = 0; k < CommandCount; ++k)
        bindings->bindId(commands.at(k), [record, k] { return record().command(k); });
    bindings->bindU8(command4, [record] { return record().command4(); });
    for (int k = 0; k < AbilityCount; ++k)
        bindings->bindId(abilities.at(k), [record, k] { return record().ability(k); });
    for (int k = 0; k < StatJunctionCount; ++k)
        bindings->bindId(statJunctions.at(k), [record, k] { return record().statJunction(k); });
    // Entry 0 of both lists is the attack slot; the loop below fills in the defences from entry 1.
    bindings->bindId(elementalJunctions.at(0), [record] { return record().elementalAttack(); });
    bindings->bindId(mentalJunctions.at(0), [record] { return record().mentalAttack(); });
    for (int k = 0; k < DefenceJunctionCount; ++k) {
        bindings->bindId(elementalJunctions.at(k + 1), [record, k] { return record().elementalDefence(k); });
        bindings->bindId(mentalJunctions.at(k + 1), [record, k] { return record().mentalDefence(k); });
    }
}

void PersoEditor::showCharacter(int row)
{
    // A list without a current row reports -1. Without a session there are no bytes to show.
    if (row < 0 || row >= CharacterCount || !bindings->session())
        return;
    // Has to precede showAll, because the bindings find their fields through this index.
    shown = row;
    bindings->showAll();
    // The limit-break tab rebuilds itself for the character and reports whether there is anything
    // to edit; characters 6 and 7 get a disabled tab.
    tabs->setTabEnabled(
        LimitBreakTabIndex, limitBreaks->fillLimitBreaks(shown, bindings->session(), japanese));
}

void PersoEditor::showExp()
{
    // The stored EXP and its level are shown as they are: the coupling of the two fields
    // only follows the user's own edits.
    const quint32 stored = bindings->session()->u32(CharacterRecord(shown).exp());
    exp->setValue(stored);
    // Level 1 starts at 0 points and level 2 at ExpPerLevel. From 99 times ExpPerLevel on the
    // result stays at 100, however large the stored number is.
    level->setValue(int(qMin<quint32>(stored / CharacterRecord::ExpPerLevel + 1, MaxLevel)));
}

void PersoEditor::fillMagicList()
{
    // Clearing also drops the columns and the headers, so the labels are set again here and the
    // column widths at the end.
    magicModel->clear();
    magicModel->setHorizontalHeaderLabels({ tr("Nom"), tr("Qté") });
    const CharacterRecord record(shown);
    for (int s = 0; s < MagicSlots; ++s) {
        const int id = bindings->session()->u8(record.magicId(s));
        // An id beyond the magic table is shown as its number, so an unlisted value stays visible.
        auto *name = new QStandardItem(id < Data::magic.size() ? Data::magic.at(id) : QString::number(id));
        // The items get their text and roles before they join the model. A QStandardItem without a
        // model reports no change, so filling the list does not set off magicEdited.
        name->setData(SpinBoxDelegate::MagicKind, SpinBoxDelegate::EditorKindRole);
        // The id is kept beside the text, which could not be turned back into a number;
        // magicEdited stores this role.
        name->setData(id, SpinBoxDelegate::IdRole);
        auto *quantity = new QStandardItem(QString::number(bindings->session()->u8(record.magicQuantity(s))));
        quantity->setData(SpinBoxDelegate::QuantityKind, SpinBoxDelegate::EditorKindRole);
        magicModel->appendRow({ name, quantity });
    }
    // Comes after the rows and headers, since it sets a resize mode for each column that exists.
    PageWidgets::fitColumns(magicView);
}

void PersoEditor::magicEdited(const QStandardItem *item)
{
    // The row is the magic slot, because fillMagicList adds one row per slot in order. This holds
    // only while the list is neither sorted nor filtered.
    const int slot = item->row();
    const bool isName = item->column() == NameColumn;
    // The step is named after the cell: the quantity in slot 2 becomes "Qté n°3" in the
    // untranslated texts.
    bindings->edit(PageWidgets::cellName(item), [&](EditSession &session) {
        const CharacterRecord record(shown);
        if (isName)
            session.setU8(record.magicId(slot), quint8(item->data(SpinBoxDelegate::IdRole).toInt()));
        else
            session.setU8(record.magicQuantity(slot), quint8(item->text().toInt()));
    });
}

// Shows or hides the unknown values and the fourth command. The mode is not remembered, so a call
// before the first fill() has no effect and must be repeated after it.
void PersoEditor::updateMode(bool advanced)
{
    if (!built)
        return;
    unknownGroup->setVisible(advanced);
    command4Label->setVisible(advanced);
    command4->setVisible(advanced);
}

void PersoEditor::expEdited(double value)
{
    bindings->editField(exp, [&](EditSession &session) {
        const quint32 points = quint32(value);
        session.setU32(CharacterRecord(shown).exp(), points);
        // The same formula as in showExp; the two must stay alike, or an edit and a later refresh
        // would show different levels.
        const quint32 n = qMin<quint32>(points / CharacterRecord::ExpPerLevel + 1, MaxLevel);
        // Moving the level can run levelEdited in turn. Below the level cap it finds the EXP
        // already inside the new level and leaves it alone, so the exchange ends there.
        if (level->value() != int(n))
            level->setValue(int(n));
    });
}

void PersoEditor::levelEdited(int value)
{
    // The EXP moves to the level's first point unless it already lies within the level.
    bindings->editField(exp, [&](EditSession &) {
        // For level 3 the EXP may lie from 2 times ExpPerLevel up to, but not including, 3 times
        // it. Anything outside becomes the lower bound, and for level 1 that is 0.
        const double low = double(value - 1) * CharacterRecord::ExpPerLevel;
        if (exp->value() < low || exp->value() >= double(value) * CharacterRecord::ExpPerLevel)
            exp->setValue(low);
    });
}

void PersoEditor::updateCompLabels()
{
    for (int g = 0; g < compatibilities.size(); ++g)
        compatibilityLabels.at(g)->setText(QStringLiteral("(%1)").arg(compatibilities.at(g)->value() / 5));
}
