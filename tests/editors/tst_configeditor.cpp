/*
 * Checks that ConfigEditor shows the settings stored in bytes 2704 to 2723 of the game state and
 * writes back just what the user changes. A test sets bytes in data, calls fill() to load them
 * into the session and the page, then works a widget found by its object name and reads the result
 * with stored(). The other direction is tested by writing into the session and looking at the
 * widget. A value that a widget cannot show must survive until that widget is edited, so several
 * tests compare both the shown value and the stored byte.
 */
#include "Bytes.h"
#include "ConfigEditor.h"
#include "EditSession.h"
#include "FieldFormatting.h"
#include "PageTestData.h"
#include "ShownValues.h"

#include "records/ConfigRecord.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

class TestConfigEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // sees the edits of another.
    void init();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void oneEditWritesOnlyItsField_data();
    void oneEditWritesOnlyItsField();
    void sessionWritesShowAtOnce_data();
    void sessionWritesShowAtOnce();
    void flagBitShown_data();
    void flagBitShown();
    void sliderShownReversed_data();
    void sliderShownReversed();
    void sliderMovedToTheLeftSavesFour();
    void scanAlwaysChosenSavesOne();
    void analogueAboveRangeKept_data();
    void analogueAboveRangeKept();
    void analogueChangedByTheUser();
    void keysFromTheirBytes();
    void invertTwice();
    void defaultKeysAndSticks();
    void uncheckedCustomKeysStillSaveKeys();
    void unknownBitsKeptOutsideAdvancedMode();

private:
    template <typename T> T *child(const char *name)
    {
        return findPageChild<T>(page.get(), QLatin1String(name));
    }
    // Loads data into the session and fills the page from it.
    void fill();
    // Reads the session, not data: data keeps what was loaded, so comparing the two shows what the
    // page wrote.
    quint8 stored(int offset) const { return Bytes::u8(session->gameData(), offset); }

    std::unique_ptr<ConfigEditor> page;
    std::unique_ptr<EditSession> session;
    GameData data;
};

namespace {
// Byte offsets in the game state, given as numbers and not taken from ConfigRecord, so that an
// offset shifted in the record makes tests fail.
constexpr int BattleSpeed = 2704;
constexpr int BattleMessage = 2705;
constexpr int FieldMessage = 2706;
constexpr int Analogue = 2707;
// Eight flags in one byte: bit 0 ATB wait, 1 mono, 2 cursor memory, 3 and 4 the two unknown ones,
// 5 custom keys, 6 vibration, 7 swapped sticks.
constexpr int Flags = 2708;
constexpr int Scan = 2709;
constexpr int Camera = 2710;
// Thirteen bytes, 2711 to 2723; the last is the pause key.
constexpr int Keys = 2711;
constexpr int KeyCount = 13;

const QString SticksDefault = QStringLiteral("Joystick gauche : marcher | Joystick droit : Véhicule avt/arr");
const QString SticksSwapped = QStringLiteral("Joystick gauche : Véhicule avt/arr | Joystick droit : marcher");
} // namespace

// Tests start from a zeroed block: flags off, scan 0, sliders at position 4. A test sets the bytes
// it needs before it calls fill().
void TestConfigEditor::init()
{
    session = std::make_unique<EditSession>();
    page = std::make_unique<ConfigEditor>();
    data = GameData(GameDataSize, '\0');
}

// The session is loaded first, since the page takes its values from it. Later edits change the
// session and leave data as it was, so another fill() puts the loaded bytes back.
void TestConfigEditor::fill()
{
    session->load(SavePreview(), data);
    page->fill(session.get());
}

// Odd seeds run in advanced mode and even ones in simple mode, four rows of each.
void TestConfigEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("advanced");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("random-%u-%s", seed, seed % 2 ? "advanced" : "simple") << seed << (seed % 2 == 1);
}

