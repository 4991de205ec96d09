/*
 * Drives an ItemEditor page on an EditSession and checks both directions: edits, sorts and drags
 * on the page must reach the bytes of the session, and bytes written into the session must reach
 * the cells and the battle list. The Page helper holds the session, the editor and its two models.
 * A typical test builds a GameData block, fills the page, acts on a model, button or delegate,
 * then compares the whole block, so a stray write elsewhere fails too. The tests share the item
 * names that initTestCase() puts in Data::items.
 */
#include "Data.h"
#include "EditSession.h"
#include "GameTables.h"
#include "ItemEditor.h"
#include "SessionFixtures.h"
#include "SpinBoxDelegate.h"
#include "records/ItemRecord.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// 32 bytes, one for each of the items 1 to 32: byte k holds the position of item k + 1 in the
// battle list. They end at 2803, right before the slots.
constexpr int BattleOrderOffset = 2772;
// Two bytes a slot, id then quantity: slot i has its id at 2804 + 2 * i and its quantity one byte
// later, so slot 3 uses 2810 and 2811.
constexpr int SlotsOffset = 2804;
constexpr int SlotCount = 198;

// Item names chosen for the alphabetical order; every other item is "Objet <id>".
constexpr int ElixirId = 40;
constexpr int AntidoteId = 41;
constexpr int ZesteId = 42;

using Pair = QPair<int, int>; // item id, quantity

// A save with every byte 0 except the first slots, given as (id, quantity) pairs.
GameData inventory(const QList<Pair> &entries)
{
    // Takes at most SlotCount entries; a longer list would run over the bytes that follow the
    // slots.
    GameData data(GameDataSize, '\0');
    for (int i = 0; i < entries.size(); ++i) {
        data[SlotsOffset + 2 * i] = char(entries.at(i).first);
        data[SlotsOffset + 2 * i + 1] = char(entries.at(i).second);
    }
    return data;
}

QList<Pair> storedSlots(const GameData &data)
{
    // The quint8 casts matter where char is signed: id 230 would otherwise read as -26.
    QList<Pair> entries;
    for (int i = 0; i < SlotCount; ++i)
        entries.append({ quint8(data.at(SlotsOffset + 2 * i)), quint8(data.at(SlotsOffset + 2 * i + 1)) });
    return entries;
}

// The full 198 slots: the given first ones, empty slots, then the given last ones.
QList<Pair> slotList(const QList<Pair> &first, const QList<Pair> &last)
{
    // Three first entries and one last get 194 empty slots between them. Together the two lists
    // must not exceed 198, or the result is longer than an inventory.
    QList<Pair> result = first;
    while (result.size() < SlotCount - last.size())
        result.append({ 0, 0 });
    return result + last;
}

// The bytes outside the inventory slots.
GameData withoutSlots(GameData data)
{
    // Works on its own copy. Bytes after the slots move down by 396, those before them keep their
    // offsets.
    return data.remove(SlotsOffset, 2 * SlotCount);
}

GameData withoutBattleOrder(GameData data)
{
    // To cut both areas, call withoutSlots() first: this removal shifts the slots down by 32
    // bytes, and SlotsOffset would then point to the wrong place.
    return data.remove(BattleOrderOffset, 32);
}

QImage iconImage(const QVariant &decoration)
{
    // Icons are compared through their 16 pixel rendering. A missing decoration gives a null icon
    // and so a null image, which equals QImage().
    return qvariant_cast<QIcon>(decoration).pixmap(16).toImage();
}

// The page on its session, with its two models under QAbstractItemModelTester from the
// first fill on.
struct Page
{
    // Members are destroyed in reverse order: the testers go before the models they watch, and the
    // editor before the session it shows. Keep this order when adding fields.
    EditSession session;
    ItemEditor editor;
    QTreeView *view = nullptr;
    QStandardItemModel *model = nullptr;
    QListWidget *list = nullptr;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> listTester;

    // Loads the blocks into the page's own session and shows it.
    void fill(const GameData &data, const SavePreview &preview = SavePreview(SavePreviewSize, '\0'))
    {
        // On a later call the page is already showing this session, so the load itself takes place
        // under the eyes of the editor.
        session.load(preview, data);
        fill(&session);
    }

