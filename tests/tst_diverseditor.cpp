/*
 * Exercises the page for a save's single values: experience and level, play time, party members,
 * money, a 128-entry check list and a flag bit. Before every test init() makes a new page and an
 * all-zero save; the test then sets bytes at the offsets below, calls fill() with the save and its
 * frame rate, works the widgets by name and checks what save() writes back. The page also depends
 * on the Config keys freq_auto, freq and mode, which updateTime() and updateMode() apply.
 */
#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "DiversEditor.h"
#include "PageTestData.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

class TestDiversEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void storedExperienceIsShownUnchanged_data();
    void storedExperienceIsShownUnchanged();
    void levelAndExperienceFollowEachOther();
    void typedExperienceAboveLastLevel();
    void gameTimeShown_data();
    void gameTimeShown();
    void gameTimeSaved_data();
    void gameTimeSaved();
    void forcedFrameRateRefreshesTime();
    void partyEntries_data();
    void partyEntries();
    void partyChoiceSaved();
    void onlyMinotaurDiploma();
    void selectAllTutorial();
    void dreamBitKeepsTheOthers();
    void largestMoneyKept();
    void unknownGroupFollowsMode();
    void modelsStayConsistent();

private:
    // Looks in the current page only; init() replaces the page, so a returned pointer must not
    // outlive its test.
    template <typename T> T *child(const char *name)
    {
        return findPageChild<T>(page.get(), QLatin1String(name));
    }
    void setTime(quint32 time);

    QTemporaryDir dir;
    std::unique_ptr<DiversEditor> page;
    GameData data;
};

namespace {
// Byte offsets into the save. The party entries are three single bytes each, the tutorial flags 16
// bytes from 3283 to 3298.
constexpr int MenuParty = 2724;
constexpr int Money = 2748;
constexpr int GameTime = 3200;
constexpr int DreamFlags = 3282;
constexpr int Tutorial = 3283;
constexpr int ScreenParty = 3304;
constexpr int SeedExp = 3360;
} // namespace

void TestDiversEditor::initTestCase()
{
    QVERIFY(dir.isValid());
    // The index in this list is the byte stored for a party member, as partyEntries() and
    // partyChoiceSaved() expect: 3 for Quistis, 10 for Ward.
    Data::names = { QStringLiteral("Squall"), QStringLiteral("Zell"), QStringLiteral("Irvine"),
        QStringLiteral("Quistis"), QStringLiteral("Linoa"), QStringLiteral("Selphie"),
        QStringLiteral("Seifer"), QStringLiteral("Edea"), QStringLiteral("Laguna"), QStringLiteral("Kiros"),
        QStringLiteral("Ward") };
}

void TestDiversEditor::init()
{
    Config::init(dir.filePath(QStringLiteral("%1.ini").arg(QLatin1String(QTest::currentTestFunction()))));
    page = std::make_unique<DiversEditor>();
    data = GameData(GameDataSize, '\0');
}

void TestDiversEditor::setTime(quint32 time)
{
    Bytes::setU32(data, GameTime, time);
}

void TestDiversEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("freq");
    QTest::addColumn<bool>("automatic");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("random-%u-own-60", seed) << seed << 60 << true;
        QTest::addRow("random-%u-own-50", seed) << seed << 50 << true;
        QTest::addRow("random-%u-forced-50-on-a-60-save", seed) << seed << 60 << false;
    }
}

void TestDiversEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(int, freq);
    QFETCH(bool, automatic);
    Config::setValue(QStringLiteral("freq_auto"), automatic);
    Config::setValue(QStringLiteral("freq"), 50);

    // A first save fills the page, then the save under test is opened in the same page.
    GameData first = randomGameData(seed + 1000);
    page->fill(&first, freq);
    data = randomGameData(seed);
    const GameData original = data;
    // Opening a second save must drop everything held from the first; leftovers would show up as
    // changed bytes.
    page->fill(&data, freq);
    page->updateMode();
    page->updateTime();
    page->save();
    QCOMPARE(differingOffsets(data, original), QList<int>());
}

