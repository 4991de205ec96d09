/*
 * Edits the stored GF records, one at a time, plus a last page of fields that belong to no single
 * GF. fill() builds the widgets on its first call, hands the session to the bindings and shows the
 * current row. showEntry() stores the chosen row in gf, and the field functions given to the
 * bindings read gf on each call, so one set of widgets serves every GF. The level is not read from
 * a field of its own: showExp() derives it from the EXP, and expEdited() and levelEdited() keep
 * the two boxes in step.
 */
#include "GfEditor.h"

#include "FieldBindings.h"
#include "ImageCache.h"
#include "PageWidgets.h"

#include "Data.h"
#include "EditSession.h"
#include "records/GfRecord.h"
#include "records/MiscRecord.h"
#include "records/StoredNames.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Upper end of the level box and cap of the level worked out from the EXP.
constexpr int MaxLevel = 100;

} // namespace

GfEditor::GfEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
    , runDialog([](QDialog &dialog) { dialog.exec(); })
{
}

// Replaces the constructor's default, which blocks in exec() until the dialog is closed. The
// runner gets the dialog by reference and does not own it.
void GfEditor::setDialogRunner(DialogRunner runner)
{
    runDialog = std::move(runner);
}

// The text mode and the session must be set before showEntry(), whose views read both. The entry
// is shown again even for the same session, so a changed japaneseText takes effect.
void GfEditor::fill(EditSession *session, bool japaneseText)
{
    if (!built)
        build();
    japanese = japaneseText;
    bindings->setSession(session);
    showEntry(entries->currentRow());
}

// With keyboard tracking off, typed digits raise no valueChanged until the input is finished.
// interpretText() finishes it now, which runs levelEdited() or expEdited() if the value changed.
void GfEditor::finishTyping()
{
    if (!built)
        return;
    level->interpretText();
    exp->interpretText();
}

void GfEditor::build()
{
    built = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());

    entries = new QListWidget(this);
    entries->setObjectName(QStringLiteral("entries"));
    entries->setViewMode(QListView::IconMode);
    entries->setFlow(QListView::LeftToRight);
    entries->setWrapping(false);
    entries->setMovement(QListView::Static);
    entries->setIconSize(QSize(32, 48));
    entries->setFixedHeight(57);
    entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows below DiversEntry are GF indexes and are used as such by showEntry(); the row
    // DiversEntry itself, included by the <=, opens the other page.
    for (int i = 0; i <= DiversEntry; ++i) {
        auto *item = new QListWidgetItem(
            ImageCache::icon(QStringLiteral("icons/gf%1.png").arg(i)), QString(), entries);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Selected before the signal is connected: built is already true, so finishTyping() would
    // otherwise run and use level and exp before buildGfPage() has made them.
    entries->setCurrentRow(0);
    // A value still being typed belongs to the entry being left.
    connect(entries, &QListWidget::currentRowChanged, this, [this](int row) {
        // Has to come first, because gf still names the old entry until showEntry() changes it;
        // afterwards the typed number would be written into the newly chosen GF.
        finishTyping();
        showEntry(row);
    });

    // The order of the pages counts: showEntry() picks index 0 for a GF and 1 for the last row.
    stack = new QStackedWidget(this);
    stack->addWidget(buildGfPage());
    stack->addWidget(buildDiversPage());
    stack->setCurrentIndex(0);

    layout->addWidget(entries);
    layout->addWidget(stack);
    // The bindings take the widget pointers as they are now, so both pages must exist. They are
    // bound once, not again for each entry.
    bindGfFields();
    bindDiversFields();
}

