/*
 * Drives the delegate through the steps of a view: a cell is put in a model, an editor is created
 * and filled from it, and the result is committed back and read from the cell. The cell's kind
 * role chooses between a spin box and a list of items, card owners or magic, while its id role
 * holds the code behind the text. Name lists shared by the whole program are filled once with
 * predictable entries; model, delegate and parent widget are new for each test. Much of the
 * checking concerns values the editor cannot show, which a commit must leave as they were.
 */
#include "Data.h"
#include "GameTables.h"
#include "SpinBoxDelegate.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

#include <array>
#include <memory>

// One editable cell, edited through the delegate the way a tree view does it.
class TestSpinBoxDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void iconNumbers_data();
    void iconNumbers();
    void wholeCardOwnerTable();
    void spinRanges_data();
    void spinRanges();
    void spinCommitStoresNumber();
    void untouchedSpinKeepsCell_data();
    void untouchedSpinKeepsCell();
    void itemCombo_data();
    void itemCombo();
    void itemComboEntries();
    void ownerCombo_data();
    void ownerCombo();
    void magicCombo();
    void comboWithoutChoiceKeepsCell_data();
    void comboWithoutChoiceKeepsCell();
    void ownerTextOfCodesOutsideTheTable_data();
    void ownerTextOfCodesOutsideTheTable();

private:
    QStandardItem *makeCell(const QVariant &kind, const QString &text, const QVariant &id = QVariant());
    // Looked up afresh on each call, as row 0 exists only after makeCell().
    QModelIndex cellIndex() const { return model->index(0, 0); }
    QWidget *openEditor();
    void commit(QWidget *editor);

    // Passed to createEditor() as the parent; the tests do not delete the editors themselves.
    std::unique_ptr<QWidget> parentWidget;
    std::unique_ptr<QStandardItemModel> model;
    // Watches the model during the test and reports a breach of the item model rules as a test
    // failure.
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<SpinBoxDelegate> delegate;
};

namespace {

// The owner of each rare card code, sixteen codes a row, written out on its own so that
// a change to any entry of the program's table shows: -1 is "Utilisée", -2 "Squall" (the
// player's own deck), any other value a location number, 0 being "???".
constexpr std::array<qint16, 256> cardOwners = {
    -1, 250, 0, 0, 0, 0, 0, 0, 0, 0, 111, 111, 111, 125, 111, 116, // 0-15
    114, 125, 128, 132, 132, 132, 129, 129, 129, 149, 0, 0, 220, 219, 74, 69, // 16-31
    69, 65, 65, 71, 70, 80, 80, 70, 135, 135, 69, 67, 0, 67, 0, 147, // 32-47
    170, 0, 64, 64, 64, 64, 85, 83, 86, 86, 87, 87, 87, 195, 190, 194, // 48-63
    192, 193, 193, 190, 195, 96, 93, 96, 93, 93, 93, 101, 104, 105, 101, 101, // 64-79
    101, 101, 101, 101, 129, 205, 205, 205, 183, 138, 138, 141, 139, 143, 142, 138, // 80-95
    138, 147, 150, 153, 150, 201, 201, 202, 202, 202, 197, 199, 197, 197, 164, 44, // 96-111
    165, 44, 44, 160, 44, 44, 44, 44, 156, 148, 0, 0, 0, 0, 0, 0, // 112-127
    0, 0, 70, 70, 69, 70, 69, 70, 69, 65, 74, 80, 0, 0, 0, 0, // 128-143
    0, 0, 0, 0, 0, 0, 81, 192, 194, 138, 87, 0, 0, 0, 0, 0, // 144-159
    107, 101, 101, 102, 101, 97, 94, 93, 93, 95, 0, 0, 0, 0, 0, 0, // 160-175
    0, 0, 0, 0, 227, 44, 0, 0, 0, 0, 0, 0, 0, 0, 44, 44, // 176-191
    44, 44, 44, 44, 44, 44, 44, 44, 250, 103, 73, 70, 227, 149, 207, 0, // 192-207
    96, 0, 0, 74, 0, 74, 0, 86, 0, 220, 250, 0, 250, 0, 164, 250, // 208-223
    225, 190, 80, 250, 88, 127, 183, 74, 163, 0, 0, 0, 0, 0, 0, 0, // 224-239
    -2, 0, 184, 1, 0, 0, 193, 1, 0, 0, 200, 1, 0, 0, 208, 1, // 240-255
};

// The text of the owner combo's row for an entry of that table.
QString ownerText(qint16 owner)
{
    if (owner == -1)
        return QStringLiteral("Utilisée");
    if (owner == -2)
        return QStringLiteral("Squall");
    return Data::locations.at(owner);
}

QImage iconImage(const QVariant &decoration)
{
    // QIcon has no equality operator, so icons are compared as rendered 16-pixel images. A
    // decoration that is not set gives a null icon and from that a null image, which equals
    // QImage().
    return qvariant_cast<QIcon>(decoration).pixmap(16).toImage();
}

QImage objetImage(int number)
{
    return QIcon(QStringLiteral(":/images/icons/objet%1.png").arg(number)).pixmap(16).toImage();
}

} // namespace

