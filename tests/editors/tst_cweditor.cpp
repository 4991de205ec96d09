/*
 * Checks that CWEditor shows the name held in twelve bytes of a save's preview and writes an
 * edited one back. FF8Text::toFF8() turns text into bytes, with a flag for Japanese that the page
 * also gets along with its session. An edited name is stored as at most eleven bytes, and zeros
 * fill the rest of the field. The tests fill the page from a session, type or set a name, and most
 * compare the whole preview, so that a byte changed outside the field fails them too.
 */
#include "CWEditor.h"
#include "Data.h"
#include "EditSession.h"
#include "FF8Text.h"
#include "SessionFixtures.h"
#include "records/PreviewRecord.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int Name = PreviewRecord::name(PreviewRecord::Boko).offset;

// A preview whose every byte differs, so that a write outside the name shows.
SavePreview countingPreview()
{
    // Byte i holds 0x80 + i, cut to eight bits. The name's field ends at byte 67, so its values
    // run up to 0xC3 with no zero among them.
    SavePreview preview(SavePreviewSize, '\0');
    for (int i = 0; i < SavePreviewSize; ++i)
        preview[i] = char(0x80 + i);
    return preview;
}

// The last argument of leftJustified() cuts what is longer than twelve bytes. Padded or cut,
// twelve bytes replace twelve, and the preview keeps its size.
SavePreview withName(const QByteArray &stored)
{
    SavePreview preview = countingPreview();
    preview.replace(Name, 12, stored.leftJustified(12, '\0', true));
    return preview;
}

// The page on its own session.
struct Page
{
    // Declared before the editor, so it is destroyed after it.
    EditSession session;
    CWEditor editor;

    // The session is loaded before the editor is filled, since the name is read from it. The game
    // data is zeros unless a test passes its own.
    void fill(const SavePreview &preview, bool japanese, const GameData &data = GameData(GameDataSize, '\0'))
    {
        session.load(preview, data);
        editor.fill(&session, japanese);
    }
    QLineEdit *name() const { return editor.findChild<QLineEdit *>(QStringLiteral("name")); }
    SavePreview preview() const { return session.preview(); }
};
} // namespace

class TestCWEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheStoredName_data();
    void showsTheStoredName();
    void untouchedNameKeepsItsBytes_data();
    void untouchedNameKeepsItsBytes();
    void editedNameIsStored_data();
    void editedNameIsStored();
    void typedNameIsStored();
    void nameTypedBackKeepsItsBytes();
    void gameDataIsNeverWritten();
    void sessionWritesShowAtOnce();
    void secondSessionTakesTheEdits();
};

// Qt Test runs this before the other tests and their tables, so Data is filled by the time they
// call toFF8().
void TestCWEditor::initTestCase()
{
    Data::fill();
}

void TestCWEditor::showsTheStoredName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("latin") << QStringLiteral("Boko") << false;
    QTest::newRow("empty") << QString() << false;
    // The first character takes two bytes and the second one, so reading one character per byte
    // would show a wrong name.
    QTest::newRow("japanese-two-byte-and-one-byte-codes") << QStringLiteral("悪ア") << true;
}

void TestCWEditor::showsTheStoredName()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    Page page;
    page.fill(withName(FF8Text::toFF8(text, japanese)), japanese);
    QCOMPARE(page.name()->text(), text);
}

void TestCWEditor::untouchedNameKeepsItsBytes_data()
{
    QTest::addColumn<SavePreview>("preview");
    QTest::addColumn<bool>("japanese");
    // The length is given because the literal holds a zero in the middle; without it the bytes
    // after that zero would be lost.
    QTest::newRow("counting-bytes-no-zero-in-the-field") << countingPreview() << false;
    QTest::newRow("bytes-after-the-ending-zero")
        << withName(QByteArray("\x26\x27\0\x55\x66\x77", 6)) << false;
    // With no ending zero, reading the name has to stop at the end of the field.
    QTest::newRow("twelve-bytes-without-zero") << withName(QByteArray(12, '\x25')) << false;
    QTest::newRow("japanese-counting-bytes") << countingPreview() << true;
    QTest::newRow("random-preview-7") << randomPreview(7) << false;
    QTest::newRow("random-preview-8-japanese") << randomPreview(8) << true;
}

