/*
 * Checks how a settings page turns bytes 2704 to 2723 of a save block into widgets and back. A
 * test sets bytes in data, calls fill, works the widgets as a user would, calls save and reads the
 * bytes again. The page writes into the block it was last filled with, so save can be called
 * several times after one fill. Most edits wait for save, but the stick buttons change the flags
 * byte at once. Out-of-range and unknown values get special attention, since opening and saving a
 * page should disturb as little as possible.
 */
#include "Bytes.h"
#include "Config.h"
#include "ConfigEditor.h"
#include "PageTestData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt Test calls init before each test function and each data row, so page and data never carry
// over from one row to the next.
class TestConfigEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void flagBitShown_data();
    void flagBitShown();
    void sliderShownReversed_data();
    void sliderShownReversed();
    void sliderMovedToTheLeftSavesFour();
    void scanAlwaysSavesOne();
    void analogueAboveRangeKept_data();
    void analogueAboveRangeKept();
    void analogueChangedByTheUser();
    void keysFromTheirBytes();
    void invertTwice();
    void defaultKeysAndSticks();
    void uncheckedCustomKeysStillSaveKeys();
    void unknownBitsKeptOutsideAdvancedMode();

private:
    // The pointer belongs to the current page and dangles once init replaces it.
    template <typename T> T *child(const char *name)
    {
        return findPageChild<T>(page.get(), QLatin1String(name));
    }

    QTemporaryDir dir;
    std::unique_ptr<ConfigEditor> page;
    GameData data;
};

namespace {
// Offsets within the block, one byte each, except that Keys starts a run of KeyCount bytes: 2711
// to 2723.
constexpr int BattleSpeed = 2704;
constexpr int BattleMessage = 2705;
constexpr int FieldMessage = 2706;
constexpr int Analogue = 2707;
constexpr int Flags = 2708;
constexpr int Scan = 2709;
constexpr int Camera = 2710;
constexpr int Keys = 2711;
constexpr int KeyCount = 13;

// Compared letter for letter with the page's label. The first goes with bit 7 of the flags byte
// clear, the second with it set.
const QString SticksDefault = QStringLiteral("Joystick gauche : marcher | Joystick droit : Véhicule avt/arr");
const QString SticksSwapped = QStringLiteral("Joystick gauche : Véhicule avt/arr | Joystick droit : marcher");
} // namespace

void TestConfigEditor::initTestCase()
{
    // The settings files of all tests go in this folder, so nothing else can run without it.
    QVERIFY(dir.isValid());
}

void TestConfigEditor::init()
{
    // A settings file per test function keeps the mode set by one test from reaching another. Rows
    // of the same function share a file, so a row that depends on the mode must set it itself.
    Config::init(dir.filePath(QStringLiteral("%1.ini").arg(QLatin1String(QTest::currentTestFunction()))));
    page = std::make_unique<ConfigEditor>();
    data = GameData(GameDataSize, '\0');
}

void TestConfigEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("advanced");
    // Odd seeds run in advanced mode and even ones in simple mode, so both are covered by four
    // random blocks.
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("random-%u-%s", seed, seed % 2 ? "advanced" : "simple") << seed << (seed % 2 == 1);
}

void TestConfigEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(bool, advanced);
    Config::setValue(QStringLiteral("mode"), advanced);
    // Filling with an unrelated block first shows that nothing of it leaks into the second one.
    // Adding 1000 keeps its seeds apart from those of the rows.
    GameData first = randomGameData(seed + 1000);
    page->fill(&first);
    data = randomGameData(seed);
    const GameData original = data;
    page->fill(&data);
    page->updateMode();
    page->save();

    // The scan byte is rebuilt as 0 or 1 and a speed byte above 4 as 4; nothing else moves,
    // not even an analogue byte above the spin box's 100.
    GameData expected = original;
    Bytes::setU8(expected, Scan, Bytes::u8(original, Scan) != 0 ? 1 : 0);
    for (int offset : { BattleSpeed, BattleMessage, FieldMessage, Camera })
        Bytes::setU8(expected, offset, qMin<quint8>(Bytes::u8(original, offset), 4));
    // Comparing offsets rather than whole blocks makes a failure name the bytes that moved.
    QCOMPARE(differingOffsets(data, expected), QList<int>());
}

void TestConfigEditor::flagBitShown_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QByteArray>("clearWidget");
    QTest::addColumn<QByteArray>("setWidget");
    QTest::newRow("bit-0-atb-wait") << 0 << QByteArray("atbClear") << QByteArray("atbSet");
    QTest::newRow("bit-1-mono") << 1 << QByteArray("soundClear") << QByteArray("soundSet");
    QTest::newRow("bit-2-cursor-memory") << 2 << QByteArray("cursorClear") << QByteArray("cursorSet");
    QTest::newRow("bit-6-vibration-on") << 6 << QByteArray("vibrationClear") << QByteArray("vibrationSet");
}