void TestSpinBoxDelegate::initTestCase()
{
    // The position in each list is the id, and the lists are global, so they are cleared before
    // filling. Items get 199 entries, 0 to 198, with an empty name for 0; id 199 is therefore the
    // first without a name.
    Data::items.clear();
    Data::items << QString();
    for (int id = 1; id <= 198; ++id)
        Data::items << QStringLiteral("Objet %1").arg(id);
    Data::items[1] = QStringLiteral("Potion");

    // All 256 positions are filled, so any location number that fits a byte can be looked up.
    Data::locations.clear();
    Data::locations << QStringLiteral("???");
    for (int id = 1; id <= 255; ++id)
        Data::locations << QStringLiteral("Lieu %1").arg(id);

    // Entries 0 to 56 make 57, so 57 is the first magic id with no entry.
    Data::magic.clear();
    Data::magic << QStringLiteral("-");
    for (int id = 1; id <= 56; ++id)
        Data::magic << QStringLiteral("Magie %1").arg(id);
}

void TestSpinBoxDelegate::init()
{
    parentWidget = std::make_unique<QWidget>();
    model = std::make_unique<QStandardItemModel>();
    // Attached while the model is still empty, so the insertion of the cell is checked as well.
    tester = std::make_unique<QAbstractItemModelTester>(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    delegate = std::make_unique<SpinBoxDelegate>();
}

void TestSpinBoxDelegate::cleanup()
{
    delegate.reset();
    // The tester goes before the model it observes.
    tester.reset();
    model.reset();
    parentWidget.reset();
}

QStandardItem *TestSpinBoxDelegate::makeCell(const QVariant &kind, const QString &text, const QVariant &id)
{
    // An invalid kind or id leaves its role unset, which is how tests get a cell with no kind or
    // no id. The model takes ownership of the item. Call this once per test: a second cell would
    // land in row 1, while openEditor() and commit() work on row 0.
    auto *item = new QStandardItem(text);
    if (kind.isValid())
        item->setData(kind, SpinBoxDelegate::EditorKindRole);
    if (id.isValid())
        item->setData(id, SpinBoxDelegate::IdRole);
    model->appendRow(item);
    return item;
}

QWidget *TestSpinBoxDelegate::openEditor()
{
    // Creating and filling are separate steps, as in a view; the editor is not ready for the
    // checks until setEditorData() has run.
    QWidget *editor = delegate->createEditor(parentWidget.get(), QStyleOptionViewItem(), cellIndex());
    delegate->setEditorData(editor, cellIndex());
    return editor;
}

void TestSpinBoxDelegate::commit(QWidget *editor)
{
    delegate->setModelData(editor, model.get(), cellIndex());
}

void TestSpinBoxDelegate::iconNumbers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("number");
    // The rows sit at both ends of the id ranges that share a number. The numbers do not rise with
    // the id: class 1, for example, covers 18 to 21, 30 to 32 and 165 to 168.
    QTest::newRow("empty-slot") << 0 << 6;
    QTest::newRow("potion") << 1 << 0;
    QTest::newRow("last-of-first-class") << 17 << 0;
    QTest::newRow("18-starts-class-1") << 18 << 1;
    QTest::newRow("21-ends-class-1") << 21 << 1;
    QTest::newRow("22-starts-class-2") << 22 << 2;
    QTest::newRow("29-ends-class-2") << 29 << 2;
    QTest::newRow("30-class-1-again") << 30 << 1;
    QTest::newRow("32-class-1") << 32 << 1;
    QTest::newRow("33-class-5") << 33 << 5;
    QTest::newRow("35-class-5") << 35 << 5;
    QTest::newRow("36-class-4") << 36 << 4;
    QTest::newRow("100-class-4") << 100 << 4;
    QTest::newRow("101-class-3") << 101 << 3;
    QTest::newRow("108-class-3") << 108 << 3;
    QTest::newRow("109-class-2") << 109 << 2;
    QTest::newRow("164-class-2") << 164 << 2;
    QTest::newRow("165-class-1") << 165 << 1;
    QTest::newRow("168-class-1") << 168 << 1;
    QTest::newRow("169-class-2") << 169 << 2;
    QTest::newRow("176-class-2") << 176 << 2;
    QTest::newRow("177-class-6") << 177 << 6;
    QTest::newRow("198-class-6") << 198 << 6;
    QTest::newRow("255-class-6") << 255 << 6;
}

