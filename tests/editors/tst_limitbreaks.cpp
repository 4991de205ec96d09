/*
 * Qt Test suite for the limit break tab of the characters page, which checks the widgets against
 * the raw bytes of a save. A test pokes values into two zeroed blocks, calls open() to load them
 * into the session and select a character, then compares widgets with bytes in both directions.
 * The blocks must be ready before open(), because what the tests check afterwards is the session's
 * state, read through written() and writtenPreview(). Most tests also check that showing a save
 * changes nothing and that an edit leaves neighbouring bits and bytes alone.
 */
#include "Bytes.h"
#include "Data.h"
#include "EditSession.h"
#include "FF8Text.h"
#include "GameData.h"
#include "GfEditor.h"
#include "LimitBreakTab.h"
#include "PageEdits.h"
#include "PersoEditor.h"
#include "records/LimitBreakRecord.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>

namespace {
// Index of the tab in the page's QTabWidget. textsTranslatedInPageContext() checks the title found
// at this index, so inserting a tab before it makes that test fail.
constexpr int LimitTab = 5;

// Marks every text looked up in the characters page's context.
class PageTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, so texts of other contexts fall
    // back to their source text and stay without brackets.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "PersoEditor") == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                                                    : QString();
    }
    // A QTranslator without loaded data reports itself empty, and installTranslator() returns
    // false for an empty one, which would fail the QVERIFY around the call.
    bool isEmpty() const override { return false; }
};
} // namespace

// Private slots are the test functions; one ending in _data supplies the rows for the slot of the
// same name. QtTest runs init() and cleanup() around each row, so rows share no editor and no
// block contents.
class TestLimitBreaks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noEditorForSeiferAndEdea_data();
    void noEditorForSeiferAndEdea();
    void flagLists_data();
    void flagLists();
    void unusedBitsKept_data();
    void unusedBitsKept();
    void oneEditWritesOnlyItsField_data();
    void oneEditWritesOnlyItsField();
    void outsideWritesShowAtOnce_data();
    void outsideWritesShowAtOnce();

    void squallFromBytes_data();
    void squallFromBytes();
    void squallBoxesDriveTheSlider();
    void squallSliderWithTheIndicatorOff();

    void companionTechniques_data();
    void companionTechniques();
    void companionEditedTechniques();
    void sharedFlagBitsKept_data();
    void sharedFlagBitsKept();
    void sharedFlagByteAcrossPages();
    void companionName();
    void textsTranslatedInPageContext();

private:
    // Loads data and preview into the session and shows the character at that row of the list.
    // Changes made to the two blocks after this call are not part of what the test set out to
    // load.
    void open(int character);
    LimitBreakTab *tab() const { return editor->findChild<LimitBreakTab *>(); }
    // Looks the widget up by object name below the tab on each call, since selecting another
    // character replaces the tab's contents. A missing name ends the whole run through qFatal(),
    // so callers use the result without a null check.
    template <typename T> T *widget(const QString &name) const
    {
        T *found = tab()->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    // Box k stands for bit k of the character's limit break field.
    QCheckBox *box(int k) const { return widget<QCheckBox>(QStringLiteral("limit%1").arg(k)); }

    // Gives a reference to the session's block, not a snapshot. A test that needs the state at one
    // moment has to copy it into a value first, as outsideWritesShowAtOnce() does.
    const GameData &written() const { return session.gameData(); }
    const SavePreview &writtenPreview() const { return session.preview(); }

    // One session serves the whole run and outlives each editor; open() replaces its contents.
    EditSession session;
    PersoEditor *editor = nullptr;
    // Null until the first open() of a test, then it checks the model of the page's tree view
    // while the test works.
    QAbstractItemModelTester *tester = nullptr;
    // The blocks open() loads into the session.
    GameData data;
    SavePreview preview;
};

void TestLimitBreaks::initTestCase()
{
    // QtTest calls initTestCase() before the _data slots, so the name lists are filled by the time
    // flagLists_data() copies them into its rows.
    Data::fill();
}