void TestConfigEditor::flagBitShown()
{
    QFETCH(int, bit);
    QFETCH(QByteArray, clearWidget);
    QFETCH(QByteArray, setWidget);
    // A single bit in an otherwise zero byte: for bit 6 the byte is 0x40, and saving with the
    // clear button chosen must give exactly 0, so a widget touching a neighbouring bit would be
    // caught.
    Bytes::setU8(data, Flags, quint8(1u << bit));
    page->fill(&data);
    QVERIFY(child<QRadioButton>(setWidget.constData())->isChecked());
    QVERIFY(!child<QRadioButton>(clearWidget.constData())->isChecked());

    child<QRadioButton>(clearWidget.constData())->setChecked(true);
    page->save();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0);

    child<QRadioButton>(setWidget.constData())->setChecked(true);
    page->save();
    QCOMPARE(int(Bytes::u8(data, Flags)), 1 << bit);
}

// The slider runs backwards: position = 4 - byte, and saving takes 4 - position. A byte of 3 sits
// at 1 and saves as 3. Bytes above 4 stop at position 0, so 9 comes back as 4.
void TestConfigEditor::sliderShownReversed_data()
{
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("saved");
    QTest::newRow("battle-speed-0-at-right-end")
        << QByteArray("battleSpeedSlider") << BattleSpeed << 0 << 4 << 0;
    QTest::newRow("battle-messages-3") << QByteArray("battleMessageSlider") << BattleMessage << 3 << 1 << 3;
    QTest::newRow("field-messages-4-at-left-end")
        << QByteArray("fieldMessageSlider") << FieldMessage << 4 << 0 << 4;
    QTest::newRow("camera-9-above-range-saves-4") << QByteArray("cameraSlider") << Camera << 9 << 0 << 4;
    QTest::newRow("battle-speed-255-saves-4")
        << QByteArray("battleSpeedSlider") << BattleSpeed << 255 << 0 << 4;
}

void TestConfigEditor::sliderShownReversed()
{
    QFETCH(QByteArray, slider);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, position);
    QFETCH(int, saved);
    Bytes::setU8(data, offset, quint8(byte));
    page->fill(&data);
    QCOMPARE(child<QSlider>(slider.constData())->value(), position);
    page->save();
    QCOMPARE(int(Bytes::u8(data, offset)), saved);
}

void TestConfigEditor::sliderMovedToTheLeftSavesFour()
{
    page->fill(&data);
    child<QSlider>("battleSpeedSlider")->setValue(0);
    // Position 1 saves as 4 - 1 = 3.
    child<QSlider>("cameraSlider")->setValue(1);
    page->save();
    QCOMPARE(int(Bytes::u8(data, BattleSpeed)), 4);
    QCOMPARE(int(Bytes::u8(data, Camera)), 3);
}

void TestConfigEditor::scanAlwaysSavesOne()
{
    // Any non-zero byte counts as set, but only 0 or 1 is written, so 7 becomes 1.
    Bytes::setU8(data, Scan, 7);
    page->fill(&data);
    QVERIFY(child<QRadioButton>("scanSet")->isChecked());
    page->save();
    QCOMPARE(int(Bytes::u8(data, Scan)), 1);

    child<QRadioButton>("scanClear")->setChecked(true);
    page->save();
    QCOMPARE(int(Bytes::u8(data, Scan)), 0);
}

// The spin box stops at 100, so a byte of 255 shows as 100. Saving must still leave 255, which
// means the shown value is written only after an edit.
void TestConfigEditor::analogueAboveRangeKept_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("100-last-shown") << 100 << 100;
    QTest::newRow("101-above-range") << 101 << 100;
    QTest::newRow("255-above-range") << 255 << 100;
}

void TestConfigEditor::analogueAboveRangeKept()
{
    QFETCH(int, byte);
    QFETCH(int, shown);
    // A previous save's edit must not count as an edit of this one.
    GameData first(GameDataSize, '\0');
    page->fill(&first);
    child<QSpinBox>("analogue")->setValue(30);

    Bytes::setU8(data, Analogue, quint8(byte));
    page->fill(&data);
    QCOMPARE(child<QSpinBox>("analogue")->value(), shown);
    page->save();
    QCOMPARE(int(Bytes::u8(data, Analogue)), byte);
}

void TestConfigEditor::analogueChangedByTheUser()
{
    // The counterpart of the case above: once the box is edited, its value replaces even a byte
    // that was out of range.
    Bytes::setU8(data, Analogue, 200);
    page->fill(&data);
    child<QSpinBox>("analogue")->setValue(42);
    page->save();
    QCOMPARE(int(Bytes::u8(data, Analogue)), 42);
}

