/*
 * Checks two lookups of GameTables: cardLocations, which maps a location code to an entry or a
 * marker, and itemName, which gives the name for an item number. The card test compares chosen
 * codes and then scans the whole table, while the item test first fills the shared list
 * Data::items and then asks for one name.
 */
#include "Data.h"
#include "GameTables.h"
#include "records/TripleTriadRecord.h"

#include <QTest>

class TestGameTables : public QObject
{
    Q_OBJECT
private slots:
    void cardLocations_data();
    void cardLocations();
    void itemNames_data();
    void itemNames();
};

void TestGameTables::cardLocations_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("entry");
    QTest::newRow("0-used") << 0 << int(GameTables::CardLocationUsed);
    QTest::newRow("1") << 1 << 250;
    QTest::newRow("2-unknown") << 2 << 0;
    QTest::newRow("15") << 15 << 116;
    QTest::newRow("47") << 47 << 147;
    QTest::newRow("111") << 111 << 44;
    QTest::newRow("137") << 137 << 65;
    QTest::newRow("180") << 180 << 227;
    QTest::newRow("206") << 206 << 207;
    QTest::newRow("232") << 232 << 163;
    QTest::newRow("240-squall") << int(TripleTriadRecord::OwnerSquall) << int(GameTables::CardLocationSquall);
    QTest::newRow("254") << 254 << 208;
    QTest::newRow("255") << 255 << 1;
}

void TestGameTables::cardLocations()
{
    QFETCH(int, code);
    QFETCH(int, entry);
    QCOMPARE(int(GameTables::cardLocations[std::size_t(code)]), entry);
    // The scan does not depend on the row, so it also covers codes without a row: a value must be
    // one of the two markers or fit in a byte.
    for (qint16 value : GameTables::cardLocations)
        QVERIFY(value == GameTables::CardLocationUsed || value == GameTables::CardLocationSquall
            || (value >= 0 && value < 256));
}

void TestGameTables::itemNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty-slot-0") << 0 << QString();
    QTest::newRow("potion-1") << 1 << QStringLiteral("Potion");
    QTest::newRow("last-named-198") << 198 << QStringLiteral("Objet 198");
    // The list ends at 198, so this number has no entry and is shown as digits.
    QTest::newRow("first-unnamed-199-its-number") << 199 << QStringLiteral("199");
    QTest::newRow("255-its-number") << 255 << QStringLiteral("255");
    QTest::newRow("negative-its-number") << -1 << QStringLiteral("-1");
}

void TestGameTables::itemNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    // The list is shared and this runs once per row, so it is emptied first. The index must equal
    // the item number, with the empty slot at 0 and Potion at 1.
    Data::items.clear();
    Data::items << QString() << QStringLiteral("Potion");
    for (int named = 2; named < GameTables::NamedItemCount; ++named)
        Data::items << QStringLiteral("Objet %1").arg(named);
    QCOMPARE(GameTables::itemName(id), name);
}

QTEST_MAIN(TestGameTables)
#include "tst_gametables.moc"