// Filling, filling again and reloading the session write nothing.
void TestCWEditor::untouchedNameKeepsItsBytes()
{
    QFETCH(SavePreview, preview);
    QFETCH(bool, japanese);
    const GameData data = randomGameData(3);
    Page page;
    // Created before the first load, so loading has to stay silent too.
    QSignalSpy changed(&page.session, &EditSession::changed);
    page.fill(preview, japanese, data);
    page.editor.fill(&page.session, japanese);
    page.session.load(preview, data);
    QCOMPARE(page.preview().toHex(' '), preview.toHex(' '));
    QCOMPARE(page.session.gameData(), data);
    QCOMPARE(sessionChanges(changed), QList<SessionChange>());
}

void TestCWEditor::editedNameIsStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QByteArray>("field");
    // Eleven letters of one byte each, the longest name that leaves room for an ending zero.
    const QByteArray eleven = FF8Text::toFF8(QStringLiteral("Chocobokoko"), false);
    QTest::newRow("short-name-padded") << QStringLiteral(
        "Bob") << false << FF8Text::toFF8(QStringLiteral("Bob"), false).leftJustified(12, '\0');
    QTest::newRow("empty-name-twelve-zeros") << QString() << false << QByteArray(12, '\0');
    QTest::newRow("eleven-bytes-whole-then-zero") << QStringLiteral("Chocobokoko") << false << eleven + '\0';
    QTest::newRow("long-name-cut-to-eleven") << QStringLiteral("Chocobokokokoko") << false << eleven + '\0';
    // Six two-byte codes 19 22: the sixth would be split by the eleventh byte, so it goes.
    QTest::newRow("japanese-cut-between-codes") << QStringLiteral(
        "悪悪悪悪悪悪") << true << QByteArray::fromHex("19221922192219221922") + QByteArray(2, '\0');
}

// Written into the session at once, and only the name's bytes.
void TestCWEditor::editedNameIsStored()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    QFETCH(QByteArray, field);
    // Guards the table: a field of another length would change the size of expected.
    QCOMPARE(field.size(), 12);
    const SavePreview preview = withName(FF8Text::toFF8(QStringLiteral("Boko"), japanese));
    SavePreview expected = preview;
    expected.replace(Name, 12, field);
    Page page;
    page.fill(preview, japanese);
    QSignalSpy changed(&page.session, &EditSession::changed);
    // setText() emits textChanged() but not textEdited(), so a page that followed only typing
    // would store nothing here.
    page.name()->setText(text);
    QCOMPARE(page.preview().toHex(' '), expected.toHex(' '));
    // The last byte of the field, zero even after a name of eleven bytes or more.
    QCOMPARE(page.preview().at(67), '\0');
    // The number of writes is left open, as long as they stay inside the field.
    for (const SessionChange &change : sessionChanges(changed)) {
        QCOMPARE(change.block, GameBlock::Preview);
        QVERIFY(change.offset >= Name && change.offset + change.length <= Name + 12);
    }
}