    void fill(EditSession *shown)
    {
        editor.fill(shown);
        // The widgets are looked up once. Later fills reuse the pointers, which relies on the
        // editor keeping the same view, list and models when it is given another session.
        if (view)
            return;
        view = editor.findChild<QTreeView *>();
        list = editor.findChild<QListWidget *>();
        QVERIFY(view && list);
        model = qobject_cast<QStandardItemModel *>(view->model());
        QVERIFY(model);
        // In this mode a broken model rule is reported as a failure of the running test.
        const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
        modelTester = std::make_unique<QAbstractItemModelTester>(model, mode);
        listTester = std::make_unique<QAbstractItemModelTester>(list->model(), mode);
    }

    // Reads the page's own session, even while the editor shows another one;
    // refillShowsTheNextSave() depends on that.
    GameData data() const { return session.gameData(); }
    QString text(int row, int column) const { return model->index(row, column).data().toString(); }
    int id(int row) const { return model->index(row, 0).data(SpinBoxDelegate::IdRole).toInt(); }

    // Item ids from top to bottom, taken from the user role of the entries and not from their
    // texts.
    QList<int> battleOrder() const
    {
        QList<int> order;
        for (int i = 0; i < list->count(); ++i)
            order.append(list->item(i)->data(Qt::UserRole).toInt());
        return order;
    }

    bool greyed(int battleItem) const
    {
        // Searches by id because an entry's row changes with the order. An entry without a
        // foreground colour counts as not greyed, and so does an id that is not in the list.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toInt() == battleItem)
                return list->item(i)->data(Qt::ForegroundRole) == QVariant(QColor(204, 204, 204));
        }
        return false;
    }

    void click(const QString &text)
    {
        const auto buttons = editor.findChildren<QPushButton *>();
        const auto button = std::find_if(
            buttons.begin(), buttons.end(), [&text](QPushButton *b) { return b->text() == text; });
        QVERIFY(button != buttons.end());
        (*button)->click();
    }

    // Opens the delegate's editor on a cell, lets change() act on it and commits it.
    template <typename Editor, typename Change> void editCell(int row, int column, Change change)
    {
        // Calls the delegate in the order a view does: create, load from the model, change, write
        // back. No view manages this widget, so it is deleted here once its value is in the model.
        const QModelIndex index = model->index(row, column);
        QAbstractItemDelegate *delegate = view->itemDelegate();
        QWidget *widget = delegate->createEditor(view->viewport(), QStyleOptionViewItem(), index);
        delegate->setEditorData(widget, index);
        auto *typed = qobject_cast<Editor *>(widget);
        QVERIFY(typed);
        change(typed);
        delegate->setModelData(widget, model, index);
        delete widget;
    }
};

} // namespace

// Qt Test runs initTestCase() once before the other slots, and each slot ending in _data before
// the test of the same name, which then runs once for each row.
class TestItemEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untouchedPageKeepsEveryByte_data();
    void untouchedPageKeepsEveryByte();
    void refillShowsTheNextSave();
    void slotCells_data();
    void slotCells();
    void quantityEditedTo255();
    void itemChosenInCombo();
    void allItemsGivesHundredOfEach();
    void sorts_data();
    void sorts();
    void sortByTypeKeepsEverySlot_data();
    void sortByTypeKeepsEverySlot();
    void battleOrder_data();
    void battleOrder();
    void battleItemsNotOwnedAreGreyed();
    void draggedBattleOrderIsSaved();
    void orderDraggedBackKeepsItsBytes();
    void sortKeepsDraggedOrderAndRegreys();
    void sessionWritesShowAtOnce_data();
    void sessionWritesShowAtOnce();
};

void TestItemEditor::initTestCase()
{
    Data::items.clear();
    // The empty entry at index 0 keeps list index and item id equal. The list ends at 198, so
    // higher ids such as 230 have no name and are expected to show as their number.
    Data::items << QString();
    for (int id = 1; id <= 198; ++id)
        Data::items << QStringLiteral("Objet %1").arg(id);
    Data::items[1] = QStringLiteral("Potion");
    Data::items[ElixirId] = QStringLiteral("Élixir");
    Data::items[AntidoteId] = QStringLiteral("Antidote");
    Data::items[ZesteId] = QStringLiteral("zeste");
}