QWidget *GfEditor::buildGfPage()
{
    auto *page = new QWidget(stack);
    auto *grid = new QGridLayout(page);

    available = new QCheckBox(page);
    available->setObjectName(QStringLiteral("available"));
    name = new QLineEdit(page);
    name->setObjectName(QStringLiteral("name"));
    // The limit matches the 16-bit field: bindU16() casts the number, and 65536 would be stored as
    // 0.
    hp = PageWidgets::spinBox(65535, QStringLiteral("hp"), page);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Disponible"), page));
    top->addWidget(available);
    top->addWidget(new QLabel(tr("Nom :"), page));
    top->addWidget(name);
    top->addWidget(new QLabel(tr("HP actuels :"), page));
    top->addWidget(hp);
    grid->addLayout(top, 0, 0, 1, 4);

    level = new QSpinBox(page);
    level->setObjectName(QStringLiteral("level"));
    level->setRange(1, MaxLevel);
    exp = PageWidgets::u32Box(QStringLiteral("exp"), page);
    kills = PageWidgets::spinBox(65535, QStringLiteral("kills"), page);
    kos = PageWidgets::spinBox(65535, QStringLiteral("kos"), page);
    unknownLabel = new QLabel(tr("Inconnu :"), page);
    unknown = PageWidgets::spinBox(255, QStringLiteral("unknown"), page);
    // The level and the EXP follow each other on the finished value: following each typed
    // prefix (1, 15, 150...) would drag the level along and pull the EXP down at level 100.
    level->setKeyboardTracking(false);
    exp->setKeyboardTracking(false);
    // These two boxes are connected by hand instead of through bindU32() and the like, because a
    // change of one may have to move the other.
    connect(level, &QSpinBox::valueChanged, this, &GfEditor::levelEdited);
    connect(exp, &QDoubleSpinBox::valueChanged, this, &GfEditor::expEdited);
    auto *numbers = new QGridLayout;
    numbers->addWidget(new QLabel(tr("Niveau :"), page), 0, 0);
    numbers->addWidget(level, 0, 1);
    numbers->addWidget(new QLabel(tr("EXP :"), page), 0, 2);
    numbers->addWidget(exp, 0, 3);
    numbers->addWidget(new QLabel(tr("Tués :"), page), 1, 0);
    numbers->addWidget(kills, 1, 1);
    numbers->addWidget(new QLabel(tr("Mort :"), page), 1, 2);
    numbers->addWidget(kos, 1, 3);
    numbers->addWidget(unknownLabel, 2, 0);
    numbers->addWidget(unknown, 2, 1);
    grid->addLayout(numbers, 1, 0, 1, 4);

    abilities = new QTreeWidget(page);
    abilities->setObjectName(QStringLiteral("abilities"));
    // Creates the four columns, which must exist before the resize modes below can be set on
    // sections 1 to 3.
    abilities->setHeaderLabels({ QString(), tr("Capacités"), tr("PDC"), tr("Appris") });
    abilities->header()->setStretchLastSection(false);
    abilities->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    abilities->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    abilities->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);

    auto makeButton = [page](const QString &text, const QString &icon, const char *objectName) {
        auto *button = new QPushButton(ImageCache::icon(icon), text, page);
        button->setObjectName(QLatin1String(objectName));
        return button;
    };
    addButton = makeButton(tr("Ajouter"), QStringLiteral("plus.png"), "add");
    forgetButton = makeButton(tr("Oublier"), QStringLiteral("minus.png"), "forget");
    editButton = makeButton(tr("Modifier"), QStringLiteral("edit.png"), "edit");
    learnButton = makeButton(tr("Apprendre"), QStringLiteral("icons/learning.png"), "learn");
    addButton->setToolTip(tr("Donner à la GF une capacité hors de sa liste"));
    forgetButton->setToolTip(tr("Oublier la capacité choisie, ou la supprimer si elle est hors de la liste"));
    editButton->setToolTip(tr("Modifier les PDC de la capacité choisie"));
    learnButton->setToolTip(tr("Faire de la capacité choisie celle que la GF apprend"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(forgetButton);
    buttons->addWidget(editButton);
    buttons->addWidget(learnButton);
    buttons->addStretch();

    forgotten = new QTreeWidget(page);
    forgotten->setObjectName(QStringLiteral("forgotten"));
    forgotten->setHeaderLabels({ QString(), tr("Capacités oubliées") });
    forgotten->setFixedWidth(150);
    forgotten->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    restoreButton = makeButton(tr("Restaurer"), QStringLiteral("restore.png"), "restore");
    restoreButton->setToolTip(tr("Rendre à la GF la capacité oubliée choisie"));

    for (QTreeWidget *list : { abilities, forgotten }) {
        list->setIndentation(0);
        list->setUniformRowHeights(true);
        list->setColumnHidden(0, true);
    }

    grid->addWidget(abilities, 2, 0);
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(forgotten, 2, 2);
    grid->addWidget(restoreButton, 2, 3, Qt::AlignTop);

    connect(addButton, &QPushButton::released, this, &GfEditor::addAbility);
    connect(forgetButton, &QPushButton::released, this, &GfEditor::forgetAbility);
    connect(editButton, &QPushButton::released, this, &GfEditor::editSelectedAps);
    connect(learnButton, &QPushButton::released, this, &GfEditor::toggleLearning);
    connect(restoreButton, &QPushButton::released, this, &GfEditor::restoreAbility);
    connect(abilities, &QTreeWidget::itemSelectionChanged, this, &GfEditor::updateAbilityButtons);
    connect(abilities, &QTreeWidget::itemDoubleClicked, this, &GfEditor::editAps);
    // itemChanged is also raised for changes made by code, so this slot can run while
    // fillAbilityLists() works as a view; bindings->isShowing() is true then.
    connect(abilities, &QTreeWidget::itemChanged, this, &GfEditor::learnedChecked);
    connect(forgotten, &QTreeWidget::itemSelectionChanged, this, &GfEditor::updateRestoreButton);
    // The slot takes no arguments, as its connection to the button shows, so the double-clicked
    // item is not passed on to it.
    connect(forgotten, &QTreeWidget::itemDoubleClicked, this, &GfEditor::restoreAbility);
    return page;
}

QWidget *GfEditor::buildDiversPage()
{
    auto *page = new QWidget(stack);
    auto *pageLayout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("Divers"), page);
    pageLayout->addWidget(group);
    auto *grid = new QGridLayout(group);

    grieverName = new QLineEdit(group);
    grieverName->setObjectName(QStringLiteral("grieverName"));
    odin = new QCheckBox(tr("Odin"), group);
    odin->setObjectName(QStringLiteral("odin"));
    gilgamesh = new QCheckBox(tr("Gilgamesh"), group);
    gilgamesh->setObjectName(QStringLiteral("gilgamesh"));
    phoenix = new QCheckBox(tr("Phénix"), group);
    phoenix->setObjectName(QStringLiteral("phoenix"));
    tomberryKills = PageWidgets::spinBox(65535, QStringLiteral("tomberryKills"), group);
    tomberrySrDefeated = PageWidgets::spinBox(255, QStringLiteral("tomberrySrDefeated"), group);

    // The name is looked up once, when the page is built, and does not follow later changes of
    // Data::names.
    grid->addWidget(new QLabel(Data::names.value(StoredNames::Griever) + tr(" :"), group), 1, 0);
    grid->addWidget(grieverName, 1, 1);
    grid->addWidget(odin, 1, 2);
    grid->addWidget(gilgamesh, 1, 3);
    grid->addWidget(phoenix, 1, 4);
    grid->addWidget(new QLabel(tr("Tomberry tués :"), group), 2, 0);
    grid->addWidget(tomberryKills, 2, 1);
    grid->addWidget(new QLabel(tr("Tomberry Sr vaincus :"), group), 2, 2);
    grid->addWidget(tomberrySrDefeated, 2, 3);
    // The empty row below the fields takes the spare height and keeps them together at the top.
    grid->setRowStretch(3, 1);
    return page;
}