void TestSpinBoxDelegate::iconNumbers()
{
    QFETCH(int, id);
    QFETCH(int, number);
    QCOMPARE(GameTables::itemIconNumber(id), number);
    // Id 0 has a class number, 6, but no icon, so the number alone does not tell whether an icon
    // is to be shown.
    QCOMPARE(itemIcon(id).isNull(), id == 0);
    QCOMPARE(iconImage(itemIcon(id)), id == 0 ? QImage() : objetImage(number));
}

void TestSpinBoxDelegate::wholeCardOwnerTable()
{
    makeCell(SpinBoxDelegate::CardOwnerKind, QStringLiteral("old"), 0);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 256);
    // Differences are collected rather than checked one by one, so that one run lists all the
    // wrong codes.
    QStringList wrong;
    for (int code = 0; code < 256; ++code) {
        const qint16 owner = cardOwners.at(std::size_t(code));
        const qint16 entry = GameTables::cardLocations.at(std::size_t(code));
        // Two things are compared for each code: the program's table entry and the text the combo
        // shows for it. The combo's row is the code itself, so row 240 must read "Squall".
        if (entry != owner || combo->itemText(code) != ownerText(owner))
            wrong.append(
                QStringLiteral("code %1: %2 \"%3\"").arg(code).arg(entry).arg(combo->itemText(code)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestSpinBoxDelegate::spinRanges_data()
{
    QTest::addColumn<QVariant>("kind");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("maximum");
    // The kinds are written as bare numbers, so a change in their numbering shows here. A missing
    // kind and an unlisted one both get the range 0 to 255.
    QTest::newRow("kind-3-accepts-127") << QVariant(3) << 127 << true << 127;
    QTest::newRow("kind-3-refuses-128") << QVariant(3) << 128 << false << 127;
    QTest::newRow("kind-0-accepts-255") << QVariant(0) << 255 << true << 255;
    QTest::newRow("kind-0-refuses-256") << QVariant(0) << 256 << false << 255;
    QTest::newRow("no-kind-accepts-255") << QVariant() << 255 << true << 255;
    QTest::newRow("no-kind-refuses-256") << QVariant() << 256 << false << 255;
    QTest::newRow("unlisted-kind-9-accepts-255") << QVariant(9) << 255 << true << 255;
}

// The number is typed into the spin box and committed, as a user would do it.
void TestSpinBoxDelegate::spinRanges()
{
    QFETCH(QVariant, kind);
    QFETCH(int, typed);
    QFETCH(bool, accepted);
    QFETCH(int, maximum);
    makeCell(kind, QStringLiteral("4"));
    auto *spin = qobject_cast<QSpinBox *>(openEditor());
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), 4);
    // Without the selection the typed digits would be added to the 4 already there.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(typed));
    commit(spin);
    // With a maximum of 127, a QSpinBox takes the 1 and the 2 of 128 but refuses the 8, so the
    // cell ends up with another number. The test requires just that it is not the typed one and,
    // below, that it is within range.
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toInt() == typed, accepted);
    QVERIFY(cellIndex().data(Qt::DisplayRole).toInt() <= maximum);
}

