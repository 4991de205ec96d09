/*
 * Drives a DiversEditor page through its child widgets and checks which bytes of an EditSession
 * change as a result. A test prepares the expected block in data, and fill() loads it into the
 * session and points the page at it. The test then edits a widget or writes raw bytes, and
 * compares session and widgets with data or with worked-out values. Reading must be free of side
 * effects, so many tests demand that nothing differs after filling. Offsets written out as numbers
 * are checked against the MiscRecord fields the page works with.
 */
#include "Bytes.h"
#include "Data.h"
#include "DiversEditor.h"
#include "EditSession.h"
#include "FieldFormatting.h"
#include "PageTestData.h"
#include "ShownValues.h"

#include "records/MiscRecord.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

// One fixture for the whole page. QTest calls init() before each test function and before each of
// its data rows, so a test starts with a new session, a new page and an all-zero block, and no row
// sees the edits of another.
class TestDiversEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void oneEditWritesOnlyItsField_data();
    void oneEditWritesOnlyItsField();
    void sessionWritesShowAtOnce_data();
    void sessionWritesShowAtOnce();
    void storedExperienceIsShownUnchanged_data();
    void storedExperienceIsShownUnchanged();
    void levelAndExperienceFollowEachOther();
    void typedExperienceAboveLastLevel();
    void gameTimeShown_data();
    void gameTimeShown();
    void gameTimeSaved_data();
    void gameTimeSaved();
    void frameRateChangeShowsTheSessionTime();
    void partyEntries_data();
    void partyEntries();
    void partyChoiceSaved();
    void onlyMinotaurDiploma();
    void selectAllTutorial();
    void dreamBitKeepsTheOthers();
    void largestMoneyKept();
    void typedMoneyReachesTheSession();
    void unknownGroupFollowsMode();
    void modelsStayConsistent();

private:
    // Finds a widget of the page by its object name, so the names used in these tests must match
    // the ones the page gives its widgets.
    template <typename T> T *child(const char *name)
    {
        return findPageChild<T>(page.get(), QLatin1String(name));
    }
    // Loads data into the session and fills the page from it.
    void fill(quint32 frameRate = 60);
    // Changes data alone; the page shows the time after the next fill().
    void setTime(quint32 time);

    std::unique_ptr<DiversEditor> page;
    std::unique_ptr<EditSession> session;
    // The block a test expects or is about to load. Page edits go to the session and not here, so
    // after an edit the difference between session->gameData() and data is exactly what the page
    // wrote.
    GameData data;
};

namespace {
// Byte offsets inside the game data block. They are spelled out instead of taken from MiscRecord,
// so the tests tie the record's fields to fixed places: a value put at SeedExp has to come back
// through MiscRecord::seedExp().
constexpr int MenuParty = 2724;
constexpr int Money = 2748;
constexpr int GameTime = 3200;
constexpr int DreamFlags = 3282;
constexpr int Tutorial = 3283;
constexpr int ScreenParty = 3304;
constexpr int SeedExp = 3360;
} // namespace

// Runs once, before init() builds the first page. A name's position is the byte value that stands
// for it: Squall is 0, Quistis is 3 and Ward is 10, which the party tests below depend on.
void TestDiversEditor::initTestCase()
{
    Data::names = { QStringLiteral("Squall"), QStringLiteral("Zell"), QStringLiteral("Irvine"),
        QStringLiteral("Quistis"), QStringLiteral("Linoa"), QStringLiteral("Selphie"),
        QStringLiteral("Seifer"), QStringLiteral("Edea"), QStringLiteral("Laguna"), QStringLiteral("Kiros"),
        QStringLiteral("Ward") };
}

void TestDiversEditor::init()
{
    session = std::make_unique<EditSession>();
    page = std::make_unique<DiversEditor>();
    data = GameData(GameDataSize, '\0');
}

void TestDiversEditor::fill(quint32 frameRate)
{
    session->load(SavePreview(), data);
    page->fill(session.get(), frameRate);
}

void TestDiversEditor::setTime(quint32 time)
{
    Bytes::setU32(data, GameTime, time);
}

