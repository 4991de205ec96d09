/*
 * Shows and edits the Triple Triad part of a save on two tabs, one for the cards and one for the
 * rules and counters. The first fill builds the widgets, then the field bindings link them to the
 * edit session, which holds the real values. Data flows out through the show methods, which copy
 * session fields into cells and buttons, and back through the store methods, which the widgets'
 * change signals call. The bulk buttons skip the widgets and write straight to the session. The
 * row chosen in the rules list decides which rules bytes the check boxes and radio buttons stand
 * for.
 */
#include "TTriadEditor.h"

#include "Data.h"
#include "EditSession.h"
#include "FieldBindings.h"
#include "ImageCache.h"
#include "PageWidgets.h"
#include "SpinBoxDelegate.h"
#include "records/TripleTriadRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>

namespace {

using Record = TripleTriadRecord;

// The rules list: the regions, then the last two games.
constexpr int RulesEntries = Record::RegionCount + Record::LastGameCount;
// One more than the largest value the trade rule bits can hold, so there is a radio button for any
// value read from them.
constexpr int TradeValues = Record::tradeRule(0).maximum() + 1;
// The number of values a byte can take: combos get this many entries, byte spin boxes stop at one
// less, and owner codes are checked against it.
constexpr int ByteValues = 256;

// The order must match the pair of items that addCardRows appends to each row.
enum Column { NameColumn, ValueColumn };

// The texts are only marked for translation here and go through tr when the widgets are built. The
// order carries meaning: position r is row r of the rules list, and in the region combos it is the
// stored byte r + 1, so Balamb is 1 and Esthar is 8.
constexpr std::array<const char *, Record::RegionCount> regionNames = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Balamb"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Galbadia"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Trabia"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Centra"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Dollet"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Horizon"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Lunar Gate"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Esthar"),
};

// Position r stands for the stored byte r + 1, as in the region combos; reordering the towns would
// change what a stored value is shown as.
constexpr std::array<const char *, Record::RegionCount> queenTowns = {
    QT_TRANSLATE_NOOP("TTriadEditor", "Balamb City"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Deling City"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Shumi village"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Winhill"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Dollet"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Horizon"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Lunar Gate"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Esthar City"),
};

// Here the position is the stored byte itself, counted from 0: MiniMog is 0 and the last entry is
// 5.
constexpr std::array<const char *, 6> specialCards = {
    QT_TRANSLATE_NOOP("TTriadEditor", "MiniMog"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Tauros"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Chicobo"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Alexander"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Helltrain"),
    QT_TRANSLATE_NOOP("TTriadEditor", "Toutes"),
};

// Position k is the rule number given to Record::rule, and also the index of its check box in
// ruleBoxes.
constexpr std::array<const char *, Record::RuleCount> ruleNames = {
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

// A null entry marks a value without a name, which still needs a visible label.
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
        // With the eight regions and firstNamed 1, value 0 gives -1 and shows as "0", value 1
        // gives 0 and shows as Balamb, and value 9 gives 8, past the last name, and shows as "9".
        // Unnamed values keep an entry, so a save that holds one can still be displayed.
        const int named = value - firstNamed;
        combo->addItem(named >= 0 && named < int(N) ? TTriadEditor::tr(names.at(std::size_t(named)))
                                                    : QString::number(value));
    }
    return combo;
}

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// The rules byte of entry row of the rules list.
U8Field rulesField(int row)
{
    // With eight regions, rows 0 to 7 are regions, row 8 is lastRules(0) and row 9 is
    // lastRules(1). The row is not checked here, so callers must pass one that exists in the list.
    return row < Record::RegionCount ? Record::regionRules(row)
                                     : Record::lastRules(row - Record::RegionCount);
}

// A card list's rows, built once: a name cell that is not edited but checked when the card
// is known, and a value cell of the given kind.
void addCardRows(QStandardItemModel *model, const QString &valueHeader, int count, int kind)
{
    model->setHorizontalHeaderLabels({ TTriadEditor::tr("Nom"), valueHeader });
    const QIcon icon = ImageCache::icon(QStringLiteral("icons/carte.png"));
    for (int row = 0; row < count; ++row) {
        auto *name = new QStandardItem(icon, QString());
        name->setEditable(false);
        name->setCheckable(true);
        auto *value = new QStandardItem;
        // The delegate reads this kind to choose the editor: a spin box for card counts, a combo
        // box for owners.
        value->setData(kind, SpinBoxDelegate::EditorKindRole);
        model->appendRow({ name, value });
    }
}