void TestLimitBreaks::init()
{
    // Both blocks start at their full size and all zero, so a test sets only the bytes it is about
    // and can write at any offset used here without growing the block.
    data = GameData(GameDataSize, '\0');
    preview = SavePreview(SavePreviewSize, '\0');
    editor = new PersoEditor;
}

void TestLimitBreaks::cleanup()
{
    // The tester watches a model taken from the editor's tree view, so it goes before the editor.
    // Resetting the pointer makes the next open() build a tester for the new page.
    delete tester;
    tester = nullptr;
    delete editor;
    editor = nullptr;
}

void TestLimitBreaks::open(int character)
{
    // The session is loaded before the page is filled from it.
    session.load(preview, data);
    editor->fill(&session, false);
    // Created after fill() and before the row is selected, so the selection below is already
    // watched. In QtTest mode a broken model rule is reported as a test failure.
    if (!tester)
        tester = new QAbstractItemModelTester(editor->findChild<QTreeView *>()->model(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
    editor->findChild<QListWidget *>()->setCurrentRow(character);
}

void TestLimitBreaks::noEditorForSeiferAndEdea_data()
{
    QTest::addColumn<int>("character");
    // The numbers are rows of the character list, the same numbering that open() takes.
    QTest::newRow("seifer") << 6;
    QTest::newRow("edea") << 7;
}

void TestLimitBreaks::noEditorForSeiferAndEdea()
{
    QFETCH(int, character);
    // Covers the limit break fields of the other characters: two bytes at 2756 and two at 2758,
    // one each at 2760 and 2761, the companion's two technique bytes at 2762 and 2763, and its
    // eight point bytes at 2764 to 2771.
    for (int offset = 2756; offset < 2772; ++offset)
        Bytes::setU8(data, offset, 0xFF);
    // Values other than zero in Squall's two bytes, the shared flags and the preview, so that a
    // stray write of a default shows up in the comparisons below.
    Bytes::setU8(data, 3280, 1);
    Bytes::setU8(data, 3281, 5);
    Bytes::setU8(data, 3282, 0xFE);
    preview.fill('\x46');
    const GameData stored = data;
    const SavePreview storedPreview = preview;

    // Squall's editor is built first, then thrown away.
    open(0);
    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    editor->findChild<QListWidget *>()->setCurrentRow(character);
    QVERIFY(!editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    // The tab object itself stays, since tab() must still find it; only its contents are gone.
    QVERIFY(tab()->findChildren<QWidget *>().isEmpty());
    QCOMPARE(written(), stored);
    QCOMPARE(writtenPreview(), storedPreview);

    // Another character enables the tab again.
    editor->findChild<QListWidget *>()->setCurrentRow(2);
    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
}

void TestLimitBreaks::flagLists_data()
{
    // Each stored value has bit 0 set, so unchecking box 0 at the end of the test is a real
    // change. Zell's 0x0205 has bits 0, 2 and 9: toggling box 9 gives 0x0005, and unchecking box 0
    // then gives 0x0004.
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("toggled");
    QTest::newRow("zell-ten-limit-breaks") << 1 << 2758 << 2 << Data::zellLimits << 0x0205u << 9;
    QTest::newRow("irvine-eight-shots") << 2 << 2760 << 1 << Data::irvineLimits << 0x81u << 3;
    QTest::newRow("quistis-sixteen-blue-magics") << 3 << 2756 << 2 << Data::quistisLimits << 0xA001u << 15;
    // Selphie's names are six consecutive entries of the magic list, starting at index 51, rather
    // than a list of their own.
    QTest::newRow("selphie-six-magics") << 5 << 2761 << 1 << Data::magic.mid(51, 6) << 0x21u << 2;
}

void TestLimitBreaks::flagLists()
{
    QFETCH(int, character);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QStringList, names);
    QFETCH(quint32, stored);
    QFETCH(int, toggled);
    // Reads the field from the session anew on each call, so the same lambda serves after each
    // edit.
    auto field = [&] {
        return width == 2 ? quint32(Bytes::u16(written(), offset)) : quint32(Bytes::u8(written(), offset));
    };
    if (width == 2)
        Bytes::setU16(data, offset, quint16(stored));
    else
        Bytes::setU8(data, offset, quint8(stored));
    const GameData before = data;
    open(character);

    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    // Counts all check boxes in the tab, so a box for a bit without a name would fail here.
    QCOMPARE(tab()->findChildren<QCheckBox *>().size(), names.size());
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(box(k)->text(), names.at(k));
        QCOMPARE(box(k)->isChecked(), bool((stored >> k) & 1));
    }
    QCOMPARE(written(), before);

    // One box changes one bit, hence the exclusive or: Irvine's 0x81 with box 3 toggled becomes
    // 0x89.
    box(toggled)->setChecked(!box(toggled)->isChecked());
    QCOMPARE(field(), stored ^ (1u << toggled));
    box(0)->setChecked(false);
    QCOMPARE(field(), (stored ^ (1u << toggled)) & ~1u);
}

void TestLimitBreaks::unusedBitsKept_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("stored");
    // Zell has ten limit breaks, so bits 10 to 15 have no box, and Selphie's six leave bits 6 and
    // 7. Irvine and Quistis use the full width of their fields; their rows check that a full field
    // survives the edit.
    QTest::newRow("zell-bits-10-to-15") << 1 << 2758 << 2 << 0xFC01u;
    QTest::newRow("zell-all-bits") << 1 << 2758 << 2 << 0xFFFFu;
    QTest::newRow("selphie-bits-6-and-7") << 5 << 2761 << 1 << 0xC4u;
    QTest::newRow("irvine-all-bits") << 2 << 2760 << 1 << 0xFFu;
    QTest::newRow("quistis-all-bits") << 3 << 2756 << 2 << 0xFFFFu;
}