// Twelve rows: six seeds, each opened at 60 and at 50 frames a second.
void TestDiversEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<quint32>("frameRate");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("random-%u-at-60", seed) << seed << 60u;
        QTest::addRow("random-%u-at-50", seed) << seed << 50u;
    }
}

// Filling, loading other bytes, a mode or frame-rate change: nothing is written.
void TestDiversEditor::untouchedRoundTrip()
{
    // The seed offsets of 1000, 2000 and 3000 give the two saves and their previews different
    // seeds, so a widget value left from the first save and written into the second would show up
    // as a differing byte.
    QFETCH(quint32, seed);
    QFETCH(quint32, frameRate);
    // A first save fills the page, then the save under test is loaded into the same session.
    session->load(randomPreview(seed + 2000), randomGameData(seed + 1000));
    page->fill(session.get(), frameRate);
    data = randomGameData(seed);
    const SavePreview preview = randomPreview(seed + 3000);
    // Attached before the second load, so neither that load nor the refill, mode change or
    // frame-rate change after it may emit changed.
    QSignalSpy changed(session.get(), &EditSession::changed);
    session->load(preview, data);
    page->fill(session.get(), frameRate);
    page->updateMode(seed % 2 == 0);
    // Switches to the other rate: 110 - 60 is 50 and 110 - 50 is 60.
    page->setFrameRate(110 - frameRate);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
    QCOMPARE(session->preview(), preview);
}

// A row names a widget and the field its edit may touch. Several widgets share a field: minutes,
// seconds and frames are three views of playTime, and seedLevel is derived from seedExp. The entry
// column matters for the tutorial list, where it picks the row to change.
void TestDiversEditor::oneEditWritesOnlyItsField_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("entry");
    QTest::addColumn<ByteField>("field");
    QTest::newRow("menu-party") << QByteArray("menuParty1") << 0 << ByteField(MiscRecord::party(1));
    QTest::newRow("screen-party") << QByteArray("screenParty2") << 0 << ByteField(MiscRecord::screenParty(2));
    QTest::newRow("dream-bit") << QByteArray("dream") << 0 << ByteField(MiscRecord::sharedFlags());
    QTest::newRow("money") << QByteArray("money") << 0 << ByteField(MiscRecord::gil());
    QTest::newRow("minutes") << QByteArray("minutes") << 0 << ByteField(MiscRecord::playTime());
    QTest::newRow("seconds") << QByteArray("seconds") << 0 << ByteField(MiscRecord::playTime());
    QTest::newRow("frames") << QByteArray("frames") << 0 << ByteField(MiscRecord::playTime());
    QTest::newRow("seed-level") << QByteArray("seedLevel") << 0 << ByteField(MiscRecord::seedExp());
    QTest::newRow("seed-exp") << QByteArray("seedExp") << 0 << ByteField(MiscRecord::seedExp());
    QTest::newRow("seed-test") << QByteArray("seedTest") << 0 << ByteField(MiscRecord::seedTestLevel());
    QTest::newRow("steps") << QByteArray("steps") << 0 << ByteField(MiscRecord::steps());
    QTest::newRow("battles-won") << QByteArray("battlesWon") << 0 << ByteField(MiscRecord::battlesWon());
    QTest::newRow("battles-fled") << QByteArray("battlesFled") << 0 << ByteField(MiscRecord::battlesFled());
    QTest::newRow("countdown") << QByteArray("countdown") << 0 << ByteField(MiscRecord::countdown());
    QTest::newRow("unknown-1") << QByteArray("unknown1") << 0 << ByteField(MiscRecord::unknown1());
    QTest::newRow("unknown-2") << QByteArray("unknown2") << 0 << ByteField(MiscRecord::unknown2());
    QTest::newRow("unknown-3") << QByteArray("unknown3") << 0 << ByteField(MiscRecord::unknown3());
    QTest::newRow("unknown-4") << QByteArray("unknown4") << 0 << ByteField(MiscRecord::unknown4());
    QTest::newRow("tutorial-entry-9") << QByteArray("tutorial") << 9 << MiscRecord::tutorialEntry(9).byte;
    QTest::newRow("tutorial-entry-127")
        << QByteArray("tutorial") << 127 << MiscRecord::tutorialEntry(127).byte;
}