void showCardName(QStandardItem *name, int card, bool known)
{
    // A cell that changes here raises itemChanged, the same signal that a user's edit raises.
    name->setText(Data::cards.value(card));
    name->setCheckState(known ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// The bindings exist from the start, while the widgets wait for the first fill. Until then the
// widget pointers must not be used.
TTriadEditor::TTriadEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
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
    // Later calls to fill reuse the widgets; building twice would register the views and connect
    // the signals again.
    built = true;
}

QWidget *TTriadEditor::buildCardsTab()
{
    auto *tab = new QWidget;
    cardModel = new QStandardItemModel(this);
    rareModel = new QStandardItemModel(this);
    addCardRows(cardModel, tr("Qté"), Record::OrdinaryCardCount, SpinBoxDelegate::CardCountKind);
    addCardRows(rareModel, tr("Possesseur"), Record::RareCardCount, SpinBoxDelegate::CardOwnerKind);
    QTreeView *cardTree = PageWidgets::cellView(cardModel, QStringLiteral("cardView"));
    QTreeView *rareTree = PageWidgets::cellView(rareModel, QStringLiteral("rareView"));
    PageWidgets::fitColumns(cardTree);
    PageWidgets::fitColumns(rareTree);
    // Each card gets its own view: the first function names the bytes it depends on, the second
    // redraws its row. The index is captured by value because these functions outlive the loop.
    for (int c = 0; c < Record::OrdinaryCardCount; ++c)
        bindings->addView([c] { return QList<ByteField> { Record::card(c) }; }, [this, c] { showCard(c); });
    for (int j = 0; j < Record::RareCardCount; ++j)
        bindings->addView(
            [j] {
                // A rare card needs two bytes, since its owner and its known mark are held in
                // separate fields. An ordinary card names just one.
                return QList<ByteField> { Record::rareCardOwner(j), Record::rareCardKnown(j).byte };
            },
            [this, j] { showRareCard(j); });
    // Connected after addCardRows has filled the models, so that creating the rows does not call
    // the store methods.
    connect(cardModel, &QStandardItemModel::itemChanged, this, &TTriadEditor::storeCard);
    connect(rareModel, &QStandardItemModel::itemChanged, this, &TTriadEditor::storeRareCard);

    auto *selectCards = new QCheckBox(tr("Sélectionner tout"));
    auto *selectRare = new QCheckBox(tr("Sélectionner tout"));
    selectCards->setObjectName(QStringLiteral("selectAllCards"));
    selectRare->setObjectName(QStringLiteral("selectAllRare"));
    // The limit is the one the count cells use, so the value that qtyAll writes fits the copies
    // field.
    bulkCount = PageWidgets::spinBox(Record::cardCopies(0).maximum(), QStringLiteral("bulkCount"));
    auto *allButton = new QPushButton(tr("Tout"));
    auto *squallButton = new QPushButton(tr("Squall"));
    allButton->setObjectName(QStringLiteral("qtyAllButton"));
    squallButton->setObjectName(QStringLiteral("squallButton"));
    // The casts give the list a single element type; without them the loop could not deduce one
    // from two kinds of widget pointer.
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
    // The row order is the contract with rulesField and showRules: the regions first, then the two
    // last games.
    for (const char *region : regionNames)
        rulesList->addItem(tr(region));
    rulesList->addItem(tr("Dernières règles (1)"));
    rulesList->addItem(tr("Dernières règles (2)"));

    auto *rulesGroup = new QGroupBox(tr("Règles"));
    auto *rulesColumn = new QVBoxLayout(rulesGroup);
    for (int k = 0; k < Record::RuleCount; ++k) {
        auto *box = new QCheckBox(tr(ruleNames.at(std::size_t(k))));
        box->setObjectName(QStringLiteral("rule%1").arg(k));
        // The signal toggled also fires when showRules sets a box, not just on a click.
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) { storeRule(k, on); });
        ruleBoxes.append(box);
        rulesColumn->addWidget(box);
    }
    rulesColumn->addStretch();

    tradeGroup = new QGroupBox(tr("Règle du vainqueur"));
    tradeGroup->setObjectName(QStringLiteral("tradeGroup"));
    auto *tradeColumn = new QVBoxLayout(tradeGroup);
    // The radio buttons share one parent, so Qt keeps a single one checked. The button for value v
    // sits at index v of tradeButtons, which showRules and storeTrade rely on.
    for (int value = 0; value < TradeValues; ++value) {
        auto *button = new QRadioButton(translated(tradeNames.at(std::size_t(value))));
        button->setObjectName(QStringLiteral("trade%1").arg(value));
        connect(button, &QRadioButton::toggled, this, [this, value](bool on) { storeTrade(value, on); });
        tradeButtons.append(button);
        tradeColumn->addWidget(button);
    }
    tradeColumn->addStretch();

    // Each combo entry and spin box value is the stored value of its field.
    auto *lastRegion1 = byteCombo(regionNames, 1, QStringLiteral("lastRegion1"));
    auto *lastRegion2 = byteCombo(regionNames, 1, QStringLiteral("lastRegion2"));
    auto *queenCombo = byteCombo(queenTowns, 1, QStringLiteral("queen"));
    auto *regionCombo = byteCombo(regionNames, 1, QStringLiteral("region"));
    auto *specialCombo = byteCombo(specialCards, 0, QStringLiteral("special"));
    bindings->bindIndex(lastRegion1, [] { return Record::lastRegion(0); });
    bindings->bindIndex(lastRegion2, [] { return Record::lastRegion(1); });
    bindings->bindIndex(queenCombo, [] { return Record::queenLocation(); });
    bindings->bindIndex(regionCombo, [] { return Record::currentRegion(); });
    bindings->bindIndex(specialCombo, [] { return Record::specialCardsMade(); });
    auto *indicatorBox = PageWidgets::spinBox(ByteValues - 1, QStringLiteral("indicator"));
    auto *degenerationBox = PageWidgets::spinBox(ByteValues - 1, QStringLiteral("degeneration"));
    // The number of games is a 16-bit field, unlike the byte fields beside it, hence the wider
    // range and bindU16.
    auto *gamesBox = PageWidgets::spinBox(0xFFFF, QStringLiteral("games"));
    bindings->bindU8(indicatorBox, [] { return Record::tradeRuleIndicator(); });
    bindings->bindU8(degenerationBox, [] { return Record::degeneration(); });
    bindings->bindU16(gamesBox, [] { return Record::gamesPlayed(); });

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

    // The fields come from a function because they depend on the row selected at the time, not on
    // the row at build time.
    bindings->addView(
        [this] {
            const int row = rulesList->currentRow();
            return QList<ByteField> { rulesField(row), Record::regionTrade(row) };
        },
        [this] { showRules(); });
    // Choosing another entry changes no byte in the session, so the redraw has to be asked for
    // here. It goes through the bindings because setting the boxes raises the toggled signals that
    // storeRule and storeTrade listen to.
    connect(rulesList, &QListWidget::currentRowChanged, this,
        [this] { bindings->show([this] { showRules(); }); });
    return tab;
}

