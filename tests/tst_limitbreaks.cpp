/*
 * Tests the limit break tab of the character page in both directions: bytes placed in a save must
 * show up in the widgets, and save() must put the right bytes back. A test sets bytes in data or
 * preview, calls open() to fill the editor and choose a character row, works the widgets, then
 * calls save() and compares the buffers. The bytes have to be set before open(), because that is
 * when the editor is handed them. init() and cleanup() renew the editor and both buffers around
 * each data row, so no row sees what another left behind.
 */
#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "FF8Text.h"
#include "GameData.h"
#include "LimitBreakTab.h"
#include "PersoEditor.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>

namespace {
// Zero-based position of the limit break tab in the page's QTabWidget; it must follow any change
// in the order of the tabs.
constexpr int LimitTab = 5;

// Marks every text looked up in the characters page's context.
class PageTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, so texts from other contexts keep
    // their source wording. The source is decoded as UTF-8 because some of the texts contain
    // accents.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "PersoEditor") == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                                                    : QString();
    }
    // The base class calls itself empty as long as no catalogue is loaded, and installTranslator()
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
};
} // namespace

// QTest runs the private slots in the order of their declaration and takes the rows of a test from
// the slot of the same name ending in _data.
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
    void unusedBitsCleared_data();
    void unusedBitsCleared();

    void squallFromBytes_data();
    void squallFromBytes();
    void squallBoxesDriveTheSlider();

    void companionTechniques_data();
    void companionTechniques();
    void companionEditedTechniques();
    void sharedFlagBitsKept_data();
    void sharedFlagBitsKept();
    void companionName();
    void textsTranslatedInPageContext();

private:
    void open(int character);
    LimitBreakTab *tab() const { return editor->findChild<LimitBreakTab *>(); }
    // Finds a widget of the tab by its object name. A missing one ends the whole run through
    // qFatal(), since QVERIFY contains a plain return and cannot be used in a function that
    // returns a value.
    template <typename T> T *widget(const QString &name) const
    {
        T *found = tab()->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    // The number in the object name is also the bit number in the character's flag field: box(3)
    // stands for the bit with value 8.
    QCheckBox *box(int k) const { return widget<QCheckBox>(QStringLiteral("limit%1").arg(k)); }

    QTemporaryDir dir;
    PersoEditor *editor = nullptr;
    // Created by the first open() of a test and deleted in cleanup().
    QAbstractItemModelTester *tester = nullptr;
    // The editor receives the addresses of data and preview in open(), so both must outlive it.
    GameData data;
    SavePreview preview;
};

void TestLimitBreaks::initTestCase()
{
    QVERIFY(dir.isValid());
    // The settings go to a temporary directory, which exists as long as the test object does.
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    // QTest calls this slot before any _data slot, and flagLists_data() already reads the name
    // lists of Data.
    Data::fill();
}

void TestLimitBreaks::init()
{
    // Bytes that a test does not set are therefore zero, which several expected results rely on.
    data = GameData(GameDataSize, '\0');
    preview = SavePreview(SavePreviewSize, '\0');
    editor = new PersoEditor;
}

void TestLimitBreaks::cleanup()
{
    // The tester watches a model reached through the editor's tree view, so it goes first.
    // Resetting the pointer makes the next open() build a tester for the new editor instead of
    // keeping a dangling one.
    delete tester;
    tester = nullptr;
    delete editor;
    editor = nullptr;
}