void TestItemEditor::untouchedPageKeepsEveryByte_data()
{
    QTest::addColumn<GameData>("data");
    QTest::addColumn<SavePreview>("preview");
    // Fixed seeds repeat the same blocks on each run. The all-ff row below adds the extremes: id,
    // quantity and battle position all 255.
    for (quint32 seed : { 1u, 2u, 3u, 0x5eedu, 0xff08u })
        QTest::newRow(qPrintable(QStringLiteral("random-seed-%1").arg(seed)))
            << randomGameData(seed) << randomPreview(seed);
    QTest::newRow("all-zero") << GameData(GameDataSize, '\0') << SavePreview(SavePreviewSize, '\0');
    QTest::newRow("all-ff") << GameData(GameDataSize, '\xff') << SavePreview(SavePreviewSize, '\xff');
}

// Filling, filling again and reloading the session write nothing.
void TestItemEditor::untouchedPageKeepsEveryByte()
{
    QFETCH(GameData, data);
    QFETCH(SavePreview, preview);
    Page page;
    // Watches from before the first load, so a change announced by loading, filling or refilling
    // would be counted as well.
    QSignalSpy changed(&page.session, &EditSession::changed);
    page.fill(data, preview);
    QCOMPARE(page.data(), data);
    QCOMPARE(page.session.preview(), preview);
    page.fill(&page.session);
    page.session.load(preview, data);
    QCOMPARE(page.data(), data);
    QCOMPARE(page.session.preview(), preview);
    QCOMPARE(sessionChanges(changed), QList<SessionChange>());
}

// A second session shown on the page takes the edits from then on; the first keeps what
// was edited while it was shown and is no longer followed.
void TestItemEditor::refillShowsTheNextSave()
{
    const GameData firstOriginal = randomGameData(11);
    const GameData secondOriginal = randomGameData(12);
    Page page;
    page.fill(firstOriginal);
    page.model->setData(page.model->index(0, 1), 77);
    // The destination is the row before which the entry lands, counted before the move; 32
    // therefore means after the last of the 32 entries.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 32));
    const GameData firstEdited = page.data();
    QCOMPARE(quint8(firstEdited.at(SlotsOffset + 1)), quint8(77));
    QCOMPARE(withoutBattleOrder(withoutSlots(firstEdited)), withoutBattleOrder(withoutSlots(firstOriginal)));

    EditSession second;
    second.load(SavePreview(SavePreviewSize, '\0'), secondOriginal);
    page.fill(&second);
    QCOMPARE(page.text(0, 1), QString::number(quint8(secondOriginal.at(SlotsOffset + 1))));
    QCOMPARE(second.gameData(), secondOriginal);
    // Row 1 has its quantity at SlotsOffset + 3. The edit must land in the second session and
    // leave the first as it was.
    page.model->setData(page.model->index(1, 1), 78);
    QCOMPARE(quint8(second.gameData().at(SlotsOffset + 3)), quint8(78));
    QCOMPARE(page.data(), firstEdited);

    // The first session is no longer shown, so its new quantity 5 must not replace the one
    // displayed from the second.
    page.session.write(GameBlock::GameData, SlotsOffset + 1, QByteArray(1, '\x05'));
    QCOMPARE(page.text(0, 1), QString::number(quint8(secondOriginal.at(SlotsOffset + 1))));
}

void TestItemEditor::slotCells_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("iconNumber");
    // An iconNumber of -1 means that no icon is expected. An empty slot has neither name nor icon,
    // yet its quantity must still be shown and kept.
    QTest::newRow("empty-slot-keeps-quantity-9") << 0 << 9 << QString() << -1;
    QTest::newRow("potion") << 1 << 99 << QStringLiteral("Potion") << 0;
    QTest::newRow("last-named-198") << 198 << 255 << QStringLiteral("Objet 198") << 6;
    QTest::newRow("unnamed-230") << 230 << 1 << QStringLiteral("230") << 6;
}