void TestConfigEditor::keysFromTheirBytes()
{
    // Distinct values, from 255 down to 255 - 3 * 12 = 219, so two swapped keys could not go
    // unnoticed.
    for (int k = 0; k < KeyCount; ++k)
        Bytes::setU8(data, Keys + k, quint8(255 - 3 * k));
    page->fill(&data);
    for (int k = 0; k < KeyCount; ++k)
        QCOMPARE(findPageChild<QSpinBox>(page.get(), QStringLiteral("key%1").arg(k))->value(), 255 - 3 * k);
    child<QSpinBox>("key12")->setValue(7);
    page->save();
    // 2723 is Keys + 12, the last key byte. Key 0 is read as well to show that editing one key
    // leaves the first alone.
    QCOMPARE(int(Bytes::u8(data, 2723)), 7);
    QCOMPARE(int(Bytes::u8(data, Keys)), 255);
}

void TestConfigEditor::invertTwice()
{
    // 0x20 is the custom keys bit. Inverting flips bit 7 only: 0x20 becomes 0xA0, then 0x20 again.
    Bytes::setU8(data, Flags, 0x20);
    page->fill(&data);
    auto *label = child<QLabel>("stickLabel");
    auto *invert = child<QPushButton>("invert");
    QCOMPARE(label->text(), SticksDefault);

    // The assignment reaches the data at once, before any save().
    invert->click();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0xA0);
    QCOMPARE(label->text(), SticksSwapped);
    invert->click();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0x20);
    QCOMPARE(label->text(), SticksDefault);

    // Saving rebuilds other flags from their widgets, so this checks that it does not drop the
    // stick bit set by the button.
    invert->click();
    page->save();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0xA0);
}

void TestConfigEditor::defaultKeysAndSticks()
{
    Bytes::setU8(data, Flags, 0xA0);
    page->fill(&data);
    QCOMPARE(child<QLabel>("stickLabel")->text(), SticksSwapped);
    // Keys 3 and 12 are moved off their defaults first, so the reset has something to undo.
    child<QSpinBox>("key3")->setValue(200);
    child<QSpinBox>("key12")->setValue(99);

    child<QPushButton>("defaults")->click();
    // The stick bit is cleared before any save, while the custom keys bit stays set. The key bytes
    // are checked only after save below; key k defaults to the value k.
    QCOMPARE(int(Bytes::u8(data, Flags)), 0x20);
    QCOMPARE(child<QLabel>("stickLabel")->text(), SticksDefault);
    for (int k = 0; k < KeyCount; ++k)
        QCOMPARE(findPageChild<QSpinBox>(page.get(), QStringLiteral("key%1").arg(k))->value(), k);
    page->save();
    for (int k = 0; k < KeyCount; ++k)
        QCOMPARE(int(Bytes::u8(data, Keys + k)), k);
}

void TestConfigEditor::uncheckedCustomKeysStillSaveKeys()
{
    Bytes::setU8(data, Flags, 0x20);
    page->fill(&data);
    auto *group = child<QGroupBox>("customKeys");
    QVERIFY(group->isChecked());
    child<QSpinBox>("key5")->setValue(17);
    // Unchecking the group disables its spin boxes, yet their values must still be written: only
    // bit 5 goes, turning 0x20 into 0, and key 5 keeps the 17.
    group->setChecked(false);
    QVERIFY(!child<QSpinBox>("key5")->isEnabled());
    page->save();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0);
    QCOMPARE(int(Bytes::u8(data, Keys + 5)), 17);
}

void TestConfigEditor::unknownBitsKeptOutsideAdvancedMode()
{
    Config::setValue(QStringLiteral("mode"), false);
    // 0x18 is bits 3 and 4, the two that have check boxes only in advanced mode. Hidden boxes must
    // still hand their bits back on save.
    Bytes::setU8(data, Flags, 0x18);
    page->fill(&data);
    page->updateMode();
    // The page is never shown, so isVisible would be false in both modes; isHidden tells whether
    // the box itself was hidden.
    QVERIFY(child<QCheckBox>("unknown1")->isHidden());
    QVERIFY(child<QCheckBox>("unknown2")->isHidden());
    page->save();
    QCOMPARE(int(Bytes::u8(data, Flags)), 0x18);

    Config::setValue(QStringLiteral("mode"), true);
    // Changing the setting does nothing to an open page until updateMode is called.
    page->updateMode();
    QVERIFY(!child<QCheckBox>("unknown1")->isHidden());
    child<QCheckBox>("unknown2")->setChecked(false);
    page->save();
    // Clearing unknown2 takes away bit 4 (0x10) and leaves bit 3, so 0x18 becomes 0x08.
    QCOMPARE(int(Bytes::u8(data, Flags)), 0x08);
}

QTEST_MAIN(TestConfigEditor)
#include "tst_configeditor.moc"