void TestDiversEditor::oneEditWritesOnlyItsField()
{
    QFETCH(QByteArray, widget);
    QFETCH(int, entry);
    QFETCH(ByteField, field);
    for (quint32 seed = 11; seed <= 14; ++seed) {
        data = randomGameData(seed);
        fill();
        changeAsUser(child<QWidget>(widget.constData()), entry);
        // An edit has to change something, and each changed offset has to lie inside the field.
        // The first check keeps the loop below from passing on an empty list when the widget is
        // not connected.
        const QList<int> differing = differingOffsets(session->gameData(), data);
        QVERIFY2(!differing.isEmpty(), qPrintable(QString::number(seed)));
        for (int offset : differing)
            QVERIFY2(field.contains({ field.block, offset, 1 }), qPrintable(QString::number(offset)));
    }
}

// Values are little-endian, and several rows write one byte of a wider field to prove that a
// partial write refreshes the widget. 0x01 in the second byte of the money gives 256, and 0x01 in
// the fourth byte of the steps gives 16777216. The type inside the QVariant follows the widget:
// double for the QDoubleSpinBox fields, int for spin boxes and party combos, bool for the check
// box.
void TestDiversEditor::sessionWritesShowAtOnce_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("menu-party") << MenuParty + 1 << QByteArray("\x05") << QByteArray("menuParty1")
                                << QVariant(5);
    QTest::newRow("screen-party") << ScreenParty + 2 << QByteArray("\xff") << QByteArray("screenParty2")
                                  << QVariant(255);
    QTest::newRow("dream") << DreamFlags << QByteArray("\x01") << QByteArray("dream") << QVariant(true);
    QTest::newRow("money-second-byte")
        << Money + 1 << QByteArray("\x01") << QByteArray("money") << QVariant(256.0);
    // 4023 frames at 60 a second: 1 minute, 7 seconds and 3 frames.
    const QByteArray time = QByteArray::fromHex("b70f");
    QTest::newRow("time-minutes") << GameTime << time << QByteArray("minutes") << QVariant(1);
    QTest::newRow("time-seconds") << GameTime << time << QByteArray("seconds") << QVariant(7);
    QTest::newRow("time-frames") << GameTime << time << QByteArray("frames") << QVariant(3);
    // Bytes 20 03 read as 0x0320, which is 800, and 800 / 100 gives level 8.
    QTest::newRow("seed-exp") << SeedExp << QByteArray::fromHex("2003") << QByteArray("seedExp")
                              << QVariant(800);
    QTest::newRow("seed-level") << SeedExp << QByteArray::fromHex("2003") << QByteArray("seedLevel")
                                << QVariant(8);
    QTest::newRow("seed-test") << 3299 << QByteArray("\x07") << QByteArray("seedTest") << QVariant(7);
    QTest::newRow("steps-last-byte") << 3351 << QByteArray("\x01") << QByteArray("steps")
                                     << QVariant(16777216.0);
    QTest::newRow("battles-won") << 3212 << QByteArray("\x2a") << QByteArray("battlesWon") << QVariant(42.0);
    QTest::newRow("battles-fled") << 3218 << QByteArray::fromHex("0001") << QByteArray("battlesFled")
                                  << QVariant(256);
    QTest::newRow("countdown") << 3204 << QByteArray("\x09") << QByteArray("countdown") << QVariant(9.0);
    QTest::newRow("unknown-1") << 2728 << QByteArray("\x03") << QByteArray("unknown1") << QVariant(3.0);
    QTest::newRow("unknown-2") << 2744 << QByteArray("\x04") << QByteArray("unknown2") << QVariant(4);
    QTest::newRow("unknown-3") << 2747 << QByteArray("\x01") << QByteArray("unknown3") << QVariant(256);
    QTest::newRow("unknown-4") << 2752 << QByteArray("\x06") << QByteArray("unknown4") << QVariant(6.0);
    // Entry 127 is bit 7 of byte 15, as 15 * 8 + 7 = 127, so 0x80 in the last byte checks that
    // entry and leaves the other 127 clear.
    QByteArray tutorial(16, '\0');
    tutorial[15] = char(0x80);
    QTest::newRow("tutorial-last-entry")
        << Tutorial + 15 << QByteArray("\x80") << QByteArray("tutorial") << QVariant(tutorial);
}