void TestItemEditor::slotCells()
{
    QFETCH(int, id);
    QFETCH(int, quantity);
    QFETCH(QString, name);
    QFETCH(int, iconNumber);
    // The slot under test is the second one, so the cells are read in row 1.
    const GameData original = inventory({ { 1, 1 }, { id, quantity } });
    Page page;
    page.fill(original);
    QCOMPARE(page.model->rowCount(), SlotCount);
    QCOMPARE(page.model->columnCount(), 2);
    QCOMPARE(page.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nom"));
    QCOMPARE(page.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Qté"));

    const QModelIndex nameCell = page.model->index(1, 0);
    QCOMPARE(nameCell.data().toString(), name);
    QCOMPARE(nameCell.data(SpinBoxDelegate::EditorKindRole).toInt(), int(SpinBoxDelegate::ItemKind));
    QCOMPARE(nameCell.data(SpinBoxDelegate::IdRole).toInt(), id);
    QCOMPARE(qvariant_cast<QIcon>(nameCell.data(Qt::DecorationRole)).isNull(), iconNumber < 0);
    const QImage expectedIcon = iconNumber < 0
        ? QImage()
        : QIcon(QStringLiteral(":/images/icons/objet%1.png").arg(iconNumber)).pixmap(16).toImage();
    QCOMPARE(iconImage(nameCell.data(Qt::DecorationRole)), expectedIcon);

    const QModelIndex quantityCell = page.model->index(1, 1);
    QCOMPARE(quantityCell.data().toString(), QString::number(quantity));
    QCOMPARE(quantityCell.data(SpinBoxDelegate::EditorKindRole).toInt(), int(SpinBoxDelegate::QuantityKind));

    QCOMPARE(page.data(), original);
}

// The one byte edited is written at once, and nothing else.
void TestItemEditor::quantityEditedTo255()
{
    GameData original = randomGameData(21);
    // Gives the byte a known value other than 255, so that the edit is a real change whatever the
    // seed produced.
    original[SlotsOffset + 2 * 3 + 1] = '\x11';
    Page page;
    page.fill(original);
    QSignalSpy changed(&page.session, &EditSession::changed);
    page.editCell<QSpinBox>(3, 1, [](QSpinBox *spin) {
        QCOMPARE(spin->maximum(), 255);
        spin->setValue(255);
    });
    QCOMPARE(quint8(page.data().at(SlotsOffset + 2 * 3 + 1)), quint8(255));
    GameData expected = original;
    expected[SlotsOffset + 2 * 3 + 1] = char(255);
    QCOMPARE(page.data(), expected);
    // Exactly one change of one byte, at 2804 + 7 = 2811; rewriting the whole slot or inventory
    // would fail here.
    QCOMPARE(sessionChanges(changed),
        QList<SessionChange>({ { GameBlock::GameData, SlotsOffset + 2 * 3 + 1, 1 } }));
    QCOMPARE(page.text(3, 1), QStringLiteral("255"));
}

void TestItemEditor::itemChosenInCombo()
{
    Page page;
    page.fill(inventory({ { 5, 3 } }));
    page.editCell<QComboBox>(0, 0, [](QComboBox *combo) {
        // The combo box lists items by id: index 5 is item 5, and index 230 is the unnamed item
        // 230. The quantity 3 must survive the choice.
        QCOMPARE(combo->currentIndex(), 5);
        combo->setCurrentIndex(230);
    });
    QCOMPARE(page.text(0, 0), QStringLiteral("230"));
    QCOMPARE(page.data(), inventory({ { 230, 3 } }));
}

// Written into the session at once, in one change, and shown from it.
void TestItemEditor::allItemsGivesHundredOfEach()
{
    const GameData original = randomGameData(31);
    Page page;
    page.fill(original);
    QSignalSpy changed(&page.session, &EditSession::changed);
    page.click(QStringLiteral("Tous les objets"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.text(0, 0), QStringLiteral("Potion"));
    QCOMPARE(page.text(0, 1), QStringLiteral("100"));
    QCOMPARE(page.text(197, 0), QStringLiteral("Objet 198"));
    QCOMPARE(page.id(197), 198);
    QVERIFY(!qvariant_cast<QIcon>(page.model->index(197, 0).data(Qt::DecorationRole)).isNull());

    // Slot i holds item i + 1, so the 198 slots take the ids 1 to 198 exactly once, whatever they
    // held before.
    const QList<Pair> entries = storedSlots(page.data());
    for (int i = 0; i < SlotCount; ++i)
        QCOMPARE(entries.at(i), Pair(i + 1, 100));
    QCOMPARE(withoutSlots(page.data()), withoutSlots(original));
}

void TestItemEditor::sortByTypeKeepsEverySlot_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("random-seed-41") << 41u;
    QTest::newRow("random-seed-42") << 42u;
}

void TestItemEditor::sortByTypeKeepsEverySlot()
{
    QFETCH(quint32, seed);
    GameData original = randomGameData(seed);
    // A few empty slots among the random ones.
    for (int i : { 0, 50, 197 })
        original[SlotsOffset + 2 * i] = '\0';
    Page page;
    page.fill(original);
    page.editor.sortByType();
    const GameData data = page.data();

    QList<Pair> before = storedSlots(original);
    QList<Pair> after = storedSlots(data);
    for (int i = 1; i < SlotCount; ++i) {
        // Empty slots count as 256, one above the highest id a byte can hold, so the check demands
        // them after all the items.
        const int previous = after.at(i - 1).first == 0 ? 256 : after.at(i - 1).first;
        const int current = after.at(i).first == 0 ? 256 : after.at(i).first;
        QVERIFY(previous <= current);
    }
    // With both lists sorted the same way, equality means that each pair of id and quantity is
    // still there as often as before: none lost, doubled or mixed up.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
    QCOMPARE(withoutSlots(data), withoutSlots(original));
}

void TestItemEditor::sorts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<Pair>>("stored");
    QTest::addColumn<QList<Pair>>("sorted");
    // Equal ids come out in reverse row order: { 5, 7 } from row 3 precedes { 5, 1 } from row 0.
    // The same holds for empty slots, so { 0, 9 } from row 1 ends up behind the untouched ones.
    QTest::newRow("type-later-row-first-empty-quantity-9-last")
        << QStringLiteral("Type") << QList<Pair> { { 5, 1 }, { 0, 9 }, { 3, 2 }, { 5, 7 } }
        << slotList({ { 3, 2 }, { 5, 7 }, { 5, 1 } }, { { 0, 9 } });
    // The expected order is "230", "Antidote", "Potion" twice, "zeste", the empty slots, then
    // "Élixir". Equal names are reversed as in the sort by type: { 1, 8 } from row 6 comes before
    // { 1, 2 } from row 2.
    QTest::newRow("alpha-empty-between-plain-and-accented")
        << QStringLiteral("Ordre alphabétique")
        << QList<Pair> { { ElixirId, 1 }, { 0, 5 }, { 1, 2 }, { ZesteId, 3 }, { 230, 4 }, { AntidoteId, 6 },
               { 1, 8 } }
        << slotList({ { 230, 4 }, { AntidoteId, 6 }, { 1, 8 }, { 1, 2 }, { ZesteId, 3 } },
               { { 0, 5 }, { ElixirId, 1 } });
}

void TestItemEditor::sorts()
{
    QFETCH(QString, button);
    QFETCH(QList<Pair>, stored);
    QFETCH(QList<Pair>, sorted);
    GameData original = inventory(stored);
    // A byte other than 0 outside the slots, so a sort that cleared the rest of the block would be
    // noticed.
    original[100] = '\x42';
    Page page;
    page.fill(original);
    page.click(button);

    // Written at once and shown again.
    QCOMPARE(storedSlots(page.data()), sorted);
    QCOMPARE(withoutSlots(page.data()), withoutSlots(original));
    for (int row : { 0, SlotCount - 1 }) {
        QCOMPARE(page.id(row), sorted.at(row).first);
        QCOMPARE(page.text(row, 0), GameTables::itemName(sorted.at(row).first));
        QCOMPARE(page.text(row, 1), QString::number(sorted.at(row).second));
    }
}

void TestItemEditor::battleOrder_data()
{
    QTest::addColumn<QByteArray>("positions");
    QTest::addColumn<QList<int>>("order");

    // Items sharing a position are listed with the higher number first, so 32 equal bytes give 32
    // down to 1.
    QList<int> downFrom32;
    for (int item = 32; item >= 1; --item)
        downFrom32 << item;
    QTest::newRow("all-zero-lists-32-down-to-1") << QByteArray(32, '\0') << downFrom32;

    QByteArray reversed(32, '\0');
    // Item 1 gets position 31 and item 32 position 0: the same list as with all zeros, but this
    // time from distinct positions.
    for (int k = 0; k < 32; ++k)
        reversed[k] = char(31 - k);
    QTest::newRow("reversed-ranking") << reversed << downFrom32;

    QByteArray ranking(32, '\0');
    QList<int> byRank(32);
    QList<int> ranks(32);
    std::iota(ranks.begin(), ranks.end(), 0);
    std::shuffle(ranks.begin(), ranks.end(), QRandomGenerator(51));
    for (int k = 0; k < 32; ++k) {
        // The two lists are inverse: ranking goes from item to position, byRank from position to
        // item. If ranks.at(0) is 5, byte 0 is 5 and item 1 is expected at index 5.
        ranking[k] = char(ranks.at(k));
        byRank[ranks.at(k)] = k + 1;
    }
    QTest::newRow("shuffled-ranking") << ranking << byRank;

    // Expected order: item 1 at position 2, then 7 and 3 at 5, the 28 others at 16 from 31 down to
    // 2, and item 32 at 255. Read as a signed byte, 0xff would be -1 and put item 32 first.
    QByteArray ties(32, '\x10');
    ties[0] = '\x02'; // item 1 first
    ties[2] = '\x05'; // items 3 and 7 share 5
    ties[6] = '\x05';
    ties[31] = '\xff'; // item 32 last
    QList<int> tieOrder { 1, 7, 3 };
    for (int item = 31; item >= 2; --item) {
        if (item != 3 && item != 7)
            tieOrder << item;
    }
    tieOrder << 32;
    QTest::newRow("ties-higher-number-first") << ties << tieOrder;
}

void TestItemEditor::battleOrder()
{
    QFETCH(QByteArray, positions);
    QFETCH(QList<int>, order);
    GameData original = randomGameData(61);
    original.replace(BattleOrderOffset, 32, positions);
    Page page;
    page.fill(original);
    QCOMPARE(page.battleOrder(), order);
    for (int i = 0; i < page.list->count(); ++i) {
        const QListWidgetItem *entry = page.list->item(i);
        QCOMPARE(entry->text(), Data::items.at(order.at(i)));
        // Without Qt::ItemIsDropEnabled an entry cannot be dropped onto another one, only between
        // entries, so a drag reorders and does not overwrite.
        QCOMPARE(entry->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    }
    QCOMPARE(page.data(), original);
}

void TestItemEditor::battleItemsNotOwnedAreGreyed()
{
    Page page;
    // An item is owned as soon as a slot has its id, even with quantity 0 as for item 32. The
    // empty slot and item 100 match nothing in the battle list.
    page.fill(inventory({ { 5, 1 }, { 0, 3 }, { 32, 0 }, { 100, 4 } }));
    for (int item = 1; item <= 32; ++item)
        QCOMPARE(page.greyed(item), item != 5 && item != 32);
}

void TestItemEditor::draggedBattleOrderIsSaved()
{
    GameData original = randomGameData(71);
    original.replace(BattleOrderOffset, 32, QByteArray(32, '\0'));
    Page page;
    page.fill(original);

    // What dropping does in the list: item 32 to the end, item 1 to the front.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 32));
    // After the first move the list reads 31 down to 1, then 32, which puts item 1 at row 30.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 30, QModelIndex(), 0));
    const QList<int> dragged = page.battleOrder();
    QCOMPARE(dragged.first(), 1);
    QCOMPARE(dragged.last(), 32);

    const GameData data = page.data();
    // The drag turns the equal zeros into a full ranking: the byte of item 1 becomes 0, that of
    // item 31 becomes 1, and that of item 32 becomes 31.
    for (int position = 0; position < 32; ++position)
        QCOMPARE(int(quint8(data.at(BattleOrderOffset + dragged.at(position) - 1))), position);
    QCOMPARE(withoutBattleOrder(data), withoutBattleOrder(original));

    page.fill(data);
    QCOMPARE(page.battleOrder(), dragged);
}

// Dragged away and back to the order shown: the stored positions, not a ranking, stay.
void TestItemEditor::orderDraggedBackKeepsItsBytes()
{
    GameData original = randomGameData(72);
    original.replace(BattleOrderOffset, 32, QByteArray(32, '\x07'));
    Page page;
    page.fill(original);
    const QList<int> shown = page.battleOrder();
    // Destination 5 is counted with the entry still in row 0, so it ends in row 4, from where the
    // second move takes it back.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 5));
    // Makes sure the first move did reach the session; otherwise the final comparison would prove
    // nothing.
    QVERIFY(page.data() != original);
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 4, QModelIndex(), 0));
    QCOMPARE(page.battleOrder(), shown);
    QCOMPARE(differingOffsets(page.data(), original), QList<int>());
}