// Loads the buffers into the editor and selects a character by its row: 0 is Squall, 1 Zell, 2
// Irvine, 3 Quistis, 4 Rinoa, 5 Selphie, 6 Seifer and 7 Edea.
void TestLimitBreaks::open(int character)
{
    editor->fill(&data, &preview, false);
    // The tester is attached after fill() and before the row changes, so it also watches the
    // selection being made. In QtTest mode a broken model rule fails the running test.
    if (!tester)
        tester = new QAbstractItemModelTester(editor->findChild<QTreeView *>()->model(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
    editor->findChild<QListWidget *>()->setCurrentRow(character);
}

void TestLimitBreaks::noEditorForSeiferAndEdea_data()
{
    QTest::addColumn<int>("character");
    QTest::newRow("seifer") << 6;
    QTest::newRow("edea") << 7;
}

void TestLimitBreaks::noEditorForSeiferAndEdea()
{
    QFETCH(int, character);
    // These 16 bytes hold the limit break fields of the other characters. With 0xFF everywhere, a
    // stray write by Zell's or Selphie's editor would show, because those clear their unused bits.
    for (int offset = 2756; offset < 2772; ++offset)
        Bytes::setU8(data, offset, 0xFF);
    // Values that Squall's editor writes back as they are.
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
    // No event loop runs between the row change and this check, so Squall's widgets must already
    // be gone from the tab when setCurrentRow() returns.
    QVERIFY(tab()->findChildren<QWidget *>().isEmpty());
    editor->save();
    // Whole buffers are compared, so a change at any offset fails the test, not just one in the
    // limit break fields.
    QCOMPARE(data, stored);
    QCOMPARE(preview, storedPreview);

    // Another character enables the tab again.
    editor->findChild<QListWidget *>()->setCurrentRow(2);
    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
}

void TestLimitBreaks::flagLists_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("toggled");
    // 0x0205 has bits 0, 2 and 9 set. Toggling bit 9 and clearing bit 0 leaves 0x0004.
    QTest::newRow("zell-ten-limit-breaks") << 1 << 2758 << 2 << Data::zellLimits << 0x0205u << 9;
    QTest::newRow("irvine-eight-shots") << 2 << 2760 << 1 << Data::irvineLimits << 0x81u << 3;
    QTest::newRow("quistis-sixteen-blue-magics") << 3 << 2756 << 2 << Data::quistisLimits << 0xA001u << 15;
    // Selphie's six names are entries 51 to 56 of the magic list. 0x21 becomes 0x25 with bit 2
    // toggled, then 0x24 without bit 0.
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
    // Reads the buffer at the time of the call, so it gives the value left by the latest save().
    auto field
        = [&] { return width == 2 ? quint32(Bytes::u16(data, offset)) : quint32(Bytes::u8(data, offset)); };
    if (width == 2)
        Bytes::setU16(data, offset, quint16(stored));
    else
        Bytes::setU8(data, offset, quint8(stored));
    // The stored values use just those bits that have a box, which is why saving without an edit
    // must give back the same buffer.
    const GameData before = data;
    open(character);

    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    // Counts the check boxes of the whole tab, so a surplus box fails the test as well as a
    // missing one.
    QCOMPARE(tab()->findChildren<QCheckBox *>().size(), names.size());
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(box(k)->text(), names.at(k));
        QCOMPARE(box(k)->isChecked(), bool((stored >> k) & 1));
    }
    editor->save();
    QCOMPARE(data, before);

    box(toggled)->setChecked(!box(toggled)->isChecked());
    box(0)->setChecked(false);
    editor->save();
    // The exclusive or flips the toggled bit and the mask removes bit 0. Bit 0 is set in every row
    // of the table, so clearing its box is a real change.
    QCOMPARE(field(), (stored ^ (1u << toggled)) & ~1u);
}

void TestLimitBreaks::unusedBitsCleared_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<quint32>("written");
    // Ten boxes cover bits 0 to 9, a mask of 0x03FF, so 0xFC01 is written back as 0x0001.
    QTest::newRow("zell-bits-10-to-15") << 1 << 2758 << 2 << 0xFC01u << 0x0001u;
    QTest::newRow("zell-all-bits") << 1 << 2758 << 2 << 0xFFFFu << 0x03FFu;
    // Six boxes give the mask 0x3F, and 0xC4 & 0x3F is 0x04. Irvine's eight and Quistis's sixteen
    // boxes fill their fields, so nothing is lost there.
    QTest::newRow("selphie-bits-6-and-7") << 5 << 2761 << 1 << 0xC4u << 0x04u;
    QTest::newRow("irvine-keeps-all") << 2 << 2760 << 1 << 0xFFu << 0xFFu;
    QTest::newRow("quistis-keeps-all") << 3 << 2756 << 2 << 0xFFFFu << 0xFFFFu;
}