// The level is experience / 100, cut off at 31: 3199 gives 31, and 5000 and 65535 stay at 31 while
// the experience itself is kept.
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
    GameData before(GameDataSize, '\0');
    // 300 leaves the level box at 3, so opening the next save has to change both boxes. If that
    // change acted like user input, 5000 would turn into 3100 and the stored value would be lost.
    Bytes::setU16(before, SeedExp, 300);
    page->fill(&before, 60);

    Bytes::setU16(data, SeedExp, quint16(experience));
    page->fill(&data, 60);
    QCOMPARE(child<QSpinBox>("seedExp")->value(), experience);
    QCOMPARE(child<QSpinBox>("seedLevel")->value(), level);
    page->save();
    QCOMPARE(int(Bytes::u16(data, SeedExp)), experience);
}

// Setting the level writes level * 100 into the experience box, while setting the experience moves
// the level to experience / 100 without rounding the experience itself.
void TestDiversEditor::levelAndExperienceFollowEachOther()
{
    Bytes::setU16(data, SeedExp, 1234);
    page->fill(&data, 60);
    auto *level = child<QSpinBox>("seedLevel");
    auto *experience = child<QSpinBox>("seedExp");
    QCOMPARE(level->value(), 12);

    level->setValue(5);
    QCOMPARE(experience->value(), 500);
    // Level 12 gives 1200 and not the first 1234: the remainder is not remembered.
    level->setValue(12);
    QCOMPARE(experience->value(), 1200);
    experience->setValue(1250);
    QCOMPARE(level->value(), 12);
    experience->setValue(870);
    QCOMPARE(level->value(), 8);

    // 870 has to survive the move to level 8; if the level box answered with 8 * 100, 800 would be
    // stored.
    page->save();
    QCOMPARE(int(Bytes::u16(data, SeedExp)), 870);
}

void TestDiversEditor::typedExperienceAboveLastLevel()
{
    // The user's own 5000 moves the level box to its last level, which sets 3100.
    Bytes::setU16(data, SeedExp, 1000);
    // 1000 puts the level box at 10, so 5000 really changes it; a spin box sends valueChanged only
    // when its value changes.
    page->fill(&data, 60);
    child<QSpinBox>("seedExp")->setValue(5000);
    QCOMPARE(child<QSpinBox>("seedLevel")->value(), 31);
    QCOMPARE(child<QSpinBox>("seedExp")->value(), 3100);
    page->save();
    QCOMPARE(int(Bytes::u16(data, SeedExp)), 3100);
}

// A minute holds 60 * freq frames: 3600 at 60, 3000 at 50. For 4294967295 at 60 that is 1193046
// minutes with 1695 frames left, which are 28 seconds and 15 frames. The largest minute count
// depends on the rate alone: 4294967295 divided by the frames in a minute, rounded down.
void TestDiversEditor::gameTimeShown_data()
{
    QTest::addColumn<quint32>("time");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("maxMinutes");
    QTest::newRow("216000-at-60") << 216000u << 60 << 60 << 0 << 0 << 1193046;
    QTest::newRow("216000-at-50") << 216000u << 50 << 72 << 0 << 0 << 1431655;
    QTest::newRow("215999-at-60") << 215999u << 60 << 59 << 59 << 59 << 1193046;
    QTest::newRow("largest-at-60") << 4294967295u << 60 << 1193046 << 28 << 15 << 1193046;
    QTest::newRow("largest-at-50") << 4294967295u << 50 << 1431655 << 45 << 45 << 1431655;
}

void TestDiversEditor::gameTimeShown()
{
    QFETCH(quint32, time);
    QFETCH(int, freq);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, frames);
    QFETCH(int, maxMinutes);
    setTime(time);
    page->fill(&data, freq);
    page->updateTime();
    QCOMPARE(child<QSpinBox>("minutes")->value(), minutes);
    QCOMPARE(child<QSpinBox>("seconds")->value(), seconds);
    QCOMPARE(child<QSpinBox>("frames")->value(), frames);
    QCOMPARE(child<QSpinBox>("minutes")->maximum(), maxMinutes);
    QCOMPARE(child<QSpinBox>("frames")->maximum(), freq - 1);
    page->save();
    QCOMPARE(Bytes::u32(data, GameTime), time);
}

