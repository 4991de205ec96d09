/*
 * Tests the page for the item inventory and the battle item order of a save. The tests build a
 * save from random bytes or a short list of slots, open it through Page, act on the models,
 * buttons or delegate editors and compare the save's bytes. Editing cells, dragging and the "Tous
 * les objets" button change only the page until save(); the two sorts write the slots at once.
 * Bytes the user did not touch have to stay as they were, even where they hold unnamed items or
 * equal ranks.
 */
#include "Data.h"
#include "GameData.h"
#include "GameTables.h"
#include "ItemEditor.h"
#include "SpinBoxDelegate.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// 32 bytes, one per battle item: byte k holds the place of item k + 1 in the list, 0 being first.
// They end at 2804, where the slots begin.
constexpr int BattleOrderOffset = 2772;
// Each slot is two bytes, the item id and then the quantity, so slot 3 has its quantity at 2804 +
// 2 * 3 + 1 = 2811.
constexpr int SlotsOffset = 2804;
constexpr int SlotCount = 198;

// Item names chosen for the alphabetical order; every other item is "Objet <id>".
constexpr int ElixirId = 40;
constexpr int AntidoteId = 41;
constexpr int ZesteId = 42;

using Pair = QPair<int, int>; // item id, quantity

GameData randomGameData(quint32 seed)
{
    QRandomGenerator random(seed);
    GameData data(GameDataSize, '\0');
    for (char &byte : data)
        byte = char(random.bounded(256));
    return data;
}

// A save with every byte 0 except the first slots, given as (id, quantity) pairs.
GameData inventory(const QList<Pair> &entries)
{
    GameData data(GameDataSize, '\0');
    for (int i = 0; i < entries.size(); ++i) {
        data[SlotsOffset + 2 * i] = char(entries.at(i).first);
        data[SlotsOffset + 2 * i + 1] = char(entries.at(i).second);
    }
    return data;
}

QList<Pair> storedSlots(const GameData &data)
{
    QList<Pair> entries;
    // The quint8 casts matter where char is signed: id 230 would otherwise come out as -26.
    for (int i = 0; i < SlotCount; ++i)
        entries.append({ quint8(data.at(SlotsOffset + 2 * i)), quint8(data.at(SlotsOffset + 2 * i + 1)) });
    return entries;
}

// The full 198 slots: the given first ones, empty slots, then the given last ones.
QList<Pair> slotList(const QList<Pair> &first, const QList<Pair> &last)
{
    QList<Pair> result = first;
    while (result.size() < SlotCount - last.size())
        result.append({ 0, 0 });
    return result + last;
}

// The bytes outside the inventory slots.
GameData withoutSlots(GameData data)
{
    // The save is passed by value, so remove() shortens a copy and the caller's save stays whole.
    return data.remove(SlotsOffset, 2 * SlotCount);
}

GameData withoutBattleOrder(GameData data)
{
    return data.remove(BattleOrderOffset, 32);
}

// QIcon has no equality operator, so icons are compared as 16-pixel images; an empty variant gives
// a null QImage, which equals QImage().
QImage iconImage(const QVariant &decoration)
{
    return qvariant_cast<QIcon>(decoration).pixmap(16).toImage();
}

// The page with its two models under QAbstractItemModelTester from the first fill on.
struct Page
{
    ItemEditor editor;
    QTreeView *view = nullptr;
    QStandardItemModel *model = nullptr;
    QListWidget *list = nullptr;
    // Declared after editor and so destroyed before it, which keeps the testers from outliving the
    // models they watch.
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> listTester;

    // The first call fills the editor, looks up its widgets and attaches the testers. Later calls
    // return early and keep these pointers, so the editor has to reuse its view, list and models;
    // the testers then watch the refill itself.
    void fill(GameData *data)
    {
        editor.fill(data);
        if (view)
            return;
        view = editor.findChild<QTreeView *>();
        list = editor.findChild<QListWidget *>();
        QVERIFY(view && list);
        model = qobject_cast<QStandardItemModel *>(view->model());
        QVERIFY(model);
        const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
        modelTester = std::make_unique<QAbstractItemModelTester>(model, mode);
        listTester = std::make_unique<QAbstractItemModelTester>(list->model(), mode);
    }

    QString text(int row, int column) const { return model->index(row, column).data().toString(); }
    int id(int row) const { return model->index(row, 0).data(SpinBoxDelegate::IdRole).toInt(); }