// As the hexadecimal view writes, a raw write into the session: the field shows it at once,
// and nothing more is written.
void TestDiversEditor::sessionWritesShowAtOnce()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, widget);
    QFETCH(QVariant, shown);
    fill();
    // The blank save must not already show the expected value, or the compare after the write
    // would prove nothing.
    QVERIFY(shownValue(child<QWidget>(widget.constData())) != shown);
    QSignalSpy changed(session.get(), &EditSession::changed);
    QVERIFY(session->write(GameBlock::GameData, offset, bytes));
    QCOMPARE(shownValue(child<QWidget>(widget.constData())), shown);
    // The single signal belongs to the raw write itself. A second one would mean that showing the
    // value had written it back.
    QCOMPARE(changed.count(), 1);
    data.replace(offset, bytes.size(), bytes);
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
}

// The level is the experience divided by 100 and stops at 31: 1234 gives 12, 3199 gives 31, and
// 5000 and 65535 give 31 as well although the division yields more.
void TestDiversEditor::storedExperienceIsShownUnchanged_data()
{
    QTest::addColumn<int>("experience");
    QTest::addColumn<int>("level");
    QTest::newRow("1234-level-12") << 1234 << 12;
    QTest::newRow("3199-level-31") << 3199 << 31;
    QTest::newRow("5000-above-last-level") << 5000 << 31;
    QTest::newRow("65535-largest") << 65535 << 31;
}

void TestDiversEditor::storedExperienceIsShownUnchanged()
{
    QFETCH(int, experience);
    QFETCH(int, level);
    // The level box shows 3 from an earlier save when the save under test is opened.
    Bytes::setU16(data, SeedExp, 300);
    fill();

    // Opening this save moves the level box away from 3. If that move were treated as a user's
    // edit, 1234 would be replaced by 1200, the first experience of level 12.
    Bytes::setU16(data, SeedExp, quint16(experience));
    fill();
    QCOMPARE(child<QSpinBox>("seedExp")->value(), experience);
    QCOMPARE(child<QSpinBox>("seedLevel")->value(), level);
    QCOMPARE(int(session->u16(MiscRecord::seedExp())), experience);
}

// A chosen level sets the first experience of that level, so 5 gives 500 and 12 gives 1200. A
// chosen experience moves the level but keeps its own value: 1250 stays within level 12, and 870
// gives level 8 without being rounded down to 800.
void TestDiversEditor::levelAndExperienceFollowEachOther()
{
    Bytes::setU16(data, SeedExp, 1234);
    fill();
    auto *level = child<QSpinBox>("seedLevel");
    auto *experience = child<QSpinBox>("seedExp");
    QCOMPARE(level->value(), 12);

    level->setValue(5);
    QCOMPARE(experience->value(), 500);
    QCOMPARE(int(session->u16(MiscRecord::seedExp())), 500);
    level->setValue(12);
    QCOMPARE(experience->value(), 1200);
    experience->setValue(1250);
    QCOMPARE(level->value(), 12);
    experience->setValue(870);
    QCOMPARE(level->value(), 8);
    QCOMPARE(int(Bytes::u16(session->gameData(), SeedExp)), 870);
}

// The counterpart of storedExperienceIsShownUnchanged(), where a stored 5000 is kept: filling
// preserves the value, while an edit that moves the level box from 10 to 31 brings it down.
void TestDiversEditor::typedExperienceAboveLastLevel()
{
    // The user's own 5000 moves the level box to its last level, which sets 3100.
    Bytes::setU16(data, SeedExp, 1000);
    fill();
    child<QSpinBox>("seedExp")->setValue(5000);
    QCOMPARE(child<QSpinBox>("seedLevel")->value(), 31);
    QCOMPARE(child<QSpinBox>("seedExp")->value(), 3100);
    QCOMPARE(int(Bytes::u16(session->gameData(), SeedExp)), 3100);
}

