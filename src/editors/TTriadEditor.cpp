#include "TTriadEditor.h"

#include "Bytes.h"
#include "Data.h"
#include "SpinBoxDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int RegionRulesOffset = 3616; // 8 regions, one bit per rule
constexpr int RegionTradeOffset = 3624; // 8 regions, bits 0-2 the trade rule
constexpr int LastRules1Offset = 3632; // rules of the last two games, one bit per rule
constexpr int LastRegion1Offset = 3634; // 0, 1-8 a region
constexpr int LastRegion2Offset = 3635;
constexpr int QueenOffset = 3639; // 0, 1-8 a town
constexpr int RegionOffset = 3640; // 0, 1-8 a region
constexpr int IndicatorOffset = 3641;
constexpr int DegenerationOffset = 3642;
constexpr int SpecialCardsOffset = 3644; // 0-5 the special cards made so far
constexpr int CardsOffset = 4752; // ordinary cards: bit 7 known, bits 0-6 copies
constexpr int RareOwnersOffset = 4829; // rare cards: owner code
constexpr int RareKnownOffset = 4862; // rare cards: one known bit each
constexpr int GamesOffset = 4868; // 2 bytes

constexpr int OrdinaryCards = 77;
constexpr int RareCards = 33;
constexpr int Regions = 8;
constexpr int RulesEntries = Regions + 2;
constexpr int RuleBits = 8;
constexpr int TradeValues = 8;
constexpr quint8 TradeMask = 0x07;
constexpr quint8 KnownBit = 0x80;
constexpr quint8 CountMask = 0x7F;
constexpr int MaxCount = 127;
constexpr int SquallCode = 240;
constexpr int ByteValues = 256;

static_assert(LastRules1Offset == RegionTradeOffset + Regions,
    "the last rules follow the trade bytes, so entries 8 and 9 read 3624 + entry");
static_assert(RareKnownOffset + (RareCards - 1) / 8 < GamesOffset);

enum Column { NameColumn, ValueColumn };

constexpr std::array<const char *, Regions> regionNames = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Balamb"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Galbadia"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Trabia"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Centra"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Dollet"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Horizon"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Lunar Gate"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Esthar"),
};

constexpr std::array<const char *, Regions> queenTowns = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Balamb City"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Deling City"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Shumi village"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Winhill"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Dollet"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Horizon"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Lunar Gate"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Esthar City"),
};

constexpr std::array<const char *, 6> specialCards = {
    QT_TRANSLATE_NOOP("TTriadEditor", "MiniMog"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Tauros"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Chicobo"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Alexander"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Helltrain"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Toutes"),
};

constexpr std::array<const char *, RuleBits> ruleNames = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Open"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Identique"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Plus"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Aléatoire"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Mort subite"),
    QT_TRANSLATE_NOOP("TTriadEditor", "(Essai)"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Même mur"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Élémentaire"),
};

// Trade rules 5 to 7 have no name and are shown as "???".
constexpr std::array<const char *, TradeValues> tradeNames = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Aucune"),
    QT_TRANSLATE_NOOP("TTriadEditor", "One"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Change"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Direct"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Totale"),
    nullptr,
    nullptr,
    nullptr,
};

QString translated(const char *text)
{
    return text ? TTriadEditor::tr(text) : QStringLiteral("???");
}

// One entry per byte value, so that the entry row is the stored byte: the names from
// firstNamed on, every other value as its number.
template <std::size_t N>
QComboBox *byteCombo(const std::array<const char *, N> &names, int firstNamed, const QString &name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    for (int value = 0; value < ByteValues; ++value) {
        const int named = value - firstNamed;
        combo->addItem(named >= 0 && named < int(N) ? TTriadEditor::tr(names.at(std::size_t(named)))
                                                    : QString::number(value));
    }
    return combo;
}

QSpinBox *counterBox(int maximum, const QString &name)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(0, maximum);
    return box;
}

// Entries 0-7 are regions with their own rule byte; entries 8 and 9 are the last rules.
int rulesOffset(int row)
{
    return row < Regions ? RegionRulesOffset + row : RegionTradeOffset + row;
}

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// An emptied card list with its two headers; the name column takes the free width.
void startCardList(QStandardItemModel *model, QTreeView *view, const QString &valueHeader)
{
    model->clear();
    model->setHorizontalHeaderLabels({ TTriadEditor::tr("Nom"), valueHeader });
    view->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    view->header()->setSectionResizeMode(ValueColumn, QHeaderView::ResizeToContents);
}