// The saved time is (minutes * 60 + seconds) * freq + frames: 1:1:0 at 50 is 61 * 50 = 3050. The
// last two rows go past 32 bits; 1193046:59:59 at 60 makes 4294969199, which would wrap to 1903 in
// a quint32, so the largest value is stored instead.
void TestDiversEditor::gameTimeSaved_data()
{
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("frames");
    QTest::addColumn<quint32>("time");
    QTest::newRow("59:59:59-at-60") << 60 << 59 << 59 << 59 << 215999u;
    QTest::newRow("59:59:49-at-50") << 50 << 59 << 59 << 49 << 179999u;
    QTest::newRow("1:1:0-at-50") << 50 << 1 << 1 << 0 << 3050u;
    QTest::newRow("past-32-bits-at-60-keeps-longest") << 60 << 1193046 << 59 << 59 << 4294967295u;
    QTest::newRow("past-32-bits-at-50-keeps-longest") << 50 << 1431655 << 59 << 49 << 4294967295u;
}

void TestDiversEditor::gameTimeSaved()
{
    QFETCH(int, freq);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, frames);
    QFETCH(quint32, time);
    page->fill(&data, freq);
    child<QSpinBox>("minutes")->setValue(minutes);
    child<QSpinBox>("seconds")->setValue(seconds);
    child<QSpinBox>("frames")->setValue(frames);
    page->save();
    QCOMPARE(Bytes::u32(data, GameTime), time);
}

void TestDiversEditor::forcedFrameRateRefreshesTime()
{
    setTime(216000);
    page->fill(&data, 60);
    QCOMPARE(child<QSpinBox>("minutes")->value(), 60);

    // An unsaved change is replaced by the stored time at the new rate.
    child<QSpinBox>("seconds")->setValue(12);
    Config::setValue(QStringLiteral("freq_auto"), false);
    Config::setValue(QStringLiteral("freq"), 50);
    // The time is read again from the save, 216000 / 3000 = 72 minutes sharp, and not converted
    // from the 60:12 in the boxes.
    page->updateTime();
    QCOMPARE(child<QSpinBox>("minutes")->value(), 72);
    QCOMPARE(child<QSpinBox>("seconds")->value(), 0);
    QCOMPARE(child<QSpinBox>("frames")->maximum(), 49);
    page->save();
    QCOMPARE(Bytes::u32(data, GameTime), 216000u);
}

// Each box has 256 entries, so an unexpected byte can be shown as well. 255 reads "-". A menu box
// names 7 but shows 8 as a number, even though Data::names has an entry for 8; a screen box still
// names 10 and shows a number for 11.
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
    page->fill(&data, 60);
    auto *box = child<QComboBox>(combo.constData());
    QCOMPARE(box->count(), 256);
    QCOMPARE(box->currentText(), text);
    // The entry's data is the byte; its index is not, as modelsStayConsistent() gets byte 3 from
    // index 4.
    QCOMPARE(box->currentData().toInt(), byte);
}

void TestDiversEditor::partyChoiceSaved()
{
    page->fill(&data, 60);
    auto *menu = child<QComboBox>("menuParty1");
    auto *screen = child<QComboBox>("screenParty2");
    menu->setCurrentIndex(menu->findText(QStringLiteral("Quistis")));
    screen->setCurrentIndex(screen->findText(QStringLiteral("-")));
    page->save();
    QCOMPARE(int(Bytes::u8(data, MenuParty + 1)), 3);
    QCOMPARE(int(Bytes::u8(data, ScreenParty + 2)), 255);
}