void TestLimitBreaks::unusedBitsCleared()
{
    QFETCH(int, character);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint32, stored);
    QFETCH(quint32, written);
    Bytes::setU8(data, offset + width, 0x77); // the neighbouring byte is not part of the field
    if (width == 2)
        Bytes::setU16(data, offset, quint16(stored));
    else
        Bytes::setU8(data, offset, quint8(stored));
    open(character);
    editor->save();
    QCOMPARE(width == 2 ? quint32(Bytes::u16(data, offset)) : quint32(Bytes::u8(data, offset)), written);
    // The byte behind the field belongs to someone else: for Zell it is 2760, where Irvine's flags
    // are. A write that is one byte too wide would overwrite the 0x77.
    QCOMPARE(Bytes::u8(data, offset + width), 0x77);
}

// Bit 0 of the first byte decides the auto box, so 2 shows unchecked and 3 checked, and the byte
// is written back as 0 or 1. An indicator byte up to 127 means on, with that value on the slider;
// from 128 it means off, shows 0 and is written as 128. After loading, the indicator box is
// enabled if the first byte is 0, and the slider if the first byte is 0 or the indicator is on.
void TestLimitBreaks::squallFromBytes_data()
{
    QTest::addColumn<int>("autoByte");
    QTest::addColumn<int>("indicatorByte");
    QTest::addColumn<bool>("autoChecked");
    QTest::addColumn<bool>("indicatorChecked");
    QTest::addColumn<bool>("indicatorEnabled");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("sliderEnabled");
    QTest::addColumn<int>("writtenAuto");
    QTest::addColumn<int>("writtenIndicator");
    QTest::newRow("manual-indicator-40") << 0 << 40 << false << true << true << 40 << true << 0 << 40;
    QTest::newRow("indicator-off-200-writes-128-slider-enabled-by-byte-0")
        << 0 << 200 << false << false << true << 0 << true << 0 << 128;
    QTest::newRow("auto-byte-2-shows-unchecked")
        << 2 << 40 << false << true << false << 40 << true << 0 << 40;
    QTest::newRow("auto-on-indicator-127-slider-enabled-by-indicator")
        << 1 << 127 << true << true << false << 127 << true << 1 << 127;
    QTest::newRow("auto-byte-3-indicator-off")
        << 3 << 128 << true << false << false << 0 << false << 1 << 128;
}

void TestLimitBreaks::squallFromBytes()
{
    QFETCH(int, autoByte);
    QFETCH(int, indicatorByte);
    QFETCH(bool, autoChecked);
    QFETCH(bool, indicatorChecked);
    QFETCH(bool, indicatorEnabled);
    QFETCH(int, slider);
    QFETCH(bool, sliderEnabled);
    QFETCH(int, writtenAuto);
    QFETCH(int, writtenIndicator);
    Bytes::setU8(data, 3280, quint8(autoByte));
    Bytes::setU8(data, 3281, quint8(indicatorByte));
    // Byte 3282 holds flags shown on Rinoa's page, so saving Squall must leave it as it was.
    Bytes::setU8(data, 3282, 0xFF);
    open(0);

    QCOMPARE(widget<QCheckBox>(QStringLiteral("gunbladeAuto"))->isChecked(), autoChecked);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("indicator"))->isChecked(), indicatorChecked);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("indicator"))->isEnabled(), indicatorEnabled);
    QCOMPARE(widget<QSlider>(QStringLiteral("indicatorSlider"))->value(), slider);
    QCOMPARE(widget<QSlider>(QStringLiteral("indicatorSlider"))->isEnabled(), sliderEnabled);
    QCOMPARE(widget<QLabel>(QStringLiteral("indicatorValue"))->text(), QString::number(slider));
    editor->save();
    QCOMPARE(Bytes::u8(data, 3280), writtenAuto);
    QCOMPARE(Bytes::u8(data, 3281), writtenIndicator);
    QCOMPARE(Bytes::u8(data, 3282), 0xFF);
}