// The time is a count of frames. At 60 a second 216000 frames are 3600 seconds, or 60 minutes; at
// 50 they are 4320 seconds, or 72 minutes. maxMinutes is the largest 32-bit count divided by the
// frames in a minute: 4294967295 / 3600 is 1193046 and 4294967295 / 3000 is 1431655, both rounded
// down.
void TestDiversEditor::gameTimeShown_data()
{
    QTest::addColumn<quint32>("time");
    QTest::addColumn<quint32>("frameRate");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("maxMinutes");
    QTest::newRow("216000-at-60") << 216000u << 60u << 60 << 0 << 0 << 1193046;
    QTest::newRow("216000-at-50") << 216000u << 50u << 72 << 0 << 0 << 1431655;
    QTest::newRow("215999-at-60") << 215999u << 60u << 59 << 59 << 59 << 1193046;
    QTest::newRow("largest-at-60") << 4294967295u << 60u << 1193046 << 28 << 15 << 1193046;
    QTest::newRow("largest-at-50") << 4294967295u << 50u << 1431655 << 45 << 45 << 1431655;
}

void TestDiversEditor::gameTimeShown()
{
    QFETCH(quint32, time);
    QFETCH(quint32, frameRate);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, frames);
    QFETCH(int, maxMinutes);
    setTime(time);
    fill(frameRate);
    QCOMPARE(child<QSpinBox>("minutes")->value(), minutes);
    QCOMPARE(child<QSpinBox>("seconds")->value(), seconds);
    QCOMPARE(child<QSpinBox>("frames")->value(), frames);
    QCOMPARE(child<QSpinBox>("minutes")->maximum(), maxMinutes);
    // The frames box stops one below the rate, since a full second's worth of frames belongs in
    // the seconds box.
    QCOMPARE(child<QSpinBox>("frames")->maximum(), int(frameRate) - 1);
    QCOMPARE(Bytes::u32(session->gameData(), GameTime), time);
}

// The total is (minutes * 60 + seconds) * rate + frames, so 1:1:0 at 50 is 61 * 50 = 3050. The
// last two rows pass 32 bits: 1193046:59:59 at 60 comes to 4294969199, which would wrap round to
// 1903, and the largest count is stored instead.
void TestDiversEditor::gameTimeSaved_data()
{
    QTest::addColumn<quint32>("frameRate");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("frames");
    QTest::addColumn<quint32>("time");
    QTest::newRow("59:59:59-at-60") << 60u << 59 << 59 << 59 << 215999u;
    QTest::newRow("59:59:49-at-50") << 50u << 59 << 59 << 49 << 179999u;
    QTest::newRow("1:1:0-at-50") << 50u << 1 << 1 << 0 << 3050u;
    QTest::newRow("past-32-bits-at-60-keeps-longest") << 60u << 1193046 << 59 << 59 << 4294967295u;
    QTest::newRow("past-32-bits-at-50-keeps-longest") << 50u << 1431655 << 59 << 49 << 4294967295u;
}

void TestDiversEditor::gameTimeSaved()
{
    QFETCH(quint32, frameRate);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, frames);
    QFETCH(quint32, time);
    fill(frameRate);
    child<QSpinBox>("minutes")->setValue(minutes);
    child<QSpinBox>("seconds")->setValue(seconds);
    child<QSpinBox>("frames")->setValue(frames);
    QCOMPARE(Bytes::u32(session->gameData(), GameTime), time);
}

// The time edited is in the session at once: another frame rate shows it, and changes nothing.
void TestDiversEditor::frameRateChangeShowsTheSessionTime()
{
    setTime(216000);
    fill(60);
    QCOMPARE(child<QSpinBox>("minutes")->value(), 60);

    // Twelve seconds at 60 add 720 frames to 216000. Read at 50, the 216720 frames are 4334
    // seconds and 20 frames, which is 72 minutes, 14 seconds and 20 frames.
    child<QSpinBox>("seconds")->setValue(12);
    QCOMPARE(Bytes::u32(session->gameData(), GameTime), 216720u);
    page->setFrameRate(50);
    QCOMPARE(child<QSpinBox>("minutes")->value(), 72);
    QCOMPARE(child<QSpinBox>("seconds")->value(), 14);
    QCOMPARE(child<QSpinBox>("frames")->value(), 20);
    QCOMPARE(child<QSpinBox>("frames")->maximum(), 49);
    QCOMPARE(Bytes::u32(session->gameData(), GameTime), 216720u);
}