// The name cell of a card: not editable, checked when the card is known.
QStandardItem *cardNameItem(const QIcon &icon, int card, bool known)
{
    auto *name = new QStandardItem(icon, Data::cards.value(card));
    name->setEditable(false);
    name->setCheckable(true);
    name->setCheckState(known ? Qt::Checked : Qt::Unchecked);
    return name;
}

} // namespace

TTriadEditor::TTriadEditor(QWidget *parent)
    : QWidget(parent)
{
}

void TTriadEditor::build()
{
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildCardsTab(), tr("Cartes"));
    tabs->addTab(buildRulesTab(), tr("Règles"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    built = true;
}

QTreeView *TTriadEditor::cardView(QStandardItemModel *model, const QString &name)
{
    auto *view = new QTreeView;
    view->setObjectName(name);
    QFont font = view->font();
    font.setPointSize(10);
    view->setFont(font);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::DoubleClicked);
    view->setItemDelegate(new SpinBoxDelegate(this));
    view->setIndentation(0);
    view->setItemsExpandable(false);
    view->header()->setStretchLastSection(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    return view;
}

QWidget *TTriadEditor::buildCardsTab()
{
    auto *tab = new QWidget;
    cardModel = new QStandardItemModel(this);
    rareModel = new QStandardItemModel(this);
    cardTree = cardView(cardModel, QStringLiteral("cardView"));
    rareTree = cardView(rareModel, QStringLiteral("rareView"));

    auto *selectCards = new QCheckBox(tr("Sélectionner tout"));
    auto *selectRare = new QCheckBox(tr("Sélectionner tout"));
    selectCards->setObjectName(QStringLiteral("selectAllCards"));
    selectRare->setObjectName(QStringLiteral("selectAllRare"));
    bulkCount = counterBox(MaxCount, QStringLiteral("bulkCount"));
    auto *allButton = new QPushButton(tr("Tout"));
    auto *squallButton = new QPushButton(tr("Squall"));
    allButton->setObjectName(QStringLiteral("qtyAllButton"));
    squallButton->setObjectName(QStringLiteral("squallButton"));
    for (QWidget *widget : { static_cast<QWidget *>(selectCards), static_cast<QWidget *>(selectRare),
             static_cast<QWidget *>(allButton), static_cast<QWidget *>(squallButton) })
        widget->setFont(pixelFont(10));

    auto *countRow = new QHBoxLayout;
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(bulkCount, 1);
    countRow->addWidget(allButton);

    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("<b>Case cochée :</b> carte connue<br/><b>Possesseur :</b> joueur "
                                  "possédant la carte rare, mettre Squall pour l'avoir dans votre jeu.")),
        0, 0, 1, 4);
    grid->addWidget(cardTree, 1, 0, 1, 2);
    grid->addWidget(rareTree, 1, 2, 1, 2);
    grid->addWidget(selectCards, 2, 0, Qt::AlignLeft);
    grid->addLayout(countRow, 2, 1, Qt::AlignRight);
    grid->addWidget(selectRare, 2, 2, Qt::AlignLeft);
    grid->addWidget(squallButton, 2, 3, Qt::AlignRight);

    connect(selectCards, &QCheckBox::toggled, this, &TTriadEditor::selectAll1);
    connect(selectRare, &QCheckBox::toggled, this, &TTriadEditor::selectAll2);
    connect(allButton, &QPushButton::released, this, &TTriadEditor::qtyAll);
    connect(squallButton, &QPushButton::released, this, &TTriadEditor::squallAll);
    return tab;
}