// Each function builds its GfRecord from gf at the time of the call. Capturing the index by value
// instead would tie the widgets to the GF chosen when the page was built.
void GfEditor::bindGfFields()
{
    bindings->bindBit(available, [this] { return GfRecord(gf).available(); });
    bindings->bindName(
        name, [this] { return GfRecord(gf).name(); }, [this] { return japanese; });
    bindings->bindU16(hp, [this] { return GfRecord(gf).hp(); });
    // The EXP has a view of its own because showExp() sets two boxes from the one field.
    bindings->addView([this] { return QList<ByteField> { GfRecord(gf).exp() }; }, [this] { showExp(); });
    bindings->bindU16(kills, [this] { return GfRecord(gf).kills(); });
    bindings->bindU16(kos, [this] { return GfRecord(gf).kos(); });
    bindings->bindU8(unknown, [this] { return GfRecord(gf).unknown(); });
    bindings->addView(
        [this] {
            // Names all the fields whose change has to rebuild the lists, down to the AP of each
            // slot. An edit made through the bindings does not trigger the rebuild, since writing
            // is set meanwhile.
            const GfRecord record(gf);
            QList<ByteField> fields { record.learnedAbilities(), record.learning(), record.forgottenSlots() };
            for (int slot = 0; slot < GfRecord::SlotCount; ++slot)
                fields.append(record.ap(slot));
            return fields;
        },
        [this] { fillAbilityLists(); });
}