// A byte with a character for that combo shows the name, 255 shows a dash and the other values
// tested show their number. The menu combos show 8 and 9 as numbers although Data::names has
// entries there, while the screen combos go on to 10, Ward.
void TestDiversEditor::partyEntries_data()
{
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("menus-255-none") << QByteArray("menuParty0") << MenuParty << 255 << QStringLiteral("-");
    QTest::newRow("menus-0-squall") << QByteArray("menuParty1") << MenuParty + 1 << 0
                                    << QStringLiteral("Squall");
    QTest::newRow("menus-7-edea") << QByteArray("menuParty2") << MenuParty + 2 << 7 << QStringLiteral("Edea");
    QTest::newRow("menus-8-number") << QByteArray("menuParty0") << MenuParty << 8 << QStringLiteral("8");
    QTest::newRow("menus-9-number") << QByteArray("menuParty0") << MenuParty << 9 << QStringLiteral("9");
    QTest::newRow("screen-10-ward") << QByteArray("screenParty0") << ScreenParty << 10
                                    << QStringLiteral("Ward");
    QTest::newRow("screen-11-number")
        << QByteArray("screenParty2") << ScreenParty + 2 << 11 << QStringLiteral("11");
    QTest::newRow("screen-254-number")
        << QByteArray("screenParty1") << ScreenParty + 1 << 254 << QStringLiteral("254");
}

void TestDiversEditor::partyEntries()
{
    QFETCH(QByteArray, combo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, text);
    Bytes::setU8(data, offset, quint8(byte));
    fill();
    auto *box = child<QComboBox>(combo.constData());
    // One item for each possible byte, so a save with an unknown value can be shown without being
    // altered. The byte is kept as the item's data.
    QCOMPARE(box->count(), 256);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(box->currentData().toInt(), byte);
    QCOMPARE(session->gameData(), data);
}

void TestDiversEditor::partyChoiceSaved()
{
    fill();
    auto *menu = child<QComboBox>("menuParty1");
    auto *screen = child<QComboBox>("screenParty2");
    // Chosen by text because an item's position is not its byte value; modelsStayConsistent()
    // picks position 4 and gets byte 3.
    menu->setCurrentIndex(menu->findText(QStringLiteral("Quistis")));
    screen->setCurrentIndex(screen->findText(QStringLiteral("-")));
    QCOMPARE(int(Bytes::u8(session->gameData(), MenuParty + 1)), 3);
    QCOMPARE(int(Bytes::u8(session->gameData(), ScreenParty + 2)), 255);
}

void TestDiversEditor::onlyMinotaurDiploma()
{
    // Starts from random bytes so that the loop has both to set and to clear bits.
    data = randomGameData(42);
    fill();
    auto *list = child<QTreeWidget>("tutorial");
    QCOMPARE(list->topLevelItemCount(), 128);
    QCOMPARE(list->topLevelItem(127)->text(0), QStringLiteral("Diplôme Minotaure"));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Lieux/Mine de souffre"));
    QCOMPARE(list->topLevelItem(56)->text(0), QStringLiteral("???"));
    QCOMPARE(list->topLevelItem(88)->text(0), QStringLiteral("Rapport G-Force/Orbital"));
    QCOMPARE(list->topLevelItem(120)->text(0), QStringLiteral("Créa-Mgi-Plus 2"));
    for (int n = 0; n < 128; ++n)
        list->topLevelItem(n)->setCheckState(0, n == 127 ? Qt::Checked : Qt::Unchecked);
    // 3298 is Tutorial + 15, the byte of entries 120 to 127. Entry 127 is its top bit, hence 0x80,
    // and the 15 bytes before it must end up zero.
    QCOMPARE(int(Bytes::u8(session->gameData(), 3298)), 0x80);
    QCOMPARE(session->gameData().mid(Tutorial, 15), QByteArray(15, '\0'));
}

