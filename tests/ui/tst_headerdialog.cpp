/*
 * Checks how HeaderDialog shows the directory frame and block of a save and what it writes back.
 * Most tests build a SaveData from a frame and a block, open the dialog on it in Properties,
 * Export or Restore mode, perhaps edit a field, call save() and compare the bytes of
 * getMCHeader(). The name in a frame starts at byte 10: "B", a region letter, ten characters of
 * code from byte 12 and eight of identifier from byte 22. The remaining tests follow the icon's
 * animation and the export of icons to image files, where a RecordingPrompts answers the file
 * dialog.
 */
#include "BackupStore.h"
#include "CardFixtures.h"
#include "Config.h"
#include "ConfigSettings.h"
#include "HeaderDialog.h"
#include "IconAnimation.h"
#include "RecordingPrompts.h"
#include "SaveData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace CardFixtures;

// A card frame without its check byte, as a slot keeps it.
QByteArray cardFrame(quint8 state, const QByteArray &fileName)
{
    // The full frame has 128 bytes with the check byte last, so the first 127 are what a SaveData
    // holds.
    return directoryFrame(state, fileName).left(127);
}

// "ＦＦ８" in Shift-JIS.
const QByteArray FF8Title("\x82\x65\x82\x65\x82\x57");

QByteArray ff8Block()
{
    return rawFF8Block(1, FF8Title);
}

// This overload hides the fixture's function of the same name inside this namespace, which is why
// the call is qualified. It fixes everything but the number of blocks.
QByteArray otherGameBlock(quint8 blockCount)
{
    return CardFixtures::otherGameBlock(QByteArray("\x82\x60\x82\x61", 4), 3, blockCount, 2);
}

// Finds a widget by object name and type. A missing one ends the whole run through qFatal, so
// callers can use the pointer without a check.
template <typename T> T *field(HeaderDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no field %s", name);
    return widget;
}

QStringList itemTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// The order matters as well as the texts, since some tests choose a region by index: 0 is Japon
// and 2 is Europe.
const QStringList ThreeRegions
    = { QStringLiteral("Japon"), QStringLiteral("Amérique"), QStringLiteral("Europe") };
// "Invalide" comes last, so the indexes of the real regions stay the same. It is expected in
// Properties mode for a frame that names no region; Export and Restore are expected to offer
// three.
const QStringList FourRegions = ThreeRegions + QStringList(QStringLiteral("Invalide"));

} // namespace

// Each test builds its own save and dialog. What they share is global: the settings, whose icon
// folder the export tests set or change, and the icon animation, which one test advances.
class TestHeaderDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAndLayout();
    void cardSlotShowsItsFrame_data();
    void cardSlotShowsItsFrame();
    void frameWithoutBKeepsItsRegionByte_data();
    void frameWithoutBKeepsItsRegionByte();
    void unknownCodeStaysInTheEditField();
    void ownCodeInEveryMode_data();
    void ownCodeInEveryMode();
    void okWritesOnlyChangedFields_data();
    void okWritesOnlyChangedFields();
    void uncheckingExistsMarksTheSaveDeleted();
    void closeWritesNothing();
    void pcSaveShowsOnlyTheSlotHeader();
    void slotHeaderOfAnotherGame();
    void iconLabelFollowsTheAnimation();
    void exportModeBuildsTheFrame_data();
    void exportModeBuildsTheFrame();
    void restoreModeShowsRegionAndCode_data();
    void restoreModeShowsRegionAndCode();
    void iconExport_data();
    void iconExport();
    void iconExportKeepsTheImageItReplaces();
    void iconExportCancelled();

private:
    QTemporaryDir configDir;
};

void TestHeaderDialog::initTestCase()
{
    QVERIFY(configDir.isValid());
    // The settings file is set up once, in a temporary folder, before the icon tests store and
    // read the remembered folder through it.
    Config::init(configDir.filePath(QStringLiteral("Orvane.ini")));
}