void TestItemEditor::sortKeepsDraggedOrderAndRegreys()
{
    Page page;
    page.fill(inventory({ { 5, 1 } }));
    QVERIFY(page.greyed(7));
    // Equal positions list item 1 last, in row 31; the move brings it to the front and leaves 32
    // down to 2 behind it.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 31, QModelIndex(), 0));
    const QList<int> dragged = page.battleOrder();

    // Puts item 7 in slot 4 without touching the quantity, which stays 0. That is enough to own
    // it, so its battle entry must lose the grey at once.
    page.model->setData(page.model->index(4, 0), 7, SpinBoxDelegate::IdRole);
    QVERIFY(!page.greyed(7));
    page.editor.sortByType();
    QCOMPARE(page.battleOrder(), dragged);
    QVERIFY(!page.greyed(7));
    QVERIFY(!page.greyed(5));

    const GameData data = page.data();
    for (int position = 0; position < 32; ++position)
        QCOMPARE(int(quint8(data.at(BattleOrderOffset + dragged.at(position) - 1))), position);
    // Sorting moved item 7 from slot 4 to slot 1. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(storedSlots(data).mid(0, 2), (QList<Pair> { { 5, 1 }, { 7, 0 } }));
}

void TestItemEditor::sessionWritesShowAtOnce_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QList<int>>("battleFront");
    QTest::addColumn<bool>("item7Greyed");
    // The rows start from the save built in the test: slot 2 holds item 1 with quantity 3, and
    // item 7 is not owned. Its id byte is at SlotsOffset + 4 and its quantity at + 5.
    QTest::newRow("slot-2-item-7-owns-battle-item-7")
        << SlotsOffset + 4 << QByteArray(1, '\x07') << 2 << QStringLiteral("Objet 7") << QStringLiteral("3")
        << QList<int> { 32, 31 } << false;
    QTest::newRow("slot-2-quantity-200")
        << SlotsOffset + 5 << QByteArray(1, '\xc8') << 2 << QStringLiteral("Potion") << QStringLiteral("200")
        << QList<int> { 32, 31 } << true;
    // 0xe6 is 230 and the second byte sets the quantity to 0, so one write has to refresh both
    // cells of the row.
    QTest::newRow("both-bytes-of-slot-2-in-one-write")
        << SlotsOffset + 4 << QByteArray::fromHex("e600") << 2 << QStringLiteral("230") << QStringLiteral("0")
        << QList<int> { 32, 31 } << true;
    // Offset + 2 is the byte of item 3. Its position becomes 0 while the others stay at 1, so it
    // moves ahead of 32.
    QTest::newRow("battle-position-of-item-3-first")
        << BattleOrderOffset + 2 << QByteArray(1, '\0') << 2 << QStringLiteral("Potion")
        << QStringLiteral("3") << QList<int> { 3, 32 } << true;
}

// A write into the session at a byte the page shows, as the hexadecimal view makes it.
void TestItemEditor::sessionWritesShowAtOnce()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, quantity);
    QFETCH(QList<int>, battleFront);
    QFETCH(bool, item7Greyed);
    GameData data = inventory({ { 5, 1 }, { 0, 0 }, { 1, 3 } });
    // Position 1 everywhere, not 0, leaves room for a write of 0 to bring an item to the front.
    data.replace(BattleOrderOffset, 32, QByteArray(32, '\x01'));
    Page page;
    page.fill(data);
    QVERIFY(page.greyed(7));
    QVERIFY(page.session.write(GameBlock::GameData, offset, bytes));
    QCOMPARE(page.text(row, 0), name);
    QCOMPARE(page.text(row, 1), quantity);
    QCOMPARE(page.battleOrder().mid(0, 2), battleFront);
    QCOMPARE(page.greyed(7), item7Greyed);
    // Applies the same write to the expected block: the page must show the change without writing
    // anything of its own back.
    data.replace(offset, bytes.size(), bytes);
    QCOMPARE(page.data(), data);
}

QTEST_MAIN(TestItemEditor)
#include "tst_itemeditor.moc"