QWidget *TTriadEditor::buildRulesTab()
{
    auto *tab = new QWidget;

    rulesList = new QListWidget;
    rulesList->setObjectName(QStringLiteral("rulesList"));
    for (const char *region : regionNames)
        rulesList->addItem(tr(region));
    rulesList->addItem(tr("Dernières règles (1)"));
    rulesList->addItem(tr("Dernières règles (2)"));

    auto *rulesGroup = new QGroupBox(tr("Règles"));
    auto *rulesColumn = new QVBoxLayout(rulesGroup);
    for (int bit = 0; bit < RuleBits; ++bit) {
        auto *box = new QCheckBox(tr(ruleNames.at(std::size_t(bit))));
        box->setObjectName(QStringLiteral("rule%1").arg(bit));
        ruleBoxes.append(box);
        rulesColumn->addWidget(box);
    }
    rulesColumn->addStretch();

    tradeGroup = new QGroupBox(tr("Règle du vainqueur"));
    tradeGroup->setObjectName(QStringLiteral("tradeGroup"));
    auto *tradeColumn = new QVBoxLayout(tradeGroup);
    for (int value = 0; value < TradeValues; ++value) {
        auto *button = new QRadioButton(translated(tradeNames.at(std::size_t(value))));
        button->setObjectName(QStringLiteral("trade%1").arg(value));
        tradeButtons.append(button);
        tradeColumn->addWidget(button);
    }
    tradeColumn->addStretch();

    lastRegion1 = byteCombo(regionNames, 1, QStringLiteral("lastRegion1"));
    lastRegion2 = byteCombo(regionNames, 1, QStringLiteral("lastRegion2"));
    queenCombo = byteCombo(queenTowns, 1, QStringLiteral("queen"));
    regionCombo = byteCombo(regionNames, 1, QStringLiteral("region"));
    specialCombo = byteCombo(specialCards, 0, QStringLiteral("special"));
    indicatorBox = counterBox(255, QStringLiteral("indicator"));
    degenerationBox = counterBox(255, QStringLiteral("degeneration"));
    gamesBox = counterBox(65535, QStringLiteral("games"));

    auto *miscGroup = new QGroupBox(tr("Divers"));
    auto *miscGrid = new QGridLayout(miscGroup);
    miscGrid->addWidget(new QLabel(tr("Dernières régions visitées :")), 0, 0);
    miscGrid->addWidget(lastRegion1, 0, 1);
    miscGrid->addWidget(lastRegion2, 0, 2);
    miscGrid->addWidget(new QLabel(tr("Emplacement reine des cartes :")), 2, 0);
    miscGrid->addWidget(queenCombo, 2, 1);
    miscGrid->addWidget(new QLabel(tr("Indicateur règle du vainqueur :")), 3, 0);
    miscGrid->addWidget(indicatorBox, 3, 1);
    miscGrid->addWidget(new QLabel(tr("Région :")), 3, 2);
    miscGrid->addWidget(regionCombo, 3, 3);
    miscGrid->addWidget(new QLabel(tr("Dégénération :")), 4, 0);
    miscGrid->addWidget(degenerationBox, 4, 1);
    miscGrid->addWidget(new QLabel(tr("Cartes créées :")), 4, 2);
    miscGrid->addWidget(specialCombo, 4, 3);
    miscGrid->addWidget(new QLabel(tr("Nombre de parties :")), 5, 0);
    miscGrid->addWidget(gamesBox, 5, 1);

    auto *grid = new QGridLayout(tab);
    grid->addWidget(rulesList, 0, 0);
    grid->addWidget(rulesGroup, 0, 1);
    grid->addWidget(tradeGroup, 0, 2);
    grid->addWidget(miscGroup, 1, 0, 1, 4);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);

    connect(rulesList, &QListWidget::currentItemChanged, this, &TTriadEditor::fillRules);
    return tab;
}

void TTriadEditor::fillCards()
{
    const QIcon icon(QStringLiteral(":/images/icons/carte.png"));
    startCardList(cardModel, cardTree, tr("Qté"));
    for (int c = 0; c < OrdinaryCards; ++c) {
        const quint8 byte = Bytes::u8(*data, CardsOffset + c);
        auto *count = new QStandardItem(QString::number(byte & CountMask));
        count->setData(SpinBoxDelegate::CardCountKind, SpinBoxDelegate::EditorKindRole);
        cardModel->appendRow({ cardNameItem(icon, c, byte & KnownBit), count });
    }
}

void TTriadEditor::fillRareCards()
{
    const QIcon icon(QStringLiteral(":/images/icons/carte.png"));
    startCardList(rareModel, rareTree, tr("Possesseur"));
    for (int j = 0; j < RareCards; ++j) {
        const int code = Bytes::u8(*data, RareOwnersOffset + j);
        const bool known = Bytes::bit(*data, RareKnownOffset + j / 8, j % 8);
        auto *owner = new QStandardItem(SpinBoxDelegate::cardOwnerText(code));
        owner->setData(SpinBoxDelegate::CardOwnerKind, SpinBoxDelegate::EditorKindRole);
        owner->setData(code, SpinBoxDelegate::IdRole);
        rareModel->appendRow({ cardNameItem(icon, OrdinaryCards + j, known), owner });
    }
}

void TTriadEditor::fill(GameData *data)
{
    if (!built)
        build();
    this->data = data;

    fillCards();
    fillRareCards();

    // The entry shown before belongs to the save edited earlier: it is not stored into this one.
    {
        const QSignalBlocker blocker(rulesList);
        rulesList->setCurrentRow(0);
    }
    showRules(0);

    const GameData &d = *data;
    lastRegion1->setCurrentIndex(Bytes::u8(d, LastRegion1Offset));
    lastRegion2->setCurrentIndex(Bytes::u8(d, LastRegion2Offset));
    queenCombo->setCurrentIndex(Bytes::u8(d, QueenOffset));
    regionCombo->setCurrentIndex(Bytes::u8(d, RegionOffset));
    specialCombo->setCurrentIndex(Bytes::u8(d, SpecialCardsOffset));
    indicatorBox->setValue(Bytes::u8(d, IndicatorOffset));
    degenerationBox->setValue(Bytes::u8(d, DegenerationOffset));
    gamesBox->setValue(Bytes::u16(d, GamesOffset));
}