// Every byte stays as stored, even those the widgets cannot show: a scan byte other than 0
// or 1, a speed byte above 4, an analogue byte above the spin box's 100.
void TestConfigEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(bool, advanced);
    // Another save comes first, so that the second fill has to move widgets that already show
    // something. A widget signal taken for an edit would then write.
    session->load(SavePreview(), randomGameData(seed + 1000));
    page->fill(session.get());
    data = randomGameData(seed);
    // Created before the second load, so load(), fill() and updateMode() are all held to emitting
    // nothing.
    QSignalSpy changed(session.get(), &EditSession::changed);
    session->load(SavePreview(), data);
    page->fill(session.get());
    page->updateMode(advanced);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
}

void TestConfigEditor::oneEditWritesOnlyItsField_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<BitField>("bits");
    // Describes a whole byte as eight bits from bit 0, so that flags and bytes fit the same
    // column.
    const auto byte = [](U8Field field) { return BitField { field, 0, 8 }; };
    QTest::newRow("mono") << QByteArray("soundSet") << ConfigRecord::mono();
    QTest::newRow("stereo") << QByteArray("soundClear") << ConfigRecord::mono();
    QTest::newRow("cursor") << QByteArray("cursorSet") << ConfigRecord::cursorMemory();
    QTest::newRow("atb") << QByteArray("atbClear") << ConfigRecord::atbWait();
    QTest::newRow("vibration") << QByteArray("vibrationSet") << ConfigRecord::vibration();
    QTest::newRow("scan") << QByteArray("scanClear") << byte(ConfigRecord::scan());
    QTest::newRow("unknown-1") << QByteArray("unknown1") << ConfigRecord::unknown1();
    QTest::newRow("unknown-2") << QByteArray("unknown2") << ConfigRecord::unknown2();
    QTest::newRow("custom-keys") << QByteArray("customKeys") << ConfigRecord::customKeys();
    QTest::newRow("invert") << QByteArray("invert") << ConfigRecord::sticksSwapped();
    QTest::newRow("camera") << QByteArray("cameraSlider") << byte(ConfigRecord::cameraSpeed());
    QTest::newRow("battle-speed") << QByteArray("battleSpeedSlider") << byte(ConfigRecord::battleSpeed());
    QTest::newRow("battle-messages") << QByteArray("battleMessageSlider")
                                     << byte(ConfigRecord::battleMessageSpeed());
    QTest::newRow("field-messages") << QByteArray("fieldMessageSlider")
                                    << byte(ConfigRecord::fieldMessageSpeed());
    QTest::newRow("analogue") << QByteArray("analogue") << byte(ConfigRecord::analogueLevel());
    QTest::newRow("key-0") << QByteArray("key0") << byte(ConfigRecord::key(0));
    QTest::newRow("pause-key") << QByteArray("key12") << byte(ConfigRecord::key(ConfigRecord::PauseKey));
}

// On random bytes, one edit of a widget changes its bits and no other bit of the block. The
// custom keys are on, so that the widgets of their group can be edited.
void TestConfigEditor::oneEditWritesOnlyItsField()
{
    QFETCH(QByteArray, widget);
    QFETCH(BitField, bits);
    // Eight blocks per widget, since a single one could hide a stray write that happens to store
    // the value already there.
    for (quint32 seed = 21; seed <= 28; ++seed) {
        data = randomGameData(seed);
        data[Flags] = char(data.at(Flags) | 0x20);
        fill();
        changeAsUser(child<QWidget>(widget.constData()));
        const int offset = bits.byte.offset;
        QVERIFY2(session->bits(bits) != Fields::bits(data, bits), qPrintable(QString::number(seed)));
        // The block with the field's bits put back as they were is the block loaded.
        GameData outside = session->gameData();
        // With mask 0x02, a byte loaded as 0x25 and now 0x27 gives (0x27 & 0xFD) | (0x25 & 0x02) =
        // 0x25: the edit itself drops out, and a change to another bit would remain. For a
        // whole-byte field the loaded byte is taken entirely.
        outside[offset] = char((outside.at(offset) & ~bits.mask()) | (data.at(offset) & bits.mask()));
        QCOMPARE(differingOffsets(outside, data), QList<int>());
    }
}