// The bits without a limit break are kept, untouched and when a box is toggled.
void TestLimitBreaks::unusedBitsKept()
{
    QFETCH(int, character);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint32, stored);
    Bytes::setU8(data, offset + width, 0x77); // the neighbouring byte is not part of the field
    if (width == 2)
        Bytes::setU16(data, offset, quint16(stored));
    else
        Bytes::setU8(data, offset, quint8(stored));
    const GameData before = data;
    open(character);
    QCOMPARE(written(), before);
    // A click flips bit 0 whatever it was: 0xFC01 becomes 0xFC00, while Selphie's 0xC4, with bit 0
    // clear, becomes 0xC5.
    box(0)->click();
    const quint32 field = width == 2 ? Bytes::u16(written(), offset) : Bytes::u8(written(), offset);
    QCOMPARE(field, stored ^ 1u);
    QCOMPARE(Bytes::u8(written(), offset + width), 0x77);
}

void TestLimitBreaks::oneEditWritesOnlyItsField_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<ByteField>("field");
    using Record = LimitBreakRecord;
    // The tag joins seed, character and widget name, which keeps the 27 rows apart and tells from
    // a failure which combination to run again.
    const auto row = [](quint32 seed, int character, const QString &widget, const ByteField &field) {
        QTest::addRow("seed-%u-character-%d-%s", seed, character, qPrintable(widget))
            << seed << character << widget << field;
    };
    for (quint32 seed = 1; seed <= 3; ++seed) {
        row(seed, 0, QStringLiteral("gunbladeAuto"), Record::gunbladeAuto());
        row(seed, 1, QStringLiteral("limit9"), Record::zellLimits());
        row(seed, 2, QStringLiteral("limit7"), Record::irvineLimits());
        row(seed, 3, QStringLiteral("limit12"), Record::quistisLimits());
        row(seed, 5, QStringLiteral("limit5"), Record::selphieLimits());
        row(seed, 4, QStringLiteral("companionName"), PreviewRecord::name(PreviewRecord::Angelo));
        row(seed, 4, QStringLiteral("points6"), Record::companionPoints(6));
        // This row and the next expect the same byte, so they don't tell which bit each box owns;
        // sharedFlagBitsKept() checks that.
        row(seed, 4, QStringLiteral("angelDisabled"), MiscRecord::sharedFlags());
        row(seed, 4, QStringLiteral("canonisation"), MiscRecord::sharedFlags());
    }
}