void TestHeaderDialog::windowAndLayout()
{
    SaveData save(0, ff8Block(), cardFrame(0x51, "BESLESP02080FF0800"));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propriétés"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(field<QGroupBox>(dialog, "memoryCardHeader")->title(), QStringLiteral("Memory card header"));
    QCOMPARE(field<QGroupBox>(dialog, "slotHeader")->title(), QStringLiteral("Slot header"));
    QCOMPARE(field<QPushButton>(dialog, "ok")->text(), QStringLiteral("Ok"));
    QCOMPARE(field<QPushButton>(dialog, "close")->text(), QStringLiteral("Fermer"));
    // The whole list is compared, order included. Its first entry is also the code proposed when a
    // frame has none.
    QCOMPARE(itemTexts(field<QComboBox>(dialog, "code")),
        QStringList({ QStringLiteral("SLPSP01880"), QStringLiteral("SLUSP00892"),
            QStringLiteral("SLESP02080"), QStringLiteral("SLESP02081"), QStringLiteral("SLESP02082"),
            QStringLiteral("SLESP02083"), QStringLiteral("SLPMP87384") }));
    QCOMPARE(itemTexts(field<QComboBox>(dialog, "identifier")),
        QStringList({ QStringLiteral("FF0800"), QStringLiteral("042600"), QStringLiteral("052000") }));
    // The limits equal the widths in the frame, 10 bytes of code and 8 of identifier. With "B" and
    // the region letter they fill the 20 bytes of the name.
    QCOMPARE(field<QComboBox>(dialog, "code")->lineEdit()->maxLength(), 10);
    QCOMPARE(field<QComboBox>(dialog, "identifier")->lineEdit()->maxLength(), 8);
    QVERIFY(field<QPushButton>(dialog, "saveIcon")->isFlat());
    // The icon-only export buttons say what they write.
    QCOMPARE(field<QPushButton>(dialog, "saveIcon")->toolTip(),
        QStringLiteral("Exporter l'icône en image (PNG, JPG ou BMP)"));
    QCOMPARE(field<QPushButton>(dialog, "saveAdditionalIcon")->toolTip(),
        QStringLiteral("Exporter l'icône additionnel en image (PNG, JPG ou BMP)"));
}

// The names split at fixed places: "BESLESP02081FF0803" is "B", "E" for Europe, the code
// "SLESP02081" and the identifier "FF0803".
void TestHeaderDialog::cardSlotShowsItsFrame_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("europe-SLESP02081-FF0803") << QByteArray("BESLESP02081FF0803") << "Europe"
                                              << "SLESP02081"
                                              << "FF0803";
    QTest::newRow("japan") << QByteArray("BISLPSP01880FF0800") << "Japon"
                           << "SLPSP01880"
                           << "FF0800";
    QTest::newRow("america") << QByteArray("BASLUSP00892042612") << "Amérique"
                             << "SLUSP00892"
                             << "042612";
}

void TestHeaderDialog::cardSlotShowsItsFrame()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QString, region);
    QFETCH(QString, code);
    QFETCH(QString, identifier);
    const QByteArray frame = cardFrame(0x51, fileName);
    SaveData save(3, ff8Block(), frame);
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QVERIFY(field<QCheckBox>(dialog, "exists")->isChecked());
    QComboBox *regionBox = field<QComboBox>(dialog, "region");
    QCOMPARE(regionBox->currentText(), region);
    QCOMPARE(itemTexts(regionBox), ThreeRegions);
    QComboBox *codeBox = field<QComboBox>(dialog, "code");
    // The code must be selected as an entry of the list, not merely typed into the edit field; the
    // text check after it rules out that both indexes are -1.
    QCOMPARE(codeBox->currentIndex(), codeBox->findText(code));
    QCOMPARE(codeBox->currentText(), code);
    QCOMPARE(field<QComboBox>(dialog, "identifier")->currentText(), identifier);
    QVERIFY(!field<QGroupBox>(dialog, "memoryCardHeader")->isHidden());
    QVERIFY(!field<QGroupBox>(dialog, "slotHeader")->isHidden());

    // Confirming without an edit must give back the frame byte for byte.
    dialog.save();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(save.getMCHeader(), frame);
}