    QList<int> battleOrder() const
    {
        QList<int> order;
        for (int i = 0; i < list->count(); ++i)
            order.append(list->item(i)->data(Qt::UserRole).toInt());
        return order;
    }

    // Searches by item number since dragging changes the rows; an item missing from the list also
    // gives false.
    bool greyed(int battleItem) const
    {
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
        const QModelIndex index = model->index(row, column);
        QAbstractItemDelegate *delegate = view->itemDelegate();
        // The delegate is called directly, without a shown view. Creating, setEditorData(), the
        // change and setModelData() follow the order a view uses, and the caller owns the widget
        // and deletes it.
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

class TestItemEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untouchedSaveKeepsEveryByte_data();
    void untouchedSaveKeepsEveryByte();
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
    void sortKeepsDraggedOrderAndRegreys();
};

void TestItemEditor::initTestCase()
{
    // The list index is the item id. Id 0 is the empty slot with an empty name, and the list ends
    // at 198, so 230 in later tests is an id without a name.
    Data::items.clear();
    Data::items << QString();
    for (int id = 1; id <= 198; ++id)
        Data::items << QStringLiteral("Objet %1").arg(id);
    Data::items[1] = QStringLiteral("Potion");
    Data::items[ElixirId] = QStringLiteral("Élixir");
    Data::items[AntidoteId] = QStringLiteral("Antidote");
    Data::items[ZesteId] = QStringLiteral("zeste");
}

void TestItemEditor::untouchedSaveKeepsEveryByte_data()
{
    QTest::addColumn<GameData>("data");
    for (quint32 seed : { 1u, 2u, 3u, 0x5eedu, 0xff08u })
        QTest::newRow(qPrintable(QStringLiteral("random-seed-%1").arg(seed))) << randomGameData(seed);
    QTest::newRow("all-zero") << GameData(GameDataSize, '\0');
    QTest::newRow("all-ff") << GameData(GameDataSize, '\xff');
}

void TestItemEditor::untouchedSaveKeepsEveryByte()
{
    QFETCH(GameData, data);
    const GameData original = data;
    Page page;
    page.fill(&data);
    // Nothing was moved, so save() must not renumber the ranks: for the all-zero save, writing
    // places 0 to 31 would change 31 of the 32 bytes.
    page.editor.save();
    QCOMPARE(data, original);
    page.fill(&data);
    page.editor.save();
    QCOMPARE(data, original);
}

void TestItemEditor::refillShowsTheNextSave()
{
    GameData first = randomGameData(11);
    GameData second = randomGameData(12);
    const GameData firstOriginal = first;
    const GameData secondOriginal = second;
    Page page;
    page.fill(&first);
    page.model->setData(page.model->index(0, 1), 77);
    // Destination 32 means behind the last row, as moveRow() takes the row in front of which the
    // moved one goes.
    page.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 32);
    page.fill(&second);
    QCOMPARE(page.text(0, 1), QString::number(quint8(second.at(SlotsOffset + 1))));
    // Both edits were made while first was open. They must neither reach it nor leave the page
    // believing that second was changed, or its ranks would be renumbered here.
    page.editor.save();
    QCOMPARE(second, secondOriginal);
    QCOMPARE(first, firstOriginal);
}

// An icon number of -1 means no icon. Id 230 has no name and shows its number, yet gets the same
// icon as 198.
void TestItemEditor::slotCells_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("iconNumber");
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
    GameData data = inventory({ { 1, 1 }, { id, quantity } });
    const GameData original = data;
    Page page;
    page.fill(&data);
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

    page.editor.save();
    QCOMPARE(data, original);
}

void TestItemEditor::quantityEditedTo255()
{
    GameData data = randomGameData(21);
    const GameData original = data;
    Page page;
    page.fill(&data);
    page.editCell<QSpinBox>(3, 1, [](QSpinBox *spin) {
        QCOMPARE(spin->maximum(), 255);
        spin->setValue(255);
    });
    page.editor.save();
    QCOMPARE(quint8(data.at(SlotsOffset + 2 * 3 + 1)), quint8(255));
    GameData expected = original;
    expected[SlotsOffset + 2 * 3 + 1] = char(255);
    QCOMPARE(data, expected);
}

void TestItemEditor::itemChosenInCombo()
{
    GameData data = inventory({ { 5, 3 } });
    Page page;
    page.fill(&data);
    page.editCell<QComboBox>(0, 0, [](QComboBox *combo) {
        // The combo's index is the item id, also for unnamed ones such as 230.
        QCOMPARE(combo->currentIndex(), 5);
        combo->setCurrentIndex(230);
    });
    QCOMPARE(page.text(0, 0), QStringLiteral("230"));
    page.editor.save();
    QCOMPARE(data, inventory({ { 230, 3 } }));
}