void TestSpinBoxDelegate::spinCommitStoresNumber()
{
    makeCell(SpinBoxDelegate::CardCountKind, QStringLiteral("5"));
    auto *spin = qobject_cast<QSpinBox *>(openEditor());
    QVERIFY(spin);
    spin->setValue(127);
    commit(spin);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), QStringLiteral("127"));
}

void TestSpinBoxDelegate::untouchedSpinKeepsCell_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    // The spin box for card counts ends at 127 and cannot show 200, nor can a spin box show "x1".
    // Opening and closing the editor must not replace such text by what the box shows instead.
    QTest::newRow("card-count-200-beyond-range")
        << int(SpinBoxDelegate::CardCountKind) << QStringLiteral("200");
    QTest::newRow("quantity-not-a-number") << int(SpinBoxDelegate::QuantityKind) << QStringLiteral("x1");
    QTest::newRow("quantity-in-range") << int(SpinBoxDelegate::QuantityKind) << QStringLiteral("42");
}

void TestSpinBoxDelegate::untouchedSpinKeepsCell()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    makeCell(kind, stored);
    QWidget *editor = openEditor();
    // No value was set in between, so this commit has to leave the text alone.
    commit(editor);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), stored);
}

void TestSpinBoxDelegate::itemCombo_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("iconNumber");
    // An icon number of -1 stands for no icon at all.
    QTest::newRow("empty-slot-0") << 0 << QString() << -1;
    QTest::newRow("potion-1") << 1 << QStringLiteral("Potion") << 0;
    QTest::newRow("first-unnamed-199") << 199 << QStringLiteral("199") << 6;
    QTest::newRow("unnamed-230") << 230 << QStringLiteral("230") << 6;
}

void TestSpinBoxDelegate::itemCombo()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(int, iconNumber);
    // The cell starts on another item, so the commit has something to change.
    QStandardItem *cell = makeCell(SpinBoxDelegate::ItemKind, QStringLiteral("Objet 50"), 50);
    // Text and icon stay those of item 50 while the id is switched to the one under test. The
    // commit must bring both into line with the id, and for id 0 that includes taking the icon
    // away.
    cell->setData(itemIcon(50), Qt::DecorationRole);
    cell->setData(id, SpinBoxDelegate::IdRole);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 256);
    QCOMPARE(combo->currentIndex(), id);
    QCOMPARE(combo->currentText(), text);
    QCOMPARE(combo->font().pointSize(), 8);

    // The combo was not touched, yet this commit must write: a valid row counts as a choice,
    // unlike an untouched spin box.
    commit(combo);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), text);
    QCOMPARE(cellIndex().data(SpinBoxDelegate::IdRole).toInt(), id);
    const QVariant decoration = cellIndex().data(Qt::DecorationRole);
    QCOMPARE(qvariant_cast<QIcon>(decoration).isNull(), iconNumber < 0);
    QCOMPARE(iconImage(decoration), iconNumber < 0 ? QImage() : objetImage(iconNumber));
}

void TestSpinBoxDelegate::itemComboEntries()
{
    makeCell(SpinBoxDelegate::ItemKind, QString(), 0);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    for (int row = 0; row < combo->count(); ++row) {
        // Rows past the named items show their own number, so each byte value has a row.
        const QString expected = row < 199 ? Data::items.at(row) : QString::number(row);
        QCOMPARE(combo->itemText(row), expected);
        // Row 0 and the rows from 199 carry no icon in the list. The cell differs: itemCombo()
        // expects icon 6 once 199 has been committed.
        const bool named = row > 0 && row < 199;
        QCOMPARE(combo->itemIcon(row).isNull(), !named);
        QCOMPARE(
            iconImage(combo->itemIcon(row)), named ? objetImage(GameTables::itemIconNumber(row)) : QImage());
    }
}