void TestHeaderDialog::frameWithoutBKeepsItsRegionByte_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::newRow("byte-10-not-B") << QByteArray("XQSLESP02081FF0803");
    // The length is given because the name contains a zero byte, where a plain string literal
    // would end after "B".
    QTest::newRow("B-with-region-zero") << QByteArray("B\0SLESP02081FF0803", 18);
}

void TestHeaderDialog::frameWithoutBKeepsItsRegionByte()
{
    QFETCH(QByteArray, fileName);
    const QByteArray frame = cardFrame(0x51, fileName);
    SaveData save(0, ff8Block(), frame);
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QComboBox *regionBox = field<QComboBox>(dialog, "region");
    QCOMPARE(regionBox->currentText(), QStringLiteral("Invalide"));
    QCOMPARE(itemTexts(regionBox), FourRegions);

    // With "Invalide" left selected, the two bytes that name no region stay as they were instead
    // of being replaced by a guess.
    dialog.save();
    QCOMPARE(save.getMCHeader(), frame);

    // Choosing a region names it behind the "B".
    HeaderDialog again(&save, nullptr, HeaderDialog::Properties);
    field<QComboBox>(again, "region")->setCurrentIndex(2);
    again.save();
    QByteArray expected = frame;
    // Both bytes are set, whatever was there: "XQ" becomes "BE", and so does "B" followed by zero.
    // The code and identifier behind them stay.
    expected[10] = 'B';
    expected[11] = 'E';
    QCOMPARE(save.getMCHeader(), expected);
}

// A code missing from the list is still shown, as typed text, and survives confirming. The
// identifier is shown without the zero bytes that fill its field: "GT" rather than eight
// characters.
void TestHeaderDialog::unknownCodeStaysInTheEditField()
{
    const QByteArray frame = cardFrame(0x51, "BESCES-00984GT");
    SaveData save(0, otherGameBlock(1), frame);
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QCOMPARE(field<QComboBox>(dialog, "code")->currentText(), QStringLiteral("SCES-00984"));
    QCOMPARE(field<QComboBox>(dialog, "identifier")->currentText(), QStringLiteral("GT"));
    dialog.save();
    QCOMPARE(save.getMCHeader(), frame);
}

void TestHeaderDialog::ownCodeInEveryMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QString>("code");
    QTest::newRow("properties-unlisted")
        << int(HeaderDialog::Properties) << QByteArray("BESLES-02080FF0803") << "SLES-02080";
    QTest::newRow("restore-unlisted")
        << int(HeaderDialog::Restore) << QByteArray("BESLES-02080FF0803") << "SLES-02080";
    QTest::newRow("export-unlisted") << int(HeaderDialog::Export) << QByteArray("BESLES-02080FF0803")
                                     << "SLES-02080";
    QTest::newRow("restore-listed") << int(HeaderDialog::Restore) << QByteArray("BESLESP02082FF0803")
                                    << "SLESP02082";
    QTest::newRow("export-listed") << int(HeaderDialog::Export) << QByteArray("BASLUSP00892FF0803")
                                   << "SLUSP00892";
    // This name ends after the region, so there is no code to keep and the first entry of the list
    // stands in.
    QTest::newRow("restore-without-code-proposes-the-first")
        << int(HeaderDialog::Restore) << QByteArray("BE") << "SLPSP01880";
}

void TestHeaderDialog::ownCodeInEveryMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, fileName);
    QFETCH(QString, code);
    // Restore works on a deleted save, so its rows start from state 0xA1 and the other modes from
    // 0x51.
    SaveData save(3, ff8Block(), cardFrame(mode == HeaderDialog::Restore ? 0xA1 : 0x51, fileName));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Mode(mode));
    QCOMPARE(field<QComboBox>(dialog, "code")->currentText(), code);
    dialog.save();
    // The code is compared as stored, ten bytes from byte 12, so it must have been written or kept
    // unchanged whatever the mode does to the rest of the name.
    QCOMPARE(save.getMCHeader().mid(12, 10), Bytes::fitted(code.toLatin1(), 10));
}