// Covers the enabling that follows clicks. Byte 3280 is still 0 from init(), so the auto box
// starts unchecked and both other controls start enabled.
void TestLimitBreaks::squallBoxesDriveTheSlider()
{
    Bytes::setU8(data, 3281, 40);
    open(0);
    auto *automatic = widget<QCheckBox>(QStringLiteral("gunbladeAuto"));
    auto *indicator = widget<QCheckBox>(QStringLiteral("indicator"));
    auto *slider = widget<QSlider>(QStringLiteral("indicatorSlider"));

    automatic->setChecked(true);
    QVERIFY(!indicator->isEnabled());
    QVERIFY(!slider->isEnabled());
    automatic->setChecked(false);
    QVERIFY(indicator->isEnabled());
    QVERIFY(slider->isEnabled());

    slider->setValue(99);
    QCOMPARE(widget<QLabel>(QStringLiteral("indicatorValue"))->text(), QStringLiteral("99"));
    editor->save();
    QCOMPARE(Bytes::u8(data, 3281), 99);

    indicator->setChecked(false);
    QVERIFY(!slider->isEnabled());
    // The auto box is already unchecked here, so this call changes nothing and the slider has to
    // stay disabled.
    automatic->setChecked(false);
    QVERIFY(!slider->isEnabled());
    editor->save();
    // Switching the indicator off writes 128 and drops the 99 saved before.
    QCOMPARE(Bytes::u8(data, 3281), 128);
    QCOMPARE(Bytes::u8(data, 3280), 0);
}

// A completed technique also counts as known when written: the known byte becomes known |
// completed. In the mixed row, 0x30 | 0x41 gives 0x71.
void TestLimitBreaks::companionTechniques_data()
{
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("known");
    QTest::addColumn<int>("writtenCompleted");
    QTest::addColumn<int>("writtenKnown");
    QTest::newRow("completed-not-known-becomes-known") << 0x01 << 0x00 << 0x01 << 0x01;
    QTest::newRow("known-only-stays-partial") << 0x00 << 0x80 << 0x00 << 0x80;
    QTest::newRow("both-set") << 0x0F << 0x0F << 0x0F << 0x0F;
    QTest::newRow("mixed") << 0x41 << 0x30 << 0x41 << 0x71;
    QTest::newRow("none") << 0x00 << 0x00 << 0x00 << 0x00;
}

void TestLimitBreaks::companionTechniques()
{
    QFETCH(int, completed);
    QFETCH(int, known);
    QFETCH(int, writtenCompleted);
    QFETCH(int, writtenKnown);
    Bytes::setU8(data, 2762, quint8(completed));
    Bytes::setU8(data, 2763, quint8(known));
    // Gives the values 1, 31, 61 and so on up to 211. They all differ and fit in a byte, so
    // swapped fields would be noticed.
    for (int k = 0; k < 8; ++k)
        Bytes::setU8(data, 2764 + k, quint8(30 * k + 1));
    open(4);

    QVERIFY(editor->findChild<QTabWidget *>()->isTabEnabled(LimitTab));
    for (int k = 0; k < 8; ++k) {
        // The completed bit wins over the known bit; a technique that is known but not completed
        // shows as partially checked.
        const Qt::CheckState expected = (completed >> k) & 1 ? Qt::Checked
            : (known >> k) & 1                               ? Qt::PartiallyChecked
                                                             : Qt::Unchecked;
        QCOMPARE(box(k)->checkState(), expected);
        QCOMPARE(box(k)->text(), Data::rinoaLimits.at(k));
        QVERIFY(box(k)->isTristate());
        QCOMPARE(widget<QSpinBox>(QStringLiteral("points%1").arg(k))->value(), 30 * k + 1);
    }
    editor->save();
    QCOMPARE(Bytes::u8(data, 2762), writtenCompleted);
    QCOMPARE(Bytes::u8(data, 2763), writtenKnown);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(Bytes::u8(data, 2764 + k), 30 * k + 1);
}