// The type of shown depends on the widget: bool for a button or box that is checked, int for a
// slider or spin box, text for the label. Sliders run backwards, so camera byte 3 is position 4 -
// 3 = 1.
void TestConfigEditor::sessionWritesShowAtOnce_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("atb-wait") << Flags << 0x01 << QByteArray("atbSet") << QVariant(true);
    QTest::newRow("stereo-unchecked") << Flags << 0x02 << QByteArray("soundClear") << QVariant(false);
    QTest::newRow("cursor-memory") << Flags << 0x04 << QByteArray("cursorSet") << QVariant(true);
    QTest::newRow("unknown-1") << Flags << 0x08 << QByteArray("unknown1") << QVariant(true);
    QTest::newRow("unknown-2") << Flags << 0x10 << QByteArray("unknown2") << QVariant(true);
    QTest::newRow("custom-keys") << Flags << 0x20 << QByteArray("customKeys") << QVariant(true);
    QTest::newRow("vibration") << Flags << 0x40 << QByteArray("vibrationSet") << QVariant(true);
    QTest::newRow("sticks-swapped") << Flags << 0x80 << QByteArray("stickLabel") << QVariant(SticksSwapped);
    // 0x09 is neither 0 nor 1: it shows as "always" and must not be rewritten as 1.
    QTest::newRow("scan-always") << Scan << 0x09 << QByteArray("scanSet") << QVariant(true);
    QTest::newRow("camera") << Camera << 3 << QByteArray("cameraSlider") << QVariant(1);
    QTest::newRow("battle-speed") << BattleSpeed << 2 << QByteArray("battleSpeedSlider") << QVariant(2);
    QTest::newRow("battle-messages") << BattleMessage << 1 << QByteArray("battleMessageSlider")
                                     << QVariant(3);
    QTest::newRow("field-messages") << FieldMessage << 2 << QByteArray("fieldMessageSlider") << QVariant(2);
    QTest::newRow("analogue") << Analogue << 64 << QByteArray("analogue") << QVariant(64);
    QTest::newRow("key-4") << Keys + 4 << 200 << QByteArray("key4") << QVariant(200);
    QTest::newRow("pause-key") << Keys + 12 << 3 << QByteArray("key12") << QVariant(3);
}

// As the hexadecimal view writes, a raw write into the session: the widget shows it at once,
// and nothing more is written.
void TestConfigEditor::sessionWritesShowAtOnce()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QByteArray, widget);
    QFETCH(QVariant, shown);
    // The sliders stand at the fastest speed before the write.
    for (int speed : { BattleSpeed, BattleMessage, FieldMessage, Camera })
        Bytes::setU8(data, speed, 4);
    fill();
    // Without this check, a widget that already showed the value would pass with no refresh at
    // all.
    QVERIFY(shownValue(child<QWidget>(widget.constData())) != shown);
    QSignalSpy changed(session.get(), &EditSession::changed);
    QVERIFY(session->write(GameBlock::GameData, offset, QByteArray(1, char(byte))));
    QCOMPARE(shownValue(child<QWidget>(widget.constData())), shown);
    // The one change is the write above. A second would mean that refreshing the widget was taken
    // for an edit and written back.
    QCOMPARE(changed.count(), 1);
    Bytes::setU8(data, offset, quint8(byte));
    QCOMPARE(differingOffsets(session->gameData(), data), QList<int>());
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
    // With a single bit set, the whole byte can be compared: for vibration it goes from 0x40 to 0
    // and back to 0x40.
    Bytes::setU8(data, Flags, quint8(1u << bit));
    fill();
    QVERIFY(child<QRadioButton>(setWidget.constData())->isChecked());
    QVERIFY(!child<QRadioButton>(clearWidget.constData())->isChecked());

    // setChecked() emits toggled() but not clicked(), so a page that listened only for clicks
    // would store nothing here.
    child<QRadioButton>(clearWidget.constData())->setChecked(true);
    QCOMPARE(int(stored(Flags)), 0);

    child<QRadioButton>(setWidget.constData())->setChecked(true);
    QCOMPARE(int(stored(Flags)), 1 << bit);
}