// An edit of one widget of the tab on random blocks writes its own field and no other byte.
void TestLimitBreaks::oneEditWritesOnlyItsField()
{
    QFETCH(quint32, seed);
    QFETCH(int, character);
    QFETCH(QString, widget);
    QFETCH(ByteField, field);
    data = randomGameData(seed);
    preview = randomPreview(seed);
    open(character);
    // The fetched string named widget hides the member template of that name, so the call needs
    // this->.
    editLikeAUser(this->widget<QWidget>(widget));
    // The preview and data members still hold what open() loaded, and serve as the state before
    // the edit.
    verifyOnlyFieldChanged(session, preview, data, field);
}

void TestLimitBreaks::outsideWritesShowAtOnce_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    using Record = LimitBreakRecord;
    // The block travels as an int and is cast back to GameBlock in the test. For a check box the
    // shown text is the number of its Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
    const auto row = [](const char *name, int character, const ByteField &at, const QByteArray &bytes,
                         const char *widget, const QString &shown) {
        QTest::newRow(name) << character << int(at.block) << at.offset << bytes << QString::fromLatin1(widget)
                            << shown;
    };
    row("gunblade-auto", 0, Record::gunbladeAuto(), QByteArray::fromHex("01"), "gunbladeAuto",
        QStringLiteral("2"));
    row("indicator-setting", 0, Record::renzokukenIndicator(), QByteArray::fromHex("2a"), "indicatorSlider",
        QStringLiteral("42"));
    // 0xaa is 170, above 127, which the tab shows as the indicator being off.
    row("indicator-off", 0, Record::renzokukenIndicator(), QByteArray::fromHex("aa"), "indicator",
        QStringLiteral("0"));
    // The low byte comes first: 00 02 is 0x0200, which is bit 9 and so box 9.
    row("zell-limit", 1, Record::zellLimits(), QByteArray::fromHex("0002"), "limit9", QStringLiteral("2"));
    row("selphie-limit", 5, Record::selphieLimits(), QByteArray::fromHex("20"), "limit5",
        QStringLiteral("2"));
    // Bit 3 in the known byte alone gives a partial check. The next row sets the same bit in the
    // completed byte alone, which is enough for a full check.
    row("technique-known", 4, Record::companionKnown(), QByteArray::fromHex("08"), "limit3",
        QStringLiteral("1"));
    row("technique-completed", 4, Record::companionCompleted(), QByteArray::fromHex("08"), "limit3",
        QStringLiteral("2"));
    row("technique-points", 4, Record::companionPoints(2), QByteArray::fromHex("c8"), "points2",
        QStringLiteral("200"));
    row("angelo-disabled", 4, MiscRecord::sharedFlags(), QByteArray::fromHex("10"), "angelDisabled",
        QStringLiteral("2"));
    // 0x2e is the canonisation bit 0x20 plus 0x0e, bits that belong to other settings in the byte.
    row("canonisation", 4, MiscRecord::sharedFlags(), QByteArray::fromHex("2e"), "canonisation",
        QStringLiteral("2"));
    row("angelo-name", 4, PreviewRecord::name(PreviewRecord::Angelo),
        FF8Text::toFF8(QStringLiteral("Rex"), false), "companionName", QStringLiteral("Rex"));
}

// A write into the session at bytes the tab shows, as the hexadecimal page makes it, shows
// at once, and showing it writes nothing back.
void TestLimitBreaks::outsideWritesShowAtOnce()
{
    QFETCH(int, character);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    open(character);
    QVERIFY(session.write(GameBlock(block), offset, bytes));
    // Copied after the write and before the widget is read, so the comparisons at the end catch a
    // widget that writes back while it updates.
    const GameData expected = written();
    const SavePreview expectedPreview = writtenPreview();
    QCOMPARE(shownValue(this->widget<QWidget>(widget)), shown);
    QCOMPARE(written(), expected);
    QCOMPARE(writtenPreview(), expectedPreview);
}