// Rows without a field name confirm the dialog untouched and expect the same frame. Rows with one
// edit a single field and expect just that field's bytes to change, at the offset given.
void TestHeaderDialog::okWritesOnlyChangedFields_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("fieldName"); // empty: no edit
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset"); // of the bytes the edit writes
    QTest::addColumn<QByteArray>("written");

    // A continuation block of a multi-block save: state 0x52, no name, data that starts with "SC".
    const QByteArray continuation = directoryFrame(0x52, QByteArray(), 0, 2).left(127);
    const QByteArray continuationData = otherGameBlock(1);
    const QByteArray last = directoryFrame(0x53, QByteArray(), 0).left(127);
    // The name fills all 20 bytes: "BE", "SLES-00024" and "00000000". No zero byte ends it, so
    // reading or writing must stop at the field's width.
    const QByteArray named = cardFrame(0x51, "BESLES-0002400000000");
    QByteArray reserved = cardFrame(0x51, "BASLUS-01040VAG1");
    // Bytes 30 to 126 lie behind the name and are normally not shown. Filled with a recognisable
    // value, they reveal a save() that rebuilds the frame instead of changing it in place.
    reserved.replace(30, 97, QByteArray(97, '\x5A'));

    QTest::newRow("continuation-52-unedited")
        << continuation << continuationData << QString() << QString() << 0 << QByteArray();
    QTest::newRow("last-block-53-unedited")
        << last << continuationData << QString() << QString() << 0 << QByteArray();
    QTest::newRow("deleted-continuation-a2-unedited")
        << directoryFrame(0xA2, QByteArray(), 0, 3).left(127) << continuationData << QString() << QString()
        << 0 << QByteArray();
    QTest::newRow("twenty-character-name-unedited")
        << named << otherGameBlock(1) << QString() << QString() << 0 << QByteArray();
    QTest::newRow("reserved-bytes-unedited")
        << reserved << otherGameBlock(1) << QString() << QString() << 0 << QByteArray();
    // Five bytes end before the name begins. The dialog must cope with the missing fields and must
    // not lengthen the frame when nothing was edited.
    QTest::newRow("short-frame-unedited")
        << QByteArray("\x51\0\0\0\0", 5) << ff8Block() << QString() << QString() << 0 << QByteArray();
    // The identifier takes its full eight bytes, "AB" and six zeros. The name before it stays
    // empty: editing one field must not add a "B" or a region to a continuation block.
    QTest::newRow("continuation-identifier-edited") << continuation << continuationData << "identifier"
                                                    << "AB" << 22 << QByteArray("AB\0\0\0\0\0\0", 8);
    QTest::newRow("continuation-code-edited") << continuation << continuationData << "code"
                                              << "SLES-00001" << 12 << QByteArray("SLES-00001");
    QTest::newRow("named-identifier-edited") << named << otherGameBlock(1) << "identifier"
                                             << "12345678" << 22 << QByteArray("12345678");
}

void TestHeaderDialog::okWritesOnlyChangedFields()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, block);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QByteArray, written);

    SaveData save(1, block, frame);
    const bool wasFree = save.isFree();
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    if (!fieldName.isEmpty())
        field<QComboBox>(dialog, qPrintable(fieldName))->setEditText(text);
    dialog.save();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The expected frame is the original with just the edited bytes replaced, so a change anywhere
    // else shows as a difference.
    QByteArray expected = frame;
    if (!written.isEmpty())
        expected.replace(offset, int(written.size()), written);
    // Compared as spaced hex so that a mismatch can be read in the test's output, zero bytes
    // included.
    QCOMPARE(save.getMCHeader().toHex(' '), expected.toHex(' '));
    QCOMPARE(save.isFree(), wasFree);
    // The state must also be kept in the frame as it is written out: a block in state 0x52 must
    // not come back as 0x51, the first block of a save.
    QCOMPARE(quint8(save.saveMCHeader().at(0)), quint8(frame.at(0)));
}