void TTriadEditor::fill(EditSession *session)
{
    if (!built)
        build();
    // The session must be set before a row is selected, since the selection redraws the rules from
    // it. On a later fill, row 0 may already be current and raise no signal, so showAll is still
    // needed to draw the new data.
    bindings->setSession(session);
    rulesList->setCurrentRow(0);
    bindings->showAll();
}

void TTriadEditor::showCard(int c)
{
    // The session is used without a null check, so a show method must not run before fill has set
    // one.
    const EditSession &session = *bindings->session();
    showCardName(cardModel->item(c, NameColumn), c, session.bit(Record::cardKnown(c)));
    // The count is stored in the cell as plain text, which storeCard parses back into a number.
    cardModel->item(c, ValueColumn)->setText(QString::number(session.bits(Record::cardCopies(c))));
}

void TTriadEditor::showRareCard(int j)
{
    const EditSession &session = *bindings->session();
    // The names of the rare cards follow those of the ordinary ones, so rare card j is looked up
    // at OrdinaryCardCount + j, while its fields use j alone.
    showCardName(
        rareModel->item(j, NameColumn), Record::OrdinaryCardCount + j, session.bit(Record::rareCardKnown(j)));
    const int code = session.u8(Record::rareCardOwner(j));
    QStandardItem *owner = rareModel->item(j, ValueColumn);
    owner->setText(SpinBoxDelegate::cardOwnerText(code));
    // The exact code goes into IdRole, because the text cannot be turned back into a code. The
    // combo opens on this row, and storeRareCard reads it.
    owner->setData(code, SpinBoxDelegate::IdRole);
}

// The rules of the entry chosen in the list; the last games have no trade rule.
void TTriadEditor::showRules()
{
    // The row is -1 when nothing is selected; the check comes before rulesField, which would
    // accept it.
    const int row = rulesList->currentRow();
    if (row < 0 || row >= RulesEntries)
        return;
    const EditSession &session = *bindings->session();
    const U8Field rules = rulesField(row);
    for (int k = 0; k < Record::RuleCount; ++k)
        ruleBoxes.at(k)->setChecked(session.bit(Record::rule(rules, k)));
    const bool region = row < Record::RegionCount;
    // Checking one button unchecks the others. The trade bits cannot exceed TradeValues - 1, so
    // the index always has a button.
    if (region)
        tradeButtons.at(session.bits(Record::tradeRule(row)))->setChecked(true);
    tradeGroup->setVisible(region);
}