// The rows fit these rules. The gunblade box follows bit 0 of its byte, so 2 shows unchecked and 3
// checked. The indicator is on below 128, and the slider then shows the byte, otherwise 0. The
// indicator box is enabled only for gunblade byte 0. The slider is enabled when that byte is 0 or
// the indicator is on, so 1 with 127 enables it and 3 with 128 does not.
void TestLimitBreaks::squallFromBytes_data()
{
    QTest::addColumn<int>("autoByte");
    QTest::addColumn<int>("indicatorByte");
    QTest::addColumn<bool>("autoChecked");
    QTest::addColumn<bool>("indicatorChecked");
    QTest::addColumn<bool>("indicatorEnabled");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("sliderEnabled");
    QTest::newRow("manual-indicator-40") << 0 << 40 << false << true << true << 40 << true;
    QTest::newRow("indicator-off-200-kept-slider-enabled-by-byte-0")
        << 0 << 200 << false << false << true << 0 << true;
    QTest::newRow("auto-byte-2-shows-unchecked-kept") << 2 << 40 << false << true << false << 40 << true;
    QTest::newRow("auto-on-indicator-127-slider-enabled-by-indicator")
        << 1 << 127 << true << true << false << 127 << true;
    QTest::newRow("auto-byte-3-indicator-off-kept") << 3 << 128 << true << false << false << 0 << false;
}

// The widgets show the two bytes as they can; the bytes themselves are kept until edited.
void TestLimitBreaks::squallFromBytes()
{
    QFETCH(int, autoByte);
    QFETCH(int, indicatorByte);
    QFETCH(bool, autoChecked);
    QFETCH(bool, indicatorChecked);
    QFETCH(bool, indicatorEnabled);
    QFETCH(int, slider);
    QFETCH(bool, sliderEnabled);
    Bytes::setU8(data, 3280, quint8(autoByte));
    Bytes::setU8(data, 3281, quint8(indicatorByte));
    // The shared flag byte follows directly after Squall's two bytes; the test ends by checking
    // that his edits did not reach it.
    Bytes::setU8(data, 3282, 0xFF);
    open(0);

    QCOMPARE(widget<QCheckBox>(QStringLiteral("gunbladeAuto"))->isChecked(), autoChecked);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("indicator"))->isChecked(), indicatorChecked);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("indicator"))->isEnabled(), indicatorEnabled);
    QCOMPARE(widget<QSlider>(QStringLiteral("indicatorSlider"))->value(), slider);
    QCOMPARE(widget<QSlider>(QStringLiteral("indicatorSlider"))->isEnabled(), sliderEnabled);
    QCOMPARE(widget<QLabel>(QStringLiteral("indicatorValue"))->text(), QString::number(slider));
    QCOMPARE(Bytes::u8(written(), 3280), autoByte);
    QCOMPARE(Bytes::u8(written(), 3281), indicatorByte);
    QCOMPARE(written(), data);

    // Toggled, the gunblade box writes the game's 1 or 0.
    auto *automatic = widget<QCheckBox>(QStringLiteral("gunbladeAuto"));
    automatic->click();
    // An unusual byte is normalised by the first click and does not come back with the second: 2
    // shows unchecked and becomes 1, then 0, while 3 shows checked and becomes 0, then 1.
    QCOMPARE(Bytes::u8(written(), 3280), autoChecked ? 0 : 1);
    automatic->click();
    QCOMPARE(Bytes::u8(written(), 3280), autoChecked ? 1 : 0);
    QCOMPARE(Bytes::u8(written(), 3281), indicatorByte);
    QCOMPARE(Bytes::u8(written(), 3282), 0xFF);
}