// Deleting changes the state byte from 0x51 to 0xA1 and leaves the block alone, so the save counts
// as free yet is still recognised as FF8. That is what allows the second dialog to bring it back
// by checking the box again.
void TestHeaderDialog::uncheckingExistsMarksTheSaveDeleted()
{
    SaveData save(0, ff8Block(), cardFrame(0x51, "BESLESP02080FF0800"));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    field<QCheckBox>(dialog, "exists")->setChecked(false);
    dialog.save();
    QCOMPARE(quint8(save.getMCHeader().at(0)), quint8(0xA1));
    QVERIFY(save.isFree());
    QVERIFY(save.isFF8());

    HeaderDialog again(&save, nullptr, HeaderDialog::Properties);
    QVERIFY(!field<QCheckBox>(again, "exists")->isChecked());
    field<QCheckBox>(again, "exists")->setChecked(true);
    again.save();
    QCOMPARE(quint8(save.getMCHeader().at(0)), quint8(0x51));
    QVERIFY(!save.isFree());
}

// Edits stay in the widgets until save() runs. Both edits here differ from the frame, which exists
// and names Europe, so either one would show if closing wrote it.
void TestHeaderDialog::closeWritesNothing()
{
    const QByteArray frame = cardFrame(0x51, "BESLESP02080FF0800");
    SaveData save(0, ff8Block(), frame);
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    field<QCheckBox>(dialog, "exists")->setChecked(false);
    field<QComboBox>(dialog, "region")->setCurrentIndex(0);
    // The dialog is shown first, so that the button can be clicked and the check that the dialog
    // has gone from the screen means something.
    dialog.show();
    QTest::mouseClick(field<QPushButton>(dialog, "close"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(save.getMCHeader(), frame);
}

// A save without a frame has nothing to show in the memory card group, so that group is hidden
// while the block's own header stays.
void TestHeaderDialog::pcSaveShowsOnlyTheSlotHeader()
{
    SaveData save(4, ff8Block(), QByteArray());
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QVERIFY(field<QGroupBox>(dialog, "memoryCardHeader")->isHidden());
    QVERIFY(!field<QGroupBox>(dialog, "slotHeader")->isHidden());
    QCOMPARE(field<QLabel>(dialog, "blocks")->text(), QStringLiteral("1"));
    QCOMPARE(field<QLabel>(dialog, "description")->text(), QStringLiteral("ＦＦ８"));
    QVERIFY(!field<QLabel>(dialog, "additionalIcon")->isHidden());
    QCOMPARE(field<QLabel>(dialog, "additionalIcon")->pixmap().size(), QSize(32, 32));
    QCOMPARE(field<QLabel>(dialog, "icon")->pixmap().size(), QSize(16, 16));
    dialog.save();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Confirming in Properties mode must not create a frame for a PC save. Building one is left to
    // Export mode.
    QVERIFY(!save.hasMCHeader());
}

// The block count and title come from the block's own header: 3 is the count given to the fixture.
// The additional icon and its export button are hidden for a game other than FF8.
void TestHeaderDialog::slotHeaderOfAnotherGame()
{
    SaveData save(0, otherGameBlock(3), cardFrame(0x51, "BASLUS-01040VAG1"));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    QCOMPARE(field<QLabel>(dialog, "blocks")->text(), QStringLiteral("3"));
    QCOMPARE(field<QLabel>(dialog, "description")->text(), QStringLiteral("ＡＢ"));
    QVERIFY(field<QLabel>(dialog, "additionalIcon")->isHidden());
    QVERIFY(field<QPushButton>(dialog, "saveAdditionalIcon")->isHidden());
    QVERIFY(!field<QPushButton>(dialog, "saveIcon")->isHidden());
}

void TestHeaderDialog::iconLabelFollowsTheAnimation()
{
    SaveData save(0, otherGameBlock(1), cardFrame(0x51, "BASLUS-01040VAG1"));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties);
    // Both images are converted to the same format, since the pixmap may return its pixels in
    // another one and QImage compares images of different formats as unequal.
    const auto shown = [&] {
        return field<QLabel>(dialog, "icon")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto current = [&] {
        return IconAnimation::shared().frameOf(save.getIcon()).convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(shown(), current());
    const QImage before = shown();
    // The animation is advanced by hand, so the test waits for no timer. No event loop runs before
    // the next check, so the label must have been updated during this call.
    IconAnimation::shared().advance();
    QCOMPARE(shown(), current());
    // Guards against an icon that stands still, for which the two earlier comparisons would hold
    // without any animation.
    QVERIFY(shown() != before);
}

// The identifier joins a prefix that differs by region with the save's id in two digits: "0426"
// and id 0 give "042600", "0520" and 11 give "052011", "FF08" and 29 give "FF0829".
void TestHeaderDialog::exportModeBuildsTheFrame_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("fileName");
    QTest::newRow("first-slot-america-SLUSP00892") << 0 << "Amérique"
                                                   << "SLUSP00892"
                                                   << QByteArray("BASLUSP00892"
                                                                 "042600",
                                                          18);
    QTest::newRow("europe") << 11 << "Europe"
                            << "SLESP02082"
                            << QByteArray("BESLESP02082"
                                          "052011",
                                   18);
    QTest::newRow("japan") << 29 << "Japon"
                           << "SLPMP87384"
                           << QByteArray("BISLPMP87384"
                                         "FF0829",
                                  18);
}

void TestHeaderDialog::exportModeBuildsTheFrame()
{
    QFETCH(int, id);
    QFETCH(QString, region);
    QFETCH(QString, code);
    QFETCH(QByteArray, fileName);
    // The save starts without a frame, so every byte checked at the end was put there by the
    // dialog.
    SaveData save(id, ff8Block(), QByteArray());
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Export);
    QVERIFY(field<QGroupBox>(dialog, "slotHeader")->isHidden());
    QVERIFY(field<QCheckBox>(dialog, "exists")->isHidden());
    QVERIFY(field<QComboBox>(dialog, "identifier")->isHidden());
    QVERIFY(!field<QComboBox>(dialog, "code")->isHidden());
    QComboBox *regionBox = field<QComboBox>(dialog, "region");
    QCOMPARE(itemTexts(regionBox), ThreeRegions);
    regionBox->setCurrentIndex(regionBox->findText(region));
    field<QComboBox>(dialog, "code")->setCurrentIndex(field<QComboBox>(dialog, "code")->findText(code));

    dialog.save();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The frame built is 30 bytes long: state 0x51, the size 0x2000 (8192, one block) with its low
    // byte first, ff ff for no following block, then the 18 characters of the name and two zeros.
    QByteArray expected = QByteArray::fromHex("51000000"
                                              "00200000"
                                              "ffff")
        + fileName + QByteArray(2, '\0');
    QCOMPARE(save.getMCHeader(), expected);
    // The new frame's region also decides the frequency the save reports: 50 for Europe, 60 for
    // Japan and America.
    QCOMPARE(save.freq(), region == QLatin1String("Europe") ? 50 : 60);
}

// Restoring keeps the code but builds the identifier anew from the region and the slot. In slot 5,
// "FF0805" under Europe becomes "052005", and the "GT" of another name is replaced in the same
// way.
void TestHeaderDialog::restoreModeShowsRegionAndCode_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("written"); // bytes 10 to 29 after "Ok"
    QTest::newRow("europe-kept") << QByteArray("BESLESP02083FF0805") << "Europe"
                                 << "SLESP02083"
                                 << QByteArray("BESLESP02083"
                                               "052005\0\0",
                                        20);
    // Without a "B" the name gives no region, and this mode offers no "Invalide", so the dialog
    // opens on Japan. Confirming then writes "BI" and the identifier "FF0805", while the code
    // stays European.
    QTest::newRow("no-B-opens-on-japan") << QByteArray("\0ESLESP02083FF0805", 18) << "Japon"
                                         << "SLESP02083"
                                         << QByteArray("BISLESP02083"
                                                       "FF0805\0\0",
                                                20);
    QTest::newRow("B-with-region-zero-opens-on-japan") << QByteArray("B\0SLESP02083FF0805", 18) << "Japon"
                                                       << "SLESP02083"
                                                       << QByteArray("BISLESP02083"
                                                                     "FF0805\0\0",
                                                              20);
    QTest::newRow("unlisted-code-kept") << QByteArray("BESLES-02080FF0803") << "Europe"
                                        << "SLES-02080"
                                        << QByteArray("BESLES-02080"
                                                      "052005\0\0",
                                               20);
    QTest::newRow("unlisted-code-of-another-form-kept") << QByteArray("BESCES-00984GT") << "Europe"
                                                        << "SCES-00984"
                                                        << QByteArray("BESCES-00984"
                                                                      "052005\0\0",
                                                               20);
}