// The position is 4 minus the byte, with the byte limited to 4: 0 gives 4, 3 gives 1, and 9 and
// 255 both give 0.
void TestConfigEditor::sliderShownReversed_data()
{
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("position");
    QTest::newRow("battle-speed-0-at-right-end") << QByteArray("battleSpeedSlider") << BattleSpeed << 0 << 4;
    QTest::newRow("battle-messages-3") << QByteArray("battleMessageSlider") << BattleMessage << 3 << 1;
    QTest::newRow("field-messages-4-at-left-end")
        << QByteArray("fieldMessageSlider") << FieldMessage << 4 << 0;
    QTest::newRow("camera-9-above-range-at-left-end") << QByteArray("cameraSlider") << Camera << 9 << 0;
    QTest::newRow("battle-speed-255-at-left-end")
        << QByteArray("battleSpeedSlider") << BattleSpeed << 255 << 0;
}

// A byte above 4 is shown at the left end and kept as it is until the slider moves.
void TestConfigEditor::sliderShownReversed()
{
    QFETCH(QByteArray, slider);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, position);
    Bytes::setU8(data, offset, quint8(byte));
    fill();
    QCOMPARE(child<QSlider>(slider.constData())->value(), position);
    QCOMPARE(int(stored(offset)), byte);
    QCOMPARE(session->gameData(), data);
}

// Camera byte 9 already shows at position 0, where setValue(0) would change nothing and emit
// nothing. The slider therefore goes to 1 first, which stores 3, and then to 0, which stores 4;
// the 9 does not come back.
void TestConfigEditor::sliderMovedToTheLeftSavesFour()
{
    Bytes::setU8(data, Camera, 9);
    fill();
    child<QSlider>("battleSpeedSlider")->setValue(0);
    child<QSlider>("cameraSlider")->setValue(1);
    QCOMPARE(int(stored(BattleSpeed)), 4);
    QCOMPARE(int(stored(Camera)), 3);
    child<QSlider>("cameraSlider")->setValue(0);
    QCOMPARE(int(stored(Camera)), 4);
}

// Any byte but 0 shows "always" and is kept; choosing "always" writes 1.
void TestConfigEditor::scanAlwaysChosenSavesOne()
{
    Bytes::setU8(data, Scan, 7);
    fill();
    QVERIFY(child<QRadioButton>("scanSet")->isChecked());
    QCOMPARE(int(stored(Scan)), 7);

    // Once "always" has been left and chosen again, the byte is 1: the 7 it was loaded with is not
    // remembered.
    child<QRadioButton>("scanClear")->setChecked(true);
    QCOMPARE(int(stored(Scan)), 0);
    child<QRadioButton>("scanSet")->setChecked(true);
    QCOMPARE(int(stored(Scan)), 1);
}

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
    fill();
    child<QSpinBox>("analogue")->setValue(30);

    // The next fill moves the box from 30 to the shown value, which makes it emit valueChanged().
    // For byte 101 the box stops at 100, and storing that would lose the 101.
    Bytes::setU8(data, Analogue, quint8(byte));
    fill();
    QCOMPARE(child<QSpinBox>("analogue")->value(), shown);
    QCOMPARE(int(stored(Analogue)), byte);
}

void TestConfigEditor::analogueChangedByTheUser()
{
    Bytes::setU8(data, Analogue, 200);
    fill();
    child<QSpinBox>("analogue")->setValue(42);
    QCOMPARE(int(stored(Analogue)), 42);
}