void TestLimitBreaks::squallBoxesDriveTheSlider()
{
    Bytes::setU8(data, 3281, 40);
    open(0);
    auto *automatic = widget<QCheckBox>(QStringLiteral("gunbladeAuto"));
    auto *indicator = widget<QCheckBox>(QStringLiteral("indicator"));
    auto *slider = widget<QSlider>(QStringLiteral("indicatorSlider"));

    // Switching the gunblade box on by hand disables both widgets even though the indicator is on,
    // unlike loading byte 1 with the indicator on, which leaves the slider enabled in
    // squallFromBytes().
    automatic->setChecked(true);
    QVERIFY(!indicator->isEnabled());
    QVERIFY(!slider->isEnabled());
    automatic->setChecked(false);
    QVERIFY(indicator->isEnabled());
    QVERIFY(slider->isEnabled());

    slider->setValue(99);
    QCOMPARE(widget<QLabel>(QStringLiteral("indicatorValue"))->text(), QStringLiteral("99"));
    QCOMPARE(Bytes::u8(written(), 3281), 99);

    indicator->setChecked(false);
    QVERIFY(!slider->isEnabled());
    // The box is already unchecked, so Qt emits no toggle signal and the slider stays disabled.
    automatic->setChecked(false);
    QVERIFY(!slider->isEnabled());
    // Switching the indicator off stores a plain 128; the 99 set before is not kept in the low
    // bits.
    QCOMPARE(Bytes::u8(written(), 3281), 128);
    QCOMPARE(Bytes::u8(written(), 3280), 0);
}

// With the gunblade byte 0 the slider stays enabled while the indicator is off; its value
// is stored only once the indicator is switched on.
void TestLimitBreaks::squallSliderWithTheIndicatorOff()
{
    Bytes::setU8(data, 3281, 200);
    open(0);
    auto *indicator = widget<QCheckBox>(QStringLiteral("indicator"));
    auto *slider = widget<QSlider>(QStringLiteral("indicatorSlider"));
    // Enabled because init() left the gunblade byte at 0.
    QVERIFY(slider->isEnabled());
    slider->setValue(30);
    // The byte stays at 200 although the slider moved to 30.
    QCOMPARE(written(), data);
    indicator->setChecked(true);
    QCOMPARE(Bytes::u8(written(), 3281), 30);
    slider->setValue(31);
    QCOMPARE(Bytes::u8(written(), 3281), 31);
    // Stores 128, not 128 plus the slider's 31.
    indicator->setChecked(false);
    QCOMPARE(Bytes::u8(written(), 3281), 128);
}

// Bit k of each byte belongs to technique k. Bit 7 of completed is clear in all rows, because the
// test goes on to check box 7 and needs that to be a change. In the mixed row, completed 0x41
// checks boxes 0 and 6, known 0x30 makes 4 and 5 partial, and checking box 7 then gives 0xC1 and
// 0xB0.
void TestLimitBreaks::companionTechniques_data()
{
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("known");
    QTest::newRow("completed-not-known-kept") << 0x01 << 0x00;
    QTest::newRow("known-only-stays-partial") << 0x00 << 0x80;
    QTest::newRow("both-set") << 0x0F << 0x0F;
    QTest::newRow("mixed") << 0x41 << 0x30;
    QTest::newRow("none") << 0x00 << 0x00;
}

void TestLimitBreaks::companionTechniques()
{
    QFETCH(int, completed);
    QFETCH(int, known);
    Bytes::setU8(data, 2762, quint8(completed));
    Bytes::setU8(data, 2763, quint8(known));
    // Eight different values from 1 to 211, all within a byte, so points shown at the wrong
    // technique would be noticed.
    for (int k = 0; k < 8; ++k)
        Bytes::setU8(data, 2764 + k, quint8(30 * k + 1));
    open(4);

    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    for (int k = 0; k < 8; ++k) {
        // Completed wins over known, so a technique completed but not known is shown fully
        // checked, and the bytes keep that combination until an edit.
        const Qt::CheckState expected = (completed >> k) & 1 ? Qt::Checked
            : (known >> k) & 1                               ? Qt::PartiallyChecked
                                                             : Qt::Unchecked;
        QCOMPARE(box(k)->checkState(), expected);
        QCOMPARE(box(k)->text(), Data::rinoaLimits.at(k));
        QVERIFY(box(k)->isTristate());
        QCOMPARE(widget<QSpinBox>(QStringLiteral("points%1").arg(k))->value(), 30 * k + 1);
    }
    QCOMPARE(written(), data);

    // A technique checked is completed and known; the other techniques' bits stay.
    QVERIFY(box(7)->checkState() != Qt::Checked);
    box(7)->setCheckState(Qt::Checked);
    QCOMPARE(Bytes::u8(written(), 2762), completed | 0x80);
    QCOMPARE(Bytes::u8(written(), 2763), known | 0x80);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(Bytes::u8(written(), 2764 + k), 30 * k + 1);
}