void TestHeaderDialog::restoreModeShowsRegionAndCode()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QString, region);
    QFETCH(QString, code);
    QFETCH(QByteArray, written);
    SaveData save(5, ff8Block(), cardFrame(0xA1, fileName));
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Restore);
    QVERIFY(field<QGroupBox>(dialog, "slotHeader")->isHidden());
    QVERIFY(field<QCheckBox>(dialog, "exists")->isHidden());
    // The box is checked although the frame is in the deleted state 0xA1, and it is hidden, so the
    // user restores the save simply by confirming. The state written afterwards is 0x51.
    QVERIFY(field<QCheckBox>(dialog, "exists")->isChecked());
    QVERIFY(field<QComboBox>(dialog, "identifier")->isHidden());
    QComboBox *regionBox = field<QComboBox>(dialog, "region");
    QCOMPARE(regionBox->currentText(), region);
    QCOMPARE(itemTexts(regionBox), ThreeRegions);
    QCOMPARE(field<QComboBox>(dialog, "code")->currentText(), code);

    dialog.save();
    const QByteArray frame = save.getMCHeader();
    QCOMPARE(quint8(frame.at(0)), quint8(0x51));
    // All 20 bytes of the name are compared, so characters left over from a longer identifier
    // would show behind the new one.
    QCOMPARE(frame.mid(10, 20), written);
    QCOMPARE(frame.size(), 127);
}