void TestLimitBreaks::companionEditedTechniques()
{
    Bytes::setU8(data, 2762, 0xFF);
    Bytes::setU8(data, 2763, 0xFF);
    open(4);
    box(1)->setCheckState(Qt::PartiallyChecked);
    box(2)->setCheckState(Qt::Unchecked);
    widget<QSpinBox>(QStringLiteral("points7"))->setValue(255);
    editor->save();
    // Partly checking box 1 clears its completed bit but keeps it known, while unchecking box 2
    // clears both. 0xFF without bits 1 and 2 is 0xF9, and without bit 2 alone 0xFB.
    QCOMPARE(Bytes::u8(data, 2762), 0xF9);
    QCOMPARE(Bytes::u8(data, 2763), 0xFB);
    QCOMPARE(Bytes::u8(data, 2771), 255);
    QCOMPARE(Bytes::u8(data, 2772), 0); // the item block that follows is not touched
}

// Two bits of byte 3282 belong to this page, 0x10 and 0x20. The other six, mask 0xCF, must come
// back as stored: 0x0E with canonisation switched on becomes 0x2E.
void TestLimitBreaks::sharedFlagBitsKept_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("angel");
    QTest::addColumn<bool>("canonisation");
    QTest::addColumn<int>("written");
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
    QFETCH(int, written);
    Bytes::setU8(data, 3282, quint8(stored));
    open(4);
    QCOMPARE(widget<QCheckBox>(QStringLiteral("angelDisabled"))->isChecked(), bool(stored & 0x10));
    QCOMPARE(widget<QCheckBox>(QStringLiteral("canonisation"))->isChecked(), bool(stored & 0x20));
    editor->save();
    // Saving before any edit must return the stored byte, including the bits that have no box.
    QCOMPARE(Bytes::u8(data, 3282), stored);

    widget<QCheckBox>(QStringLiteral("angelDisabled"))->setChecked(angel);
    widget<QCheckBox>(QStringLiteral("canonisation"))->setChecked(canonisation);
    editor->save();
    QCOMPARE(Bytes::u8(data, 3282), written);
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
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
        [](const QLabel *label) { return label->text() == Data::names.at(15) + QStringLiteral(" :"); }));
    editor->save();
    // A name that was not edited must keep even the filler bytes after its terminator.
    QCOMPARE(preview, stored);

    widget<QLineEdit>(QStringLiteral("companionName"))->setText(QStringLiteral("Angelo the dog"));
    editor->save();
    // The field holds 11 characters and a terminating zero, so the 14 characters entered are cut
    // after "Angelo the ", whose final space is kept. The checks below cover the bytes before 44
    // and from 56 on.
    QCOMPARE(preview.mid(44, 12), FF8Text::toFF8(QStringLiteral("Angelo the "), false) + QByteArray(1, '\0'));
    QCOMPARE(preview.left(44), stored.left(44));
    QCOMPARE(preview.mid(56), stored.mid(56));
}

void TestLimitBreaks::textsTranslatedInPageContext()
{
    PageTranslator translator;
    // The editor was constructed in init(), before this translator existed, yet its tab title must
    // come out translated too.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    open(0);
    // Read before the row changes, because this box is part of Squall's editor.
    const QString squall = widget<QCheckBox>(QStringLiteral("gunbladeAuto"))->text();
    editor->findChild<QListWidget *>()->setCurrentRow(4);
    const QString angel = widget<QCheckBox>(QStringLiteral("angelDisabled"))->text();
    const QString tabTitle = editor->findChild<QTabWidget *>()->tabText(LimitTab);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(squall, QStringLiteral("<Gunblade auto>"));
    QCOMPARE(angel, QStringLiteral("<Angel désactivé>"));
    QCOMPARE(tabTitle, QStringLiteral("<Limit Break>"));
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestLimitBreaks)
#include "tst_limitbreaks.moc"