// Row 127 is bit 127 % 8 = 7 of the byte at 3283 + 127 / 8 = 3298, hence 0x80. Starting from
// random data makes save() clear old bits as well as set the new one.
void TestDiversEditor::onlyMinotaurDiploma()
{
    data = randomGameData(42);
    page->fill(&data, 60);
    auto *list = child<QTreeWidget>("tutorial");
    QCOMPARE(list->topLevelItemCount(), 128);
    QCOMPARE(list->topLevelItem(127)->text(0), QStringLiteral("Diplôme Minotaure"));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Lieux/Mine de souffre"));
    QCOMPARE(list->topLevelItem(56)->text(0), QStringLiteral("???"));
    QCOMPARE(list->topLevelItem(88)->text(0), QStringLiteral("Rapport G-Force/Orbital"));
    QCOMPARE(list->topLevelItem(120)->text(0), QStringLiteral("Créa-Mgi-Plus 2"));
    for (int n = 0; n < 128; ++n)
        list->topLevelItem(n)->setCheckState(0, n == 127 ? Qt::Checked : Qt::Unchecked);
    page->save();
    QCOMPARE(int(Bytes::u8(data, 3298)), 0x80);
    QCOMPARE(data.mid(Tutorial, 15), QByteArray(15, '\0'));
}

void TestDiversEditor::selectAllTutorial()
{
    page->fill(&data, 60);
    auto *selectAll = child<QCheckBox>("selectAllTutorial");
    selectAll->setChecked(true);
    page->save();
    QCOMPARE(data.mid(Tutorial, 16), QByteArray(16, '\xff'));
    selectAll->setChecked(false);
    page->save();
    QCOMPARE(data.mid(Tutorial, 16), QByteArray(16, '\0'));
}

// The check box stands for bit 0 of a shared byte: 0x10 becomes 0x11 and goes back to 0x10, so
// save() must change that bit alone.
void TestDiversEditor::dreamBitKeepsTheOthers()
{
    Bytes::setU8(data, DreamFlags, 0x10);
    page->fill(&data, 60);
    auto *dream = child<QCheckBox>("dream");
    QVERIFY(!dream->isChecked());
    dream->setChecked(true);
    page->save();
    QCOMPARE(int(Bytes::u8(data, DreamFlags)), 0x11);

    page->fill(&data, 60);
    QVERIFY(dream->isChecked());
    dream->setChecked(false);
    page->save();
    QCOMPARE(int(Bytes::u8(data, DreamFlags)), 0x10);
}

void TestDiversEditor::largestMoneyKept()
{
    Bytes::setU32(data, Money, 4294967295u);
    page->fill(&data, 60);
    // 4294967295 is beyond the int range of a QSpinBox; a double holds every 32-bit value exactly.
    QCOMPARE(child<QDoubleSpinBox>("money")->value(), 4294967295.0);
    page->save();
    QCOMPARE(Bytes::u32(data, Money), 4294967295u);

    child<QDoubleSpinBox>("money")->setValue(123456.0);
    page->save();
    QCOMPARE(Bytes::u32(data, Money), 123456u);
}

void TestDiversEditor::unknownGroupFollowsMode()
{
    page->updateMode();
    page->fill(&data, 60);
    auto *group = child<QGroupBox>("unknownGroup");
    Config::setValue(QStringLiteral("mode"), false);
    page->updateMode();
    // The page is never shown, so isVisible() would be false in both modes; isHidden() tells
    // whether the group itself was hidden.
    QVERIFY(group->isHidden());
    Config::setValue(QStringLiteral("mode"), true);
    page->updateMode();
    QVERIFY(!group->isHidden());
}

void TestDiversEditor::modelsStayConsistent()
{
    page->fill(&data, 60);
    // The testers are destroyed at the end of the test, before init() can replace the page that
    // owns the watched models.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    const auto watch = [&testers](QAbstractItemModel *model) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    };
    // Attached after the first fill(), so the second fill(), the check box and the party choice
    // all run under watch.
    watch(child<QTreeWidget>("tutorial")->model());
    for (const char *name :
        { "menuParty0", "menuParty1", "menuParty2", "screenParty0", "screenParty1", "screenParty2" })
        watch(child<QComboBox>(name)->model());

    data = randomGameData(7);
    page->fill(&data, 60);
    child<QCheckBox>("selectAllTutorial")->setChecked(true);
    child<QComboBox>("menuParty0")->setCurrentIndex(4);
    page->save();
    QCOMPARE(int(Bytes::u8(data, MenuParty)), 3);
}

QTEST_MAIN(TestDiversEditor)
#include "tst_diverseditor.moc"