void TestHeaderDialog::iconExport_data()
{
    QTest::addColumn<bool>("additional");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("proposed"); // %1 stands for the remembered folder
    QTest::addColumn<QString>("chosen"); // in the test's folder
    QTest::addColumn<QSize>("written"); // empty: "Format incorrect."
    // The proposed name counts slots from one, so id 3 gives "icon4", with a "b" added for the
    // additional icon. It has no extension; the format follows from the name the user chooses.
    QTest::newRow("additional-id-3-proposes-icon4b") << true << "folder"
                                                     << "%1/icon4b"
                                                     << "icon4b.png" << QSize(32, 32);
    QTest::newRow("icon-as-bmp") << false << "folder"
                                 << "%1/icon4"
                                 << "slot.bmp" << QSize(16, 16);
    QTest::newRow("icon-as-jpg-without-remembered-folder") << false << ""
                                                           << "icon4"
                                                           << "slot.jpeg" << QSize(16, 16);
    // Without an extension no format can be told, so the export must end with a warning and no
    // file. The empty size marks this outcome for the test.
    QTest::newRow("name-without-extension") << true << "folder"
                                            << "%1/icon4b"
                                            << "icon4b" << QSize();
}

void TestHeaderDialog::iconExport()
{
    QFETCH(bool, additional);
    QFETCH(QString, remembered);
    QFETCH(QString, proposed);
    QFETCH(QString, chosen);
    QFETCH(QSize, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString rememberedPath = remembered.isEmpty() ? QString() : folder.filePath(remembered);
    Config::setValue(QStringLiteral("savePathIcon"), rememberedPath);
    // The recorder is not handed to the dialog, yet it receives the dialog's questions, so it has
    // to exist before the export is started.
    RecordingPrompts prompts;
    prompts.chosenFileName = folder.filePath(chosen);

    SaveData save(3, ff8Block(), cardFrame(0x51, "BESLESP02080FF0803"));
    ConfigSettings settings;
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties, &settings);
    if (additional)
        dialog.saveIcon2();
    else
        dialog.saveIcon1();

    QCOMPARE(prompts.fileDialogs.size(), 1);
    QCOMPARE(prompts.fileDialogs[0],
        QStringList({ QStringLiteral("Enregistrer sous"),
            QString(proposed).replace(QLatin1String("%1"), rememberedPath),
            QStringLiteral("Image PNG (*.png);;Image JPG (*.jpg *.jpeg);;Image BMP (*.bmp)") }));
    // The folder of the chosen file becomes the remembered one. This is checked ahead of the
    // branch, because it holds even when the format is refused.
    QCOMPARE(Config::stringValue(QStringLiteral("savePathIcon")), folder.path());
    if (written.isEmpty()) {
        QCOMPARE(prompts.warnings.size(), 1);
        QCOMPARE(prompts.warnings[0].parent, &dialog);
        QCOMPARE(prompts.warnings[0].title, QStringLiteral("Erreur"));
        QCOMPARE(prompts.warnings[0].text, QStringLiteral("Format incorrect."));
        QVERIFY(!QFile::exists(folder.filePath(chosen)));
    } else {
        QVERIFY(prompts.warnings.isEmpty());
        const QImage image(folder.filePath(chosen));
        QCOMPARE(image.size(), written);
        // Pixels are compared for PNG alone, which keeps them exactly. JPG is lossy, and for BMP
        // the size is enough here.
        if (chosen.endsWith(QLatin1String(".png")))
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                save.icon(additional).convertToFormat(QImage::Format_ARGB32));
    }
}