void TestConfigEditor::keysFromTheirBytes()
{
    // From 255 for the first key down to 219 for the last: thirteen different values, so two
    // swapped keys would show, and the boxes have to reach 255.
    for (int k = 0; k < KeyCount; ++k)
        Bytes::setU8(data, Keys + k, quint8(255 - 3 * k));
    fill();
    for (int k = 0; k < KeyCount; ++k)
        QCOMPARE(findPageChild<QSpinBox>(page.get(), QStringLiteral("key%1").arg(k))->value(), 255 - 3 * k);
    // The flags are 0, so the custom keys are off. setValue() works on a disabled box all the
    // same, and the byte must be stored.
    child<QSpinBox>("key12")->setValue(7);
    QCOMPARE(int(stored(2723)), 7);
    QCOMPARE(int(stored(Keys)), 255);
}

void TestConfigEditor::invertTwice()
{
    // Custom keys on, because click() does nothing on a disabled button.
    Bytes::setU8(data, Flags, 0x20);
    fill();
    auto *label = child<QLabel>("stickLabel");
    auto *invert = child<QPushButton>("invert");
    QCOMPARE(label->text(), SticksDefault);

    invert->click();
    QCOMPARE(int(stored(Flags)), 0xA0);
    QCOMPARE(label->text(), SticksSwapped);
    invert->click();
    QCOMPARE(int(stored(Flags)), 0x20);
    QCOMPARE(label->text(), SticksDefault);

    invert->click();
    QCOMPARE(int(stored(Flags)), 0xA0);
}

void TestConfigEditor::defaultKeysAndSticks()
{
    // Custom keys and swapped sticks, 0x20 + 0x80. The defaults button clears bit 7, leaves bit 5
    // and gives key k the value k.
    Bytes::setU8(data, Flags, 0xA0);
    fill();
    QCOMPARE(child<QLabel>("stickLabel")->text(), SticksSwapped);
    child<QSpinBox>("key3")->setValue(200);
    child<QSpinBox>("key12")->setValue(99);

    child<QPushButton>("defaults")->click();
    QCOMPARE(int(stored(Flags)), 0x20);
    QCOMPARE(child<QLabel>("stickLabel")->text(), SticksDefault);
    for (int k = 0; k < KeyCount; ++k) {
        QCOMPARE(findPageChild<QSpinBox>(page.get(), QStringLiteral("key%1").arg(k))->value(), k);
        QCOMPARE(int(stored(Keys + k)), k);
    }
}

void TestConfigEditor::uncheckedCustomKeysStillSaveKeys()
{
    Bytes::setU8(data, Flags, 0x20);
    fill();
    auto *group = child<QGroupBox>("customKeys");
    QVERIFY(group->isChecked());
    child<QSpinBox>("key5")->setValue(17);
    // Unchecking a checkable group box disables its children, but the key bytes must stay in the
    // session.
    group->setChecked(false);
    QVERIFY(!child<QSpinBox>("key5")->isEnabled());
    QCOMPARE(int(stored(Flags)), 0);
    QCOMPARE(int(stored(Keys + 5)), 17);
}

void TestConfigEditor::unknownBitsKeptOutsideAdvancedMode()
{
    // Both unknown bits, 0x08 and 0x10. Hiding their boxes must not clear them.
    Bytes::setU8(data, Flags, 0x18);
    fill();
    page->updateMode(false);
    // isHidden() tells whether the box itself was hidden. isVisible() would be false in both
    // modes, as the page is never shown.
    QVERIFY(child<QCheckBox>("unknown1")->isHidden());
    QVERIFY(child<QCheckBox>("unknown2")->isHidden());
    QCOMPARE(int(stored(Flags)), 0x18);

    page->updateMode(true);
    QVERIFY(!child<QCheckBox>("unknown1")->isHidden());
    child<QCheckBox>("unknown2")->setChecked(false);
    QCOMPARE(int(stored(Flags)), 0x08);
}

QTEST_MAIN(TestConfigEditor)
#include "tst_configeditor.moc"