// These fields do not depend on gf, so the functions capture nothing; only the names need this,
// for the text mode.
void GfEditor::bindDiversFields()
{
    bindings->bindName(
        grieverName, [] { return MiscRecord::grieverName(); }, [this] { return japanese; });
    bindings->bindBit(odin, [] { return MiscRecord::odin(); });
    bindings->bindBit(phoenix, [] { return MiscRecord::phoenix(); });
    bindings->bindBit(gilgamesh, [] { return MiscRecord::gilgamesh(); });
    bindings->bindU16(tomberryKills, [] { return MiscRecord::tomberryKills(); });
    bindings->bindU8(tomberrySrDefeated, [] { return MiscRecord::tomberrySrDefeated(); });
}

// The mode is not remembered: a call before the first fill() has no effect and has to be repeated
// once the widgets exist.
void GfEditor::updateMode(bool advanced)
{
    if (!built)
        return;
    unknownLabel->setVisible(advanced);
    unknown->setVisible(advanced);
}

// A row of -1 means that the list has no current row. Without a session the old contents stay, as
// there is nothing to read.
void GfEditor::showEntry(int row)
{
    if (row < 0 || !bindings->session())
        return;
    diversShown = row == DiversEntry;
    // gf keeps the last GF while the other page is open. showAll() also runs the views of the
    // hidden GF page, and DiversEntry would not be a valid index for them.
    if (!diversShown)
        gf = row;
    stack->setCurrentIndex(diversShown ? 1 : 0);
    bindings->showAll();
}

// Runs only as a view, with showing set, so setting the boxes writes nothing and the stored EXP
// stays as it is even where the level is capped. At 500 points a level, 1200 gives 1200 / 500 + 1
// = 3, and 60000 gives 121, shown as 100.
void GfEditor::showExp()
{
    const quint32 stored = bindings->session()->u32(GfRecord(gf).exp());
    exp->setValue(stored);
    level->setValue(int(qMin<quint32>(stored / GfRecord::expPerLevel(gf) + 1, MaxLevel)));
}

// The level box has to be set here because the page's own write does not run showExp().
void GfEditor::expEdited(double value)
{
    bindings->editField(exp, [&](EditSession &session) {
        const quint32 points = quint32(std::trunc(value));
        // Written before the level is set: a new level runs levelEdited(), which may set the EXP
        // again, and that later value must be the one that remains.
        session.setU32(GfRecord(gf).exp(), points);
        level->setValue(int(qMin<quint32>(points / GfRecord::expPerLevel(gf) + 1, MaxLevel)));
    });
}

void GfEditor::levelEdited(int value)
{
    // The EXP moves to the level's first point unless it already lies within the level.
    bindings->editField(exp, [&](EditSession &) {
        // At 500 points a level, level 3 covers 1000 up to but not including 1500: an EXP of 1200
        // stays, while 700 or 1500 becomes 1000.
        const double perLevel = GfRecord::expPerLevel(gf);
        const double low = double(value - 1) * perLevel;
        // Setting the box runs expEdited(), which does the actual write; the session passed in
        // here is therefore unused. That call works out the same level again, 1000 / 500 + 1 = 3,
        // so the level box raises no further signal and the exchange ends.
        if (exp->value() < low || exp->value() >= low + perLevel)
            exp->setValue(low);
    });
}