void TTriadEditor::fillRules(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (!built)
        return;
    if (previous)
        storeRules(rulesList->row(previous));
    if (current)
        showRules(rulesList->row(current));
}

void TTriadEditor::storeRules(int row)
{
    if (row < 0 || row >= RulesEntries)
        return;
    quint8 rules = 0;
    for (int bit = 0; bit < RuleBits; ++bit) {
        if (ruleBoxes.at(bit)->isChecked())
            rules |= quint8(1u << bit);
    }
    Bytes::setU8(*data, rulesOffset(row), rules);

    if (row < Regions) {
        int trade = 0;
        for (int value = 0; value < TradeValues; ++value) {
            if (tradeButtons.at(value)->isChecked()) {
                trade = value;
                break;
            }
        }
        const int offset = RegionTradeOffset + row;
        Bytes::setU8(*data, offset, quint8((Bytes::u8(*data, offset) & ~TradeMask) | trade));
    }
}

void TTriadEditor::showRules(int row)
{
    if (row < 0 || row >= RulesEntries)
        return;
    for (int bit = 0; bit < RuleBits; ++bit)
        ruleBoxes.at(bit)->setChecked(Bytes::bit(*data, rulesOffset(row), bit));

    const bool region = row < Regions;
    if (region)
        tradeButtons.at(Bytes::u8(*data, RegionTradeOffset + row) & TradeMask)->setChecked(true);
    tradeGroup->setVisible(region);
}

void TTriadEditor::save()
{
    if (!built)
        return;
    GameData &d = *data;

    for (int c = 0; c < OrdinaryCards; ++c) {
        const QStandardItem *name = cardModel->item(c, NameColumn);
        bool isNumber = false;
        const uint count = cardModel->item(c, ValueColumn)->text().toUInt(&isNumber);
        // A count cell that no longer reads as a number keeps the stored copies.
        const quint8 copies
            = isNumber ? quint8(count & CountMask) : Bytes::u8(d, CardsOffset + c) & CountMask;
        Bytes::setU8(d, CardsOffset + c, quint8(copies | (name->checkState() == Qt::Checked ? KnownBit : 0)));
    }

    for (int j = 0; j < RareCards; ++j) {
        Bytes::setBit(
            d, RareKnownOffset + j / 8, j % 8, rareModel->item(j, NameColumn)->checkState() == Qt::Checked);
        bool isNumber = false;
        const int code = rareModel->item(j, ValueColumn)->data(SpinBoxDelegate::IdRole).toInt(&isNumber);
        if (isNumber && code >= 0 && code < ByteValues)
            Bytes::setU8(d, RareOwnersOffset + j, quint8(code));
    }

    storeRules(rulesList->currentRow());

    Bytes::setU8(d, LastRegion1Offset, quint8(lastRegion1->currentIndex()));
    Bytes::setU8(d, LastRegion2Offset, quint8(lastRegion2->currentIndex()));
    Bytes::setU8(d, QueenOffset, quint8(queenCombo->currentIndex()));
    Bytes::setU8(d, IndicatorOffset, quint8(indicatorBox->value()));
    Bytes::setU8(d, RegionOffset, quint8(regionCombo->currentIndex()));
    Bytes::setU16(d, GamesOffset, quint16(gamesBox->value()));
    Bytes::setU8(d, DegenerationOffset, quint8(degenerationBox->value()));
    Bytes::setU8(d, SpecialCardsOffset, quint8(specialCombo->currentIndex()));
}

void TTriadEditor::selectAll1(bool on)
{
    for (int c = 0; c < cardModel->rowCount(); ++c)
        cardModel->item(c, NameColumn)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TTriadEditor::selectAll2(bool on)
{
    for (int j = 0; j < rareModel->rowCount(); ++j)
        rareModel->item(j, NameColumn)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TTriadEditor::qtyAll()
{
    const QString count = QString::number(bulkCount->value());
    for (int c = 0; c < cardModel->rowCount(); ++c)
        cardModel->item(c, ValueColumn)->setText(count);
}

void TTriadEditor::squallAll()
{
    for (int j = 0; j < rareModel->rowCount(); ++j) {
        QStandardItem *owner = rareModel->item(j, ValueColumn);
        owner->setData(SquallCode, SpinBoxDelegate::IdRole);
        owner->setText(SpinBoxDelegate::cardOwnerText(SquallCode));
    }
}