void TestCWEditor::typedNameIsStored()
{
    Page page;
    page.fill(withName(FF8Text::toFF8(QStringLiteral("Boko"), false)), false);
    // Selects the whole name, so the first letter typed replaces it; the other three are edits of
    // their own.
    QTest::keyClick(page.name(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.name(), QStringLiteral("Koko"));
    QCOMPARE(page.name()->text(), QStringLiteral("Koko"));
    QCOMPARE(
        page.preview().mid(Name, 12), FF8Text::toFF8(QStringLiteral("Koko"), false).leftJustified(12, '\0'));
}

// Typed away from the name shown and back to it: the bytes it was shown from come back,
// those after its ending zero too.
void TestCWEditor::nameTypedBackKeepsItsBytes()
{
    // The field is Bok, a zero, then 55 66. Adding an o stores Boko and zeros, which wipes out 55
    // 66, and converting Bok anew could not bring them back.
    const SavePreview preview
        = withName(FF8Text::toFF8(QStringLiteral("Bok"), false) + QByteArray("\0\x55\x66", 3));
    Page page;
    page.fill(preview, false);
    QTest::keyClick(page.name(), Qt::Key_End);
    QTest::keyClicks(page.name(), QStringLiteral("o"));
    QVERIFY(page.preview() != preview);
    QTest::keyClick(page.name(), Qt::Key_Backspace);
    QCOMPARE(page.name()->text(), QStringLiteral("Bok"));
    QCOMPARE(page.preview().toHex(' '), preview.toHex(' '));
}

void TestCWEditor::gameDataIsNeverWritten()
{
    const GameData before(GameDataSize, '\x5A');
    Page page;
    page.fill(countingPreview(), false, before);
    page.name()->setText(QStringLiteral("Koko"));
    QCOMPARE(page.session.gameData(), before);
}

// A write into the session at the name's bytes, as the hexadecimal view makes it, shows at
// once; typing then starts from the name written.
void TestCWEditor::sessionWritesShowAtOnce()
{
    const SavePreview preview = withName(FF8Text::toFF8(QStringLiteral("Boko"), false));
    Page page;
    page.fill(preview, false);
    // Two bytes over the first two of Boko give Koko.
    QVERIFY(page.session.write(GameBlock::Preview, Name, FF8Text::toFF8(QStringLiteral("Ko"), false)));
    QCOMPARE(page.name()->text(), QStringLiteral("Koko"));
    // The bytes just before and just after the field are no part of the name, but they must still
    // be there once the next edit is stored.
    QVERIFY(page.session.write(GameBlock::Preview, Name - 1, QByteArray(1, '\x11')));
    QVERIFY(page.session.write(GameBlock::Preview, Name + 12, QByteArray(1, '\x22')));
    QCOMPARE(page.name()->text(), QStringLiteral("Koko"));
    const SavePreview written = page.preview();

    QTest::keyClick(page.name(), Qt::Key_End);
    QTest::keyClicks(page.name(), QStringLiteral("s"));
    SavePreview expected = written;
    expected.replace(Name, 12, FF8Text::toFF8(QStringLiteral("Kokos"), false).leftJustified(12, '\0'));
    QCOMPARE(page.preview().toHex(' '), expected.toHex(' '));
}

void TestCWEditor::secondSessionTakesTheEdits()
{
    const SavePreview firstPreview = withName(FF8Text::toFF8(QStringLiteral("Boko"), false));
    const SavePreview secondPreview = withName(FF8Text::toFF8(QStringLiteral("Choco"), false));
    Page page;
    page.fill(firstPreview, false);
    EditSession second;
    second.load(secondPreview, GameData(GameDataSize, '\0'));
    page.editor.fill(&second, false);
    QCOMPARE(page.name()->text(), QStringLiteral("Choco"));
    page.name()->setText(QStringLiteral("Mog"));
    QCOMPARE(
        second.preview().mid(Name, 12), FF8Text::toFF8(QStringLiteral("Mog"), false).leftJustified(12, '\0'));
    QCOMPARE(page.preview(), firstPreview);
    // The page now follows second, so blanking the name in the first session must not reach the
    // box.
    page.session.write(GameBlock::Preview, Name, QByteArray(12, '\0'));
    QCOMPARE(page.name()->text(), QStringLiteral("Mog"));
}

QTEST_MAIN(TestCWEditor)
#include "tst_cweditor.moc"