void TestSpinBoxDelegate::ownerCombo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0-used") << 0 << QStringLiteral("Utilisée");
    // Code and location are different numbers: code 1 has the table entry 250 and shows "Lieu
    // 250", while code 255 has entry 1 and shows "Lieu 1".
    QTest::newRow("1-location-250") << 1 << QStringLiteral("Lieu 250");
    QTest::newRow("2-unknown") << 2 << QStringLiteral("???");
    QTest::newRow("240-squall") << 240 << QStringLiteral("Squall");
    QTest::newRow("255-location-1") << 255 << QStringLiteral("Lieu 1");
}

void TestSpinBoxDelegate::ownerCombo()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    makeCell(SpinBoxDelegate::CardOwnerKind, QStringLiteral("old"), code);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 256);
    QCOMPARE(combo->currentIndex(), code);
    QCOMPARE(combo->currentText(), text);
    QCOMPARE(combo->font().pointSize(), 8);
    commit(combo);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), text);
    QCOMPARE(cellIndex().data(SpinBoxDelegate::IdRole).toInt(), code);
    // Committing an owner must not give the cell an icon, as committing an item does.
    QVERIFY(!cellIndex().data(Qt::DecorationRole).isValid());
}

void TestSpinBoxDelegate::magicCombo()
{
    makeCell(SpinBoxDelegate::MagicKind, QStringLiteral("Magie 3"), 3);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    // Unlike the item and owner lists, this one is not filled up to 256 rows; 56 is its last.
    QCOMPARE(combo->count(), Data::magic.size());
    QCOMPARE(combo->currentIndex(), 3);
    combo->setCurrentIndex(56);
    commit(combo);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), QStringLiteral("Magie 56"));
    QCOMPARE(cellIndex().data(SpinBoxDelegate::IdRole).toInt(), 56);
}

void TestSpinBoxDelegate::comboWithoutChoiceKeepsCell_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("id");
    // Ids with no row of their own: just past the list, far past it, missing, and negative.
    QTest::newRow("magic-57-beyond-list") << int(SpinBoxDelegate::MagicKind) << QVariant(57);
    QTest::newRow("magic-255-beyond-list") << int(SpinBoxDelegate::MagicKind) << QVariant(255);
    QTest::newRow("item-without-id") << int(SpinBoxDelegate::ItemKind) << QVariant();
    QTest::newRow("owner-negative-id") << int(SpinBoxDelegate::CardOwnerKind) << QVariant(-3);
}

void TestSpinBoxDelegate::comboWithoutChoiceKeepsCell()
{
    QFETCH(int, kind);
    QFETCH(QVariant, id);
    makeCell(kind, QStringLiteral("stored"), id);
    auto *combo = qobject_cast<QComboBox *>(openEditor());
    QVERIFY(combo);
    // With no matching row the combo must show no selection. Falling back to row 0 would make the
    // commit overwrite the stored id with 0.
    QCOMPARE(combo->currentIndex(), -1);
    commit(combo);
    QCOMPARE(cellIndex().data(Qt::DisplayRole).toString(), QStringLiteral("stored"));
    // Compared as variants, so a cell that had no id must still have none, not an id of 0.
    QCOMPARE(cellIndex().data(SpinBoxDelegate::IdRole), id);
    QVERIFY(!cellIndex().data(Qt::DecorationRole).isValid());
}

void TestSpinBoxDelegate::ownerTextOfCodesOutsideTheTable_data()
{
    QTest::addColumn<int>("code");
    // The nearest numbers on either side of the valid codes 0 to 255.
    QTest::newRow("negative") << -1;
    QTest::newRow("256") << 256;
}

// No byte holds such a code; the text is the unknown place instead of a read past the table.
void TestSpinBoxDelegate::ownerTextOfCodesOutsideTheTable()
{
    QFETCH(int, code);
    QCOMPARE(SpinBoxDelegate::cardOwnerText(code), QStringLiteral("???"));
}

QTEST_MAIN(TestSpinBoxDelegate)
#include "tst_spinboxdelegate.moc"