void TestLimitBreaks::companionEditedTechniques()
{
    Bytes::setU8(data, 2762, 0xFF);
    Bytes::setU8(data, 2763, 0xFF);
    open(4);
    // A partial check clears only the completed bit, while unchecking clears both. From 0xFF,
    // completed loses bits 1 and 2 and becomes 0xF9, and known loses only bit 2 and becomes 0xFB.
    box(1)->setCheckState(Qt::PartiallyChecked);
    box(2)->setCheckState(Qt::Unchecked);
    widget<QSpinBox>(QStringLiteral("points7"))->setValue(255);
    QCOMPARE(Bytes::u8(written(), 2762), 0xF9);
    QCOMPARE(Bytes::u8(written(), 2763), 0xFB);
    // Points of technique 7 lie at 2764 + 7 = 2771, the last byte of the companion's data.
    QCOMPARE(Bytes::u8(written(), 2771), 255);
    QCOMPARE(Bytes::u8(written(), 2772), 0); // the item block that follows is not touched
}

void TestLimitBreaks::sharedFlagBitsKept_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("angel");
    QTest::addColumn<bool>("canonisation");
    QTest::addColumn<int>("result");
    // The angel box owns 0x10 and the canonisation box 0x20. Both on turns 0xCF into 0xFF, both
    // off turns 0xFF into 0xCF, and 0x20 with only the angel wanted ends as 0x10.
    QTest::newRow("others-set-both-switched-on") << 0xCF << true << true << 0xFF;
    QTest::newRow("others-set-both-switched-off") << 0xFF << false << false << 0xCF;
    QTest::newRow("others-clear-angel-only") << 0x20 << true << false << 0x10;
    QTest::newRow("gf-bits-canonisation-only") << 0x0E << false << true << 0x2E;
}

void TestLimitBreaks::sharedFlagBitsKept()
{
    QFETCH(int, stored);
    QFETCH(bool, angel);
    QFETCH(bool, canonisation);
    QFETCH(int, result);
    Bytes::setU8(data, 3282, quint8(stored));
    open(4);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("angelDisabled"))->isChecked(), bool(stored & 0x10));
    QCOMPARE(widget<QCheckBox>(QStringLiteral("canonisation"))->isChecked(), bool(stored & 0x20));
    QCOMPARE(Bytes::u8(written(), 3282), stored);

    // Where the wanted state is already shown, setChecked() does nothing, so some rows exercise a
    // single write.
    widget<QCheckBox>(QStringLiteral("angelDisabled"))->setChecked(angel);
    widget<QCheckBox>(QStringLiteral("canonisation"))->setChecked(canonisation);
    QCOMPARE(Bytes::u8(written(), 3282), result);
}

