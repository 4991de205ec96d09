/*
 * Checks the page that edits one name in a save's preview, a 12-byte field at Name. The tests
 * build a preview in memory, hand it to a fresh CWEditor through fill(), sometimes type into the
 * line edit "name", and then read that line edit or call save() and compare bytes. The helpers
 * give the bytes around the name distinct values, so the comparisons cover the rest of the preview
 * too.
 */
#include "CWEditor.h"
#include "Config.h"
#include "Data.h"
#include "FF8Text.h"
#include "SaveData.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int Name = PreviewMap::BokoName;

// A preview whose every byte differs, so that a write outside the name shows.
SavePreview countingPreview()
{
    SavePreview preview(SavePreviewSize, '\0');
    // Byte i is 0x80 + i, so byte 67 is 0xC3, and no byte before i = 128 is zero.
    for (int i = 0; i < SavePreviewSize; ++i)
        preview[i] = char(0x80 + i);
    return preview;
}

SavePreview withName(const QByteArray &stored)
{
    SavePreview preview = countingPreview();
    // Padding and cutting to exactly 12 bytes makes the new field as long as the one it replaces,
    // so the bytes after the name keep their offsets.
    preview.replace(Name, 12, stored.leftJustified(12, '\0', true));
    return preview;
}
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
    void gameDataIsNeverWritten();

private:
    QTemporaryDir dir;
};

void TestCWEditor::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    Data::fill();
}

void TestCWEditor::showsTheStoredName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("latin") << QStringLiteral("Boko") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("japanese-two-byte-and-one-byte-codes") << QStringLiteral("悪ア") << true;
}

void TestCWEditor::showsTheStoredName()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    SavePreview preview = withName(FF8Text::toFF8(text, japanese));
    GameData data(GameDataSize, '\0');
    CWEditor page;
    page.fill(&data, &preview, japanese);
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("name"))->text(), text);
}

void TestCWEditor::untouchedNameKeepsItsBytes_data()
{
    QTest::addColumn<SavePreview>("preview");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("counting-bytes-no-zero-in-the-field") << countingPreview() << false;
    // The explicit length 6 keeps the bytes behind the embedded zero, which a plain C string would
    // drop.
    QTest::newRow("bytes-after-the-ending-zero")
        << withName(QByteArray("\x26\x27\0\x55\x66\x77", 6)) << false;
    // A typed name is stored with a zero as its last byte, so save() must leave this field alone
    // when nothing was edited.
    QTest::newRow("twelve-bytes-without-zero") << withName(QByteArray(12, '\x25')) << false;
    QTest::newRow("japanese-counting-bytes") << countingPreview() << true;
}

void TestCWEditor::untouchedNameKeepsItsBytes()
{
    QFETCH(SavePreview, preview);
    QFETCH(bool, japanese);
    const SavePreview stored = preview;
    GameData data(GameDataSize, '\0');
    CWEditor page;
    page.fill(&data, &preview, japanese);
    page.save();
    QCOMPARE(preview.toHex(' '), stored.toHex(' '));
}

void TestCWEditor::editedNameIsStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QByteArray>("field");
    // Eleven letters fill the field up to its last byte, which stays zero; the 15-letter name
    // below starts with the same eleven.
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

void TestCWEditor::editedNameIsStored()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    QFETCH(QByteArray, field);
    QCOMPARE(field.size(), 12);
    SavePreview preview = withName(FF8Text::toFF8(QStringLiteral("Boko"), japanese));
    SavePreview expected = preview;
    expected.replace(Name, 12, field);
    GameData data(GameDataSize, '\0');
    CWEditor page;
    page.fill(&data, &preview, japanese);
    page.findChild<QLineEdit *>(QStringLiteral("name"))->setText(text);
    page.save();
    QCOMPARE(preview.toHex(' '), expected.toHex(' '));
    // The filler value here would be 0xC3, so a zero shows that byte 67 belongs to the name and
    // ends it.
    QCOMPARE(preview.at(67), '\0');
}

void TestCWEditor::gameDataIsNeverWritten()
{
    SavePreview preview = countingPreview();
    // Filling with 0x5A rather than zero makes a stray write of zeros show in the comparison.
    GameData data(GameDataSize, '\x5A');
    const GameData before = data;
    CWEditor page;
    page.fill(&data, &preview, false);
    page.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Koko"));
    page.save();
    QCOMPARE(data, before);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it, as
// done below.
QTEST_MAIN(TestCWEditor)
#include "tst_cweditor.moc"
