#include "GfEditor.h"

#include "NameField.h"

#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "FF8Text.h"
#include "GfRecord.h"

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

// Fields of the "Divers" entry, from the start of GameData.
constexpr int GrieverName = GameDataMap::GrieverName;
constexpr int TomberryKills = 3224;      // 2 bytes
constexpr int TomberrySrDefeated = 3228; // 1 byte
constexpr int SummonFlags = 3282;        // bit 1 Odin, bit 2 Phoenix, bit 3 Gilgamesh
constexpr quint8 SummonBits = 0x0E;      // the other bits belong to other pages
constexpr int GrieverNameIndex = 12;     // in Data::names
constexpr int MaxLevel = 100;
constexpr double MaxExp = 4294967295.0;

QSpinBox *spinBox(int maximum, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, maximum);
    return box;
}

} // namespace

GfEditor::GfEditor(QWidget *parent)
    : QWidget(parent)
    , runDialog([](QDialog &dialog) { dialog.exec(); })
{
}

void GfEditor::setDialogRunner(DialogRunner runner)
{
    runDialog = std::move(runner);
}

void GfEditor::fill(GameData *gameData, bool japaneseText)
{
    if (!built)
        build();
    data = gameData;
    japanese = japaneseText;
    shown = NoEntry;
    fillPage();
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
    for (int i = 0; i <= DiversEntry; ++i) {
        auto *item = new QListWidgetItem(QIcon(QStringLiteral(":/images/icons/gf%1.png").arg(i)), QString(),
                                         entries);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    entries->setCurrentRow(0);
    connect(entries, &QListWidget::currentRowChanged, this, qOverload<int>(&GfEditor::fillPage));

    stack = new QStackedWidget(this);
    stack->addWidget(buildGfPage());
    stack->addWidget(buildDiversPage());
    stack->setCurrentIndex(0);

    layout->addWidget(entries);
    layout->addWidget(stack);
}

QWidget *GfEditor::buildGfPage()
{
    auto *page = new QWidget(stack);
    auto *grid = new QGridLayout(page);

    available = new QCheckBox(page);
    available->setObjectName(QStringLiteral("available"));
    name = new QLineEdit(page);
    name->setObjectName(QStringLiteral("name"));
    hp = spinBox(65535, page);
    hp->setObjectName(QStringLiteral("hp"));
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
    exp = new QDoubleSpinBox(page);
    exp->setObjectName(QStringLiteral("exp"));
    exp->setDecimals(0);
    exp->setRange(0, MaxExp);
    kills = spinBox(65535, page);
    kills->setObjectName(QStringLiteral("kills"));
    kos = spinBox(65535, page);
    kos->setObjectName(QStringLiteral("kos"));
    unknownLabel = new QLabel(tr("Inconnu :"), page);
    unknown = spinBox(255, page);
    unknown->setObjectName(QStringLiteral("unknown"));
    // The level and the EXP follow each other on the finished value: following each typed
    // prefix (1, 15, 150...) would drag the level along and pull the EXP down at level 100.
    level->setKeyboardTracking(false);
    exp->setKeyboardTracking(false);
    connect(level, &QSpinBox::valueChanged, this, &GfEditor::changeNiv);
    connect(exp, &QDoubleSpinBox::valueChanged, this, &GfEditor::changeExp);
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
    abilities->setHeaderLabels({QString(), tr("Capacités"), tr("PDC")});
    abilities->header()->setStretchLastSection(false);
    abilities->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    abilities->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto makeButton = [page](const QString &text, const QString &icon, const char *objectName) {
        auto *button = new QPushButton(QIcon(icon), text, page);
        button->setObjectName(QLatin1String(objectName));
        return button;
    };
    addButton = makeButton(tr("Ajouter"), QStringLiteral(":/images/plus.png"), "add");
    forgetButton = makeButton(tr("Oublier"), QStringLiteral(":/images/minus.png"), "forget");
    editButton = makeButton(tr("Modifier"), QStringLiteral(":/images/edit.png"), "edit");
    learnButton = makeButton(tr("Apprendre"), QStringLiteral(":/images/icons/learning.png"), "learn");
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(forgetButton);
    buttons->addWidget(editButton);
    buttons->addWidget(learnButton);
    buttons->addStretch();

    forgotten = new QTreeWidget(page);
    forgotten->setObjectName(QStringLiteral("forgotten"));
    forgotten->setHeaderLabels({QString(), tr("Capacités oubliées")});
    forgotten->setFixedWidth(150);
    forgotten->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    restoreButton = makeButton(tr("Restaurer"), QStringLiteral(":/images/restore.png"), "restore");

    for (QTreeWidget *list : {abilities, forgotten}) {
        list->setIndentation(0);
        list->setUniformRowHeights(true);
        list->setColumnHidden(0, true);
    }

    grid->addWidget(abilities, 2, 0);
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(forgotten, 2, 2);
    grid->addWidget(restoreButton, 2, 3, Qt::AlignTop);

    connect(addButton, &QPushButton::released, this, &GfEditor::add_C);
    connect(forgetButton, &QPushButton::released, this, &GfEditor::remove_C);
    connect(editButton, &QPushButton::released, this, qOverload<>(&GfEditor::edit_C));
    connect(learnButton, &QPushButton::released, this, &GfEditor::changeLearning);
    connect(restoreButton, &QPushButton::released, this, &GfEditor::restore_C);
    connect(abilities, &QTreeWidget::itemSelectionChanged, this, &GfEditor::enableButtons);
    connect(abilities, &QTreeWidget::itemDoubleClicked, this, qOverload<QTreeWidgetItem *>(&GfEditor::edit_C));
    connect(forgotten, &QTreeWidget::itemSelectionChanged, this, &GfEditor::enableButtons2);
    connect(forgotten, &QTreeWidget::itemDoubleClicked, this, &GfEditor::restore_C);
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
    tomberryKills = spinBox(65535, group);
    tomberryKills->setObjectName(QStringLiteral("tomberryKills"));
    tomberrySrDefeated = spinBox(255, group);
    tomberrySrDefeated->setObjectName(QStringLiteral("tomberrySrDefeated"));

    grid->addWidget(new QLabel(Data::names.value(GrieverNameIndex) + tr(" :"), group), 1, 0);
    grid->addWidget(grieverName, 1, 1);
    grid->addWidget(odin, 1, 2);
    grid->addWidget(gilgamesh, 1, 3);
    grid->addWidget(phoenix, 1, 4);
    grid->addWidget(new QLabel(tr("Tomberry tués :"), group), 2, 0);
    grid->addWidget(tomberryKills, 2, 1);
    grid->addWidget(new QLabel(tr("Tomberry Sr vaincus :"), group), 2, 2);
    grid->addWidget(tomberrySrDefeated, 2, 3);
    grid->setRowStretch(3, 1);
    return page;
}

void GfEditor::updateMode()
{
    if (!built)
        return;
    const bool advanced = Config::mode();
    unknownLabel->setVisible(advanced);
    unknown->setVisible(advanced);
}

void GfEditor::fillPage(int)
{
    fillPage();
}

void GfEditor::fillPage()
{
    save();
    const int row = entries->currentRow();
    if (row < 0 || !data)
        return;
    shown = row;
    if (row == DiversEntry)
        showDivers();
    else
        showGf(row);
}

void GfEditor::showDivers()
{
    stack->setCurrentIndex(1);
    shownGrieverName = NameField::read(*data, GrieverName, japanese);
    grieverName->setText(shownGrieverName);
    const quint8 flags = Bytes::u8(*data, SummonFlags);
    odin->setChecked(flags & 0x02);
    phoenix->setChecked(flags & 0x04);
    gilgamesh->setChecked(flags & 0x08);
    tomberryKills->setValue(Bytes::u16(*data, TomberryKills));
    tomberrySrDefeated->setValue(Bytes::u8(*data, TomberrySrDefeated));
}

void GfEditor::showGf(int gf)
{
    stack->setCurrentIndex(0);
    record = GfRecord::offset(gf);
    expPerLevel = GfRecord::expPerLevel(gf);
    available->setChecked(Bytes::bit(*data, record + GfRecord::Available, 0));
    shownGfName = NameField::read(*data, record + GfRecord::Name, japanese);
    name->setText(shownGfName);
    hp->setValue(Bytes::u16(*data, record + GfRecord::Hp));

    // Two GFs may share an EXP value with different EXP per level: the field then reports
    // no change, so the level is derived explicitly.
    showingExp = true;
    const double storedExp = Bytes::u32(*data, record + GfRecord::Exp);
    exp->setValue(storedExp);
    changeExp(storedExp);
    showingExp = false;

    kills->setValue(Bytes::u16(*data, record + GfRecord::Kills));
    kos->setValue(Bytes::u16(*data, record + GfRecord::Kos));
    unknown->setValue(Bytes::u8(*data, record + GfRecord::Unknown));
    fillAbilityLists(gf);
}

void GfEditor::changeExp(double value)
{
    const quint32 points = quint32(std::trunc(value));
    const int n = int(qMin<quint32>(points / quint32(expPerLevel) + 1, MaxLevel));
    if (level->value() != n)
        level->setValue(n);
}

void GfEditor::changeNiv(int value)
{
    // While a stored EXP is shown the level follows it; a level capped at 100 must not
    // pull an EXP beyond 100 levels back down.
    if (showingExp)
        return;
    const double low = double(value - 1) * expPerLevel;
    if (exp->value() < low || exp->value() >= low + expPerLevel)
        exp->setValue(low);
}

void GfEditor::save()
{
    if (shown == NoEntry || !data)
        return;
    if (shown == DiversEntry)
        saveDivers();
    else
        saveGf();
}

void GfEditor::saveDivers()
{
    if (grieverName->text() != shownGrieverName)
        NameField::write(*data, GrieverName, grieverName->text(), japanese);
    const quint8 others = Bytes::u8(*data, SummonFlags) & quint8(~SummonBits);
    Bytes::setU8(*data, SummonFlags,
                 quint8(others | int(odin->isChecked()) << 1 | int(phoenix->isChecked()) << 2
                        | int(gilgamesh->isChecked()) << 3));
    Bytes::setU16(*data, TomberryKills, quint16(tomberryKills->value()));
    Bytes::setU8(*data, TomberrySrDefeated, quint8(tomberrySrDefeated->value()));
}

void GfEditor::saveGf()
{
    // A value still being typed, saved by the shortcut without leaving its field, counts.
    level->interpretText();
    exp->interpretText();
    Bytes::setU8(*data, record + GfRecord::Available, available->isChecked() ? 1 : 0);
    if (name->text() != shownGfName)
        NameField::write(*data, record + GfRecord::Name, name->text(), japanese);
    Bytes::setU32(*data, record + GfRecord::Exp, quint32(std::trunc(exp->value())));
    Bytes::setU16(*data, record + GfRecord::Hp, quint16(hp->value()));
    Bytes::setU16(*data, record + GfRecord::Kills, quint16(kills->value()));
    Bytes::setU16(*data, record + GfRecord::Kos, quint16(kos->value()));
    Bytes::setU8(*data, record + GfRecord::Unknown, quint8(unknown->value()));
}