void TestItemEditor::allItemsGivesHundredOfEach()
{
    GameData data = randomGameData(31);
    const GameData original = data;
    Page page;
    page.fill(&data);
    page.click(QStringLiteral("Tous les objets"));
    QCOMPARE(data, original);
    QCOMPARE(page.text(0, 0), QStringLiteral("Potion"));
    QCOMPARE(page.text(0, 1), QStringLiteral("100"));
    QCOMPARE(page.text(197, 0), QStringLiteral("Objet 198"));
    QCOMPARE(page.id(197), 198);
    QVERIFY(!qvariant_cast<QIcon>(page.model->index(197, 0).data(Qt::DecorationRole)).isNull());

    page.editor.save();
    const QList<Pair> entries = storedSlots(data);
    // The 198 slots take ids 1 to 198 exactly, slot i getting id i + 1, so no old random slot
    // remains.
    for (int i = 0; i < SlotCount; ++i)
        QCOMPARE(entries.at(i), Pair(i + 1, 100));
    QCOMPARE(withoutSlots(data), withoutSlots(original));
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
    GameData data = randomGameData(seed);
    // A few empty slots among the random ones.
    for (int i : { 0, 50, 197 })
        data[SlotsOffset + 2 * i] = '\0';
    const GameData original = data;
    Page page;
    page.fill(&data);
    page.editor.sortByType();

    QList<Pair> before = storedSlots(original);
    QList<Pair> after = storedSlots(data);
    for (int i = 1; i < SlotCount; ++i) {
        // Empty slots have id 0 but belong at the end, so they count as 256, above the largest id
        // 255.
        const int previous = after.at(i - 1).first == 0 ? 256 : after.at(i - 1).first;
        const int current = after.at(i).first == 0 ? 256 : after.at(i).first;
        QVERIFY(previous <= current);
    }
    // With both lists sorted by id and quantity, equality means that no slot was lost, doubled or
    // given another quantity, empty ones included.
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
    // Among equal ids the later slot comes first: { 5, 7 } from slot 3 precedes { 5, 1 } from slot
    // 0. Likewise the all-zero slots 4 to 197 precede { 0, 9 } from slot 1, which ends up last.
    QTest::newRow("type-later-row-first-empty-quantity-9-last")
        << QStringLiteral("Type") << QList<Pair> { { 5, 1 }, { 0, 9 }, { 3, 2 }, { 5, 7 } }
        << slotList({ { 3, 2 }, { 5, 7 }, { 5, 1 } }, { { 0, 9 } });
    // The empty slots land between zeste and Élixir, so the accented name comes after them; { 0, 5
    // } from slot 1 is the last of the empty ones.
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
    GameData data = inventory(stored);
    data[100] = '\x42';
    const GameData original = data;
    Page page;
    page.fill(&data);
    page.click(button);

    // Written at once, before any save, and shown again.
    QCOMPARE(storedSlots(data), sorted);
    QCOMPARE(withoutSlots(data), withoutSlots(original));
    for (int row : { 0, SlotCount - 1 }) {
        QCOMPARE(page.id(row), sorted.at(row).first);
        QCOMPARE(page.text(row, 0), GameTables::itemName(sorted.at(row).first));
        QCOMPARE(page.text(row, 1), QString::number(sorted.at(row).second));
    }
    // A save() after a sort has nothing left to write; the ranks stay zero because no entry was
    // dragged.
    const GameData afterSort = data;
    page.editor.save();
    QCOMPARE(data, afterSort);
}

void TestItemEditor::battleOrder_data()
{
    QTest::addColumn<QByteArray>("positions");
    QTest::addColumn<QList<int>>("order");

    QList<int> downFrom32;
    for (int item = 32; item >= 1; --item)
        downFrom32 << item;
    // All ranks tie, and ties list the higher item number first, hence 32 down to 1.
    QTest::newRow("all-zero-lists-32-down-to-1") << QByteArray(32, '\0') << downFrom32;

    QByteArray reversed(32, '\0');
    for (int k = 0; k < 32; ++k)
        reversed[k] = char(31 - k);
    QTest::newRow("reversed-ranking") << reversed << downFrom32;

    QByteArray ranking(32, '\0');
    QList<int> byRank(32);
    QList<int> ranks(32);
    std::iota(ranks.begin(), ranks.end(), 0);
    std::shuffle(ranks.begin(), ranks.end(), QRandomGenerator(51));
    // byRank is the inverse of ranking: if item 7, at k = 6, draws rank 0, then byRank[0] is 7 and
    // the list starts with it.
    for (int k = 0; k < 32; ++k) {
        ranking[k] = char(ranks.at(k));
        byRank[ranks.at(k)] = k + 1;
    }
    QTest::newRow("shuffled-ranking") << ranking << byRank;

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
    // 0xff has to count as 255; read as a signed -1 it would put item 32 first.
    tieOrder << 32;
    QTest::newRow("ties-higher-number-first") << ties << tieOrder;
}