// Exporting over an existing file must replace it and keep its former content as a backup that can
// be read again.
void TestHeaderDialog::iconExportKeepsTheImageItReplaces()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingPrompts prompts;
    prompts.chosenFileName = folder.filePath(QStringLiteral("icon.png"));
    QFile old(prompts.chosenFileName);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older image") == 14);
    // Closed before the export, so the old content is on disk when the backup is taken.
    old.close();
    SaveData save(3, ff8Block(), cardFrame(0x51, "BESLESP02080FF0803"));
    ConfigSettings settings;
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties, &settings);
    dialog.saveIcon1();
    QVERIFY(prompts.warnings.isEmpty());
    QCOMPARE(QImage(prompts.chosenFileName).size(), QSize(16, 16));
    const QList<BackupStore::Backup> kept = BackupStore::standard().backupsOf(prompts.chosenFileName);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(BackupStore::standard().read(kept.first()), std::optional(QByteArray("an older image")));
    // Hidden files are listed too: neither the backup nor a temporary file may be left beside the
    // image.
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("icon.png")));
}

// No file name is set in the recorder, which stands for a user who cancels. The dialog is still
// asked once, but the remembered folder stays and no warning appears.
void TestHeaderDialog::iconExportCancelled()
{
    Config::setValue(QStringLiteral("savePathIcon"), QStringLiteral("/kept"));
    RecordingPrompts prompts;
    SaveData save(0, ff8Block(), cardFrame(0x51, "BESLESP02080FF0800"));
    ConfigSettings settings;
    HeaderDialog dialog(&save, nullptr, HeaderDialog::Properties, &settings);
    dialog.saveIcon1();
    QCOMPARE(prompts.fileDialogs.size(), 1);
    QCOMPARE(Config::stringValue(QStringLiteral("savePathIcon")), QStringLiteral("/kept"));
    QVERIFY(prompts.warnings.isEmpty());
}

// Labels and pixmaps need a GUI, hence the macro that creates a QApplication.
QTEST_MAIN(TestHeaderDialog)
#include "tst_headerdialog.moc"