// The GF page and the characters page show bits of one byte: an edit on either shows on
// the other through the session and keeps the bits the other page shows.
void TestLimitBreaks::sharedFlagByteAcrossPages()
{
    const int flags = MiscRecord::sharedFlags().offset;
    // 0xC1 leaves the bits of all five boxes clear while bits 0, 6 and 7, shown by none of them,
    // are set and must survive both clicks.
    Bytes::setU8(data, flags, 0xC1);
    open(4);
    GfEditor gfPage;
    // Filled from the same session as the characters page, which is the only link between the two
    // pages here.
    gfPage.fill(&session, false);
    gfPage.findChild<QListWidget *>()->setCurrentRow(GfEditor::DiversEntry);
    const auto gfBox = [&](const char *name) { return gfPage.findChild<QCheckBox *>(QLatin1String(name)); };
    auto *angel = widget<QCheckBox>(QStringLiteral("angelDisabled"));
    auto *canonisation = widget<QCheckBox>(QStringLiteral("canonisation"));
    QVERIFY(gfBox("odin") && gfBox("phoenix") && gfBox("gilgamesh"));

    // Phoenix is 0x04, so 0xC1 becomes 0xC5; the angel's 0x10 then makes it 0xD5.
    gfBox("phoenix")->click();
    QCOMPARE(Bytes::u8(written(), flags), 0xC5);
    QVERIFY(!angel->isChecked() && !canonisation->isChecked());
    angel->click();
    QCOMPARE(Bytes::u8(written(), flags), 0xD5);
    QVERIFY(gfBox("phoenix")->isChecked());
    QVERIFY(!gfBox("odin")->isChecked() && !gfBox("gilgamesh")->isChecked());

    // A write of the whole byte, as the hexadecimal page makes it, shows on both pages.
    QVERIFY(session.write(GameBlock::GameData, flags, QByteArray(1, char(0x2A))));
    QVERIFY(gfBox("odin")->isChecked() && !gfBox("phoenix")->isChecked() && gfBox("gilgamesh")->isChecked());
    QVERIFY(!angel->isChecked() && canonisation->isChecked());
    QCOMPARE(Bytes::u8(written(), flags), 0x2A);
}

void TestLimitBreaks::companionName()
{
    // "Angelo", its zero byte, then bytes the name does not show.
    const QByteArray field
        = FF8Text::toFF8(QStringLiteral("Angelo"), false) + QByteArray("\0\x51\x52\x53\x54\x55", 6);
    QCOMPARE(field.size(), 12);
    preview.replace(44, 12, field);
    const SavePreview stored = preview;
    open(4);
    QCOMPARE(widget<QLineEdit>(QStringLiteral("companionName"))->text(), QStringLiteral("Angelo"));
    const QList<QLabel *> labels = tab()->findChildren<QLabel *>();
    // The label in front of the name comes from entry 15 of the names list, followed by a space
    // and a colon.
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
        [](const QLabel *label) { return label->text() == Data::names.at(15) + QStringLiteral(" :"); }));
    QCOMPARE(writtenPreview(), stored);

    widget<QLineEdit>(QStringLiteral("companionName"))->setText(QStringLiteral("Angelo the dog"));
    // The field holds 11 characters and a closing zero. The 14 characters typed are cut to "Angelo
    // the ", with its trailing space, and the leftover bytes behind the old name are overwritten.
    QCOMPARE(writtenPreview().mid(44, 12),
        FF8Text::toFF8(QStringLiteral("Angelo the "), false) + QByteArray(1, '\0'));
    // The name occupies bytes 44 to 55 of the preview; both sides of it must stay as loaded.
    QCOMPARE(writtenPreview().left(44), stored.left(44));
    QCOMPARE(writtenPreview().mid(56), stored.mid(56));
}

void TestLimitBreaks::textsTranslatedInPageContext()
{
    PageTranslator translator;
    // Installed before open(), so the translator is in place when the page and the tab set their
    // texts. A text looked up under another class's context would come out without brackets.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    open(0);
    const QString squall = widget<QCheckBox>(QStringLiteral("gunbladeAuto"))->text();
    editor->findChild<QListWidget *>()->setCurrentRow(4);
    const QString angel = widget<QCheckBox>(QStringLiteral("angelDisabled"))->text();
    const QString tabTitle = editor->findChild<QTabWidget *>()->tabText(LimitTab);
    // Removed before the comparisons, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(squall, QStringLiteral("<Gunblade auto>"));
    QCOMPARE(angel, QStringLiteral("<Angel désactivé>"));
    QCOMPARE(tabTitle, QStringLiteral("<Limit Break>"));
}

// The widgets need a running application object, which this macro's main() creates. The moc file
// is included below because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_MAIN(TestLimitBreaks)
#include "tst_limitbreaks.moc"