// Called for a change in either column, so the column tells a tick of the known box from a new
// count.
void TTriadEditor::storeCard(QStandardItem *cell)
{
    const int c = cell->row();
    if (cell->column() == NameColumn) {
        // The change captures local variables by reference, so it relies on edit running it before
        // returning.
        bindings->edit(PageWidgets::cellName(cell), [&](EditSession &session) {
            session.setBit(Record::cardKnown(c), cell->checkState() == Qt::Checked);
        });
        return;
    }
    // A count cell that does not read as a number keeps the stored copies.
    bool isNumber = false;
    const uint count = cell->text().toUInt(&isNumber);
    if (isNumber)
        bindings->edit(PageWidgets::cellName(cell), [&](EditSession &session) {
            // The mask keeps the result within the field's maximum before it is narrowed to a
            // byte; a larger count would lose its upper bits, not stop at the maximum.
            session.setBits(Record::cardCopies(c), quint8(count & Record::cardCopies(c).maximum()));
        });
}

void TTriadEditor::storeRareCard(QStandardItem *cell)
{
    const int j = cell->row();
    if (cell->column() == NameColumn) {
        bindings->edit(PageWidgets::cellName(cell), [&](EditSession &session) {
            session.setBit(Record::rareCardKnown(j), cell->checkState() == Qt::Checked);
        });
        return;
    }
    bool isNumber = false;
    // The owner is taken from IdRole and the text is ignored. When the combo changes code 3 to 7,
    // the text change arrives first and rewrites 3, then the IdRole change stores 7.
    const int code = cell->data(SpinBoxDelegate::IdRole).toInt(&isNumber);
    // A cell without an identifier writes nothing. The range check comes before the cast, which
    // would turn 256 into 0.
    if (isNumber && code >= 0 && code < ByteValues)
        bindings->edit(PageWidgets::cellName(cell),
            [&](EditSession &session) { session.setU8(Record::rareCardOwner(j), quint8(code)); });
}

void TTriadEditor::storeRule(int k, bool on)
{
    bindings->editField(ruleBoxes.at(k), [&](EditSession &session) {
        // The target is the entry selected when the box changes, so one set of check boxes serves
        // both the regions and the last games.
        session.setBit(Record::rule(rulesField(rulesList->currentRow()), k), on);
    });
}

// Only the button turned on is stored; the bits above the trade rule stay.
void TTriadEditor::storeTrade(int value, bool on)
{
    // Going from "One" to "Direct" raises two signals, off for value 1 and on for value 3, and
    // just the second one writes. The group is hidden for the last games, so the row behind a
    // click is a region.
    if (on)
        bindings->editField(tradeButtons.at(value), [&](EditSession &session) {
            session.setBits(Record::tradeRule(rulesList->currentRow()), quint8(value));
        });
}

// The buttons below write into the session, and the card lists show it from there.
void TTriadEditor::selectAll1(bool on)
{
    // There is no session to write to before the first fill. The Step object lives until the end
    // of the block, so all the writes of the loop fall within it.
    if (EditSession *session = bindings->session()) {
        const EditSession::Step step(*session, tr("Sélectionner tout"));
        // Unticking the box clears the known mark of every ordinary card; it does not bring back
        // the earlier marks.
        for (int c = 0; c < Record::OrdinaryCardCount; ++c)
            session->setBit(Record::cardKnown(c), on);
    }
}

void TTriadEditor::selectAll2(bool on)
{
    if (EditSession *session = bindings->session()) {
        const EditSession::Step step(*session, tr("Sélectionner tout"));
        // Changes the known marks and leaves the owners as they are.
        for (int j = 0; j < Record::RareCardCount; ++j)
            session->setBit(Record::rareCardKnown(j), on);
    }
}

void TTriadEditor::qtyAll()
{
    if (EditSession *session = bindings->session()) {
        const EditSession::Step step(*session, tr("Tout"));
        // Writes the copies field of each ordinary card, including those not marked as known; the
        // marks themselves are set by selectAll1.
        for (int c = 0; c < Record::OrdinaryCardCount; ++c)
            session->setBits(Record::cardCopies(c), quint8(bulkCount->value()));
    }
}

void TTriadEditor::squallAll()
{
    if (EditSession *session = bindings->session()) {
        const EditSession::Step step(*session, tr("Squall"));
        // Replaces each rare card's owner code, whatever it was, without setting its known mark.
        for (int j = 0; j < Record::RareCardCount; ++j)
            session->setU8(Record::rareCardOwner(j), Record::OwnerSquall);
    }
}