void TestItemEditor::battleOrder()
{
    QFETCH(QByteArray, positions);
    QFETCH(QList<int>, order);
    GameData data = randomGameData(61);
    data.replace(BattleOrderOffset, 32, positions);
    const GameData original = data;
    Page page;
    page.fill(&data);
    QCOMPARE(page.battleOrder(), order);
    for (int i = 0; i < page.list->count(); ++i) {
        const QListWidgetItem *entry = page.list->item(i);
        QCOMPARE(entry->text(), Data::items.at(order.at(i)));
        // Without Qt::ItemIsDropEnabled an entry cannot be dropped onto, so a drop goes between
        // entries and none is overwritten.
        QCOMPARE(entry->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    }
    page.editor.save();
    QCOMPARE(data, original);
}

void TestItemEditor::battleItemsNotOwnedAreGreyed()
{
    // A battle item is greyed when no slot has its id; the quantity plays no part, as item 32 with
    // quantity 0 shows. The empty slot and item 100 affect no entry, the list holding 1 to 32
    // only.
    GameData data = inventory({ { 5, 1 }, { 0, 3 }, { 32, 0 }, { 100, 4 } });
    Page page;
    page.fill(&data);
    for (int item = 1; item <= 32; ++item)
        QCOMPARE(page.greyed(item), item != 5 && item != 32);
}

void TestItemEditor::draggedBattleOrderIsSaved()
{
    GameData data = randomGameData(71);
    data.replace(BattleOrderOffset, 32, QByteArray(32, '\0'));
    const GameData original = data;
    Page page;
    page.fill(&data);

    // What dropping does in the list: item 32 to the end, item 1 to the front.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 32));
    // After the first move item 1 sits in row 30, one up from 31.
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 30, QModelIndex(), 0));
    const QList<int> dragged = page.battleOrder();
    QCOMPARE(dragged.first(), 1);
    QCOMPARE(dragged.last(), 32);

    page.editor.save();
    // Dragging makes save() write distinct ranks 0 to 31: item 1 gets 0, item 31 gets 1 and item
    // 32 gets 31. The old zeros, all tied, could not have kept this order.
    for (int position = 0; position < 32; ++position)
        QCOMPARE(int(quint8(data.at(BattleOrderOffset + dragged.at(position) - 1))), position);
    QCOMPARE(withoutBattleOrder(data), withoutBattleOrder(original));

    page.fill(&data);
    QCOMPARE(page.battleOrder(), dragged);
}

void TestItemEditor::sortKeepsDraggedOrderAndRegreys()
{
    GameData data = inventory({ { 5, 1 } });
    Page page;
    page.fill(&data);
    QVERIFY(page.greyed(7));
    QVERIFY(page.list->model()->moveRow(QModelIndex(), 31, QModelIndex(), 0));
    const QList<int> dragged = page.battleOrder();

    // Row 4 was an empty slot with quantity 0. Only the model is changed here, so sortByType()
    // must sort what the page shows, not what the save holds.
    page.model->setData(page.model->index(4, 0), 7, SpinBoxDelegate::IdRole);
    page.editor.sortByType();
    // The sort refreshes the greying without rebuilding the battle list from the stored ranks,
    // which would lose the unsaved drag.
    QCOMPARE(page.battleOrder(), dragged);
    QVERIFY(!page.greyed(7));
    QVERIFY(!page.greyed(5));

    page.editor.save();
    for (int position = 0; position < 32; ++position)
        QCOMPARE(int(quint8(data.at(BattleOrderOffset + dragged.at(position) - 1))), position);
    QCOMPARE(storedSlots(data).mid(0, 2), (QList<Pair> { { 5, 1 }, { 7, 0 } }));
}

QTEST_MAIN(TestItemEditor)
#include "tst_itemeditor.moc"