// The check box has to reach the session as one write of 16 bytes for each click, not as 128
// writes of one entry, and the list must show the result as well.
void TestDiversEditor::selectAllTutorial()
{
    fill();
    auto *selectAll = child<QCheckBox>("selectAllTutorial");
    QSignalSpy changed(session.get(), &EditSession::changed);
    selectAll->setChecked(true);
    QCOMPARE(session->gameData().mid(Tutorial, 16), QByteArray(16, '\xff'));
    QCOMPARE(shownValue(child<QTreeWidget>("tutorial")), QVariant(QByteArray(16, '\xff')));
    selectAll->setChecked(false);
    QCOMPARE(session->gameData().mid(Tutorial, 16), QByteArray(16, '\0'));
    // One write each, of the tutorial bytes only.
    QCOMPARE(changed.count(), 2);
    data.replace(Tutorial, 16, QByteArray(16, '\0'));
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
}

// The check box owns bit 0 of a byte shared with other flags. Starting from 0x10, checking gives
// 0x11 and unchecking gives 0x10 again. The second fill() reloads the edited bytes into the same
// page, so the widget pointer stays good.
void TestDiversEditor::dreamBitKeepsTheOthers()
{
    Bytes::setU8(data, DreamFlags, 0x10);
    fill();
    auto *dream = child<QCheckBox>("dream");
    QVERIFY(!dream->isChecked());
    dream->setChecked(true);
    QCOMPARE(int(Bytes::u8(session->gameData(), DreamFlags)), 0x11);

    data = session->gameData();
    fill();
    QVERIFY(dream->isChecked());
    dream->setChecked(false);
    QCOMPARE(int(Bytes::u8(session->gameData(), DreamFlags)), 0x10);
}

// 4294967295 does not fit the int of a QSpinBox, which is why the field is a QDoubleSpinBox; a
// double holds each 32-bit value exactly.
void TestDiversEditor::largestMoneyKept()
{
    Bytes::setU32(data, Money, 4294967295u);
    fill();
    QCOMPARE(child<QDoubleSpinBox>("money")->value(), 4294967295.0);
    QCOMPARE(Bytes::u32(session->gameData(), Money), 4294967295u);

    child<QDoubleSpinBox>("money")->setValue(123456.0);
    QCOMPARE(Bytes::u32(session->gameData(), Money), 123456u);
}

void TestDiversEditor::typedMoneyReachesTheSession()
{
    Bytes::setU32(data, Money, 500);
    fill();
    auto *money = child<QDoubleSpinBox>("money");
    // Selecting the old 500 first makes the typed digits replace it. No Enter follows, so the
    // session must already hold the value while the field is still being typed in.
    money->selectAll();
    QTest::keyClicks(money, QStringLiteral("98765"));
    QCOMPARE(money->value(), 98765.0);
    QCOMPARE(Bytes::u32(session->gameData(), Money), 98765u);
    Bytes::setU32(data, Money, 98765);
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
}

// Tested with isHidden() because the page itself is not on screen, where isVisible() would be
// false in both modes. The first updateMode() comes before fill(): the mode may be set on a page
// that has no session yet.
void TestDiversEditor::unknownGroupFollowsMode()
{
    page->updateMode(true);
    fill();
    auto *group = child<QGroupBox>("unknownGroup");
    page->updateMode(false);
    QVERIFY(group->isHidden());
    page->updateMode(true);
    QVERIFY(!group->isHidden());
}

void TestDiversEditor::modelsStayConsistent()
{
    fill();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // Each tester watches its model from here on and reports a broken model signal or index as a
    // test failure. The steps below then send a refill, a bulk change, a combo choice and a raw
    // write through the watched models.
    const auto watch = [&testers](QAbstractItemModel *model) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    };
    watch(child<QTreeWidget>("tutorial")->model());
    for (const char *name :
        { "menuParty0", "menuParty1", "menuParty2", "screenParty0", "screenParty1", "screenParty2" })
        watch(child<QComboBox>(name)->model());

    data = randomGameData(7);
    fill();
    child<QCheckBox>("selectAllTutorial")->setChecked(true);
    child<QComboBox>("menuParty0")->setCurrentIndex(4);
    // Lands in the byte of entries 24 to 31 after all have been checked, so 24 stays checked and
    // the seven after it are cleared from outside the page.
    session->write(GameBlock::GameData, Tutorial + 3, QByteArray(1, '\x01'));
    QCOMPARE(int(Bytes::u8(session->gameData(), MenuParty)), 3);
}

QTEST_MAIN(TestDiversEditor)
#include "tst_diverseditor.moc"
