/*
 * Checks what a save's row shows, pixel by pixel. Saves are built in memory or read from test
 * cards and folders; renderSlot() draws one on a transparent image, in which the helpers look for
 * known pieces: digits of the game's sheet, resource images, icons, text in the game's font.
 * rendering() compares whole pictures with stored ones, and other tests grab a real widget for
 * what it adds: cached picture, cursor, marker, animation and tooltips. init() clears the settings
 * before each function and data row, so a test must set its language or frame rate before it asks
 * for settingsStyle().
 */
#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "GameFont.h"
#include "GlyphWidths.h"
#include "IconAnimation.h"
#include "ImageCache.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "SaveWidget.h"
#include "Savecard.h"
#include "SlotFixtures.h"
#include "ThreadCount.h"

#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SlotFixtures;

// Lets a data column hold a shared save. The macro has to stand outside any namespace, and before
// the first addColumn() or QFETCH of the type.
Q_DECLARE_METATYPE(std::shared_ptr<SaveData>)

namespace {

constexpr int CacheWidth = SaveWidget::Width;
constexpr int CacheHeight = SaveWidget::Height;

QImage transparentImage(int w = CacheWidth, int h = CacheHeight)
{
    // The constructor leaves the pixels undefined; the fill makes every pixel that is not drawn
    // compare equal between two pictures.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The rows' style of the settings file's values.
SlotStyle settingsStyle()
{
    // Built anew at each call: a style taken earlier does not follow a setting changed since.
    return SlotStyle::from(ConfigSettings());
}

QImage renderSlot(const SaveData &save)
{
    QImage image = transparentImage();
    QPainter painter(&image);
    SaveWidget::drawSlot(painter, save, settingsStyle());
    return image;
}

// The block holds the save's data and the frame its state and region, so a deleted save is the
// same data under another state.
std::shared_ptr<SaveData> ff8Save(
    int id, const Preview &preview, char region = 'A', quint8 state = SaveData::StateInUse)
{
    return std::make_shared<SaveData>(id, ff8Block(previewBytes(preview)), cardFrame(state, region));
}

// The digit sheet in the palette of one colour, as 32-bit pixels.
QImage digitSheet(int colour)
{
    QImage sheet = GameFont::digitSheet();
    // Before the conversion, since a 32-bit image has no palette left to recolour.
    SaveWidget::recolour(sheet, colour);
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

// Reads back the digits painted at (x, y): cell k lies at x + advance × k; a digit is
// there when every opaque pixel of its glyph in the sheet is found unchanged. Where no
// glyph matches, a space. Independent of what the sheet's digits look like.
QString readDigits(
    const QImage &picture, int x, int y, int count, const QImage &sheet, int glyphWidth, int advance)
{
    QString digits;
    for (int k = 0; k < count; ++k) {
        // Among the digits that fit, the one with the most opaque pixels wins: a glyph whose
        // pixels are all part of a larger one would fit there too. bestOpaque starts at 0, so a
        // glyph without any opaque pixel is never taken.
        int best = -1;
        int bestOpaque = 0;
        for (int d = 0; d <= 9; ++d) {
            int opaque = 0;
            bool matches = true;
            for (int py = 0; py < sheet.height() && matches; ++py) {
                for (int px = 0; px < glyphWidth && matches; ++px) {
                    const QRgb s = sheet.pixel(glyphWidth * d + px, py);
                    // Pixels that are not fully opaque let the background through, so their value
                    // in the picture is not known.
                    if (qAlpha(s) != 255)
                        continue;
                    ++opaque;
                    matches = picture.pixel(x + advance * k + px, y + py) == s;
                }
            }
            if (matches && opaque > bestOpaque) {
                best = d;
                bestOpaque = opaque;
            }
        }
        digits += best < 0 ? QLatin1Char(' ') : QLatin1Char(char('0' + best));
    }
    return digits;
}

QString smallDigits(const QImage &picture, int x, int y, int count, int colour)
{
    // Small digits are 14 pixels wide and 16 apart: two of them read at x = 576 start at 576 and
    // 592.
    return readDigits(picture, x, y, count, digitSheet(colour), 14, 16);
}

// Whether every opaque pixel of overlay drawn at (x, y) is found in picture.
bool holdsImage(const QImage &picture, int x, int y, const QImage &overlay)
{
    const QImage pixels = overlay.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int py = 0; py < pixels.height(); ++py) {
        for (int px = 0; px < pixels.width(); ++px) {
            const QRgb s = pixels.pixel(px, py);
            if (qAlpha(s) != 255)
                continue;
            ++opaque;
            if (picture.pixel(x + px, y + py) != s)
                return false;
        }
    }
    // An overlay that is null or has no opaque pixel counts as not found; a missing resource must
    // not pass for a match.
    return opaque > 0;
}

// Whether each opaque pixel of icon shows in picture as a square of two by two from (x, y).
bool holdsDoubledIcon(const QImage &picture, int x, int y, const QImage &icon)
{
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int py = 0; py < pixels.height(); ++py) {
        for (int px = 0; px < pixels.width(); ++px) {
            const QRgb s = pixels.pixel(px, py);
            if (qAlpha(s) != 255)
                continue;
            ++opaque;
            // d runs over the square: 0 to 3 give the offsets (0, 0), (1, 0), (0, 1) and (1, 1).
            for (int d = 0; d < 4; ++d) {
                if (picture.pixel(x + 2 * px + d % 2, y + 2 * py + d / 2) != s)
                    return false;
            }
        }
    }
    return opaque > 0;
}

// Whether text, in the game's font at (x, y), shows in picture.
bool holdsGameText(const QImage &picture, int x, int y, const QString &text)
{
    // The text is drawn alone, at the same place on an image of the same size, so it can be looked
    // up from (0, 0). The painter must end before the image is read.
    QImage alone = transparentImage();
    QPainter painter(&alone);
    SaveWidget::drawGameText(painter, x, y, text, SaveWidget::interfaceTextMode(settingsStyle()));
    painter.end();
    return holdsImage(picture, 0, 0, alone);
}

// The slot at row of a card or folder, which keeps the list it belongs to alive.
std::shared_ptr<SaveData> slotOf(const std::shared_ptr<Savecard> &card, int row)
{
    // The aliasing constructor: the count is the card's and the pointer the slot's, so the slot
    // goes when its card does and is never deleted by itself.
    return std::shared_ptr<SaveData>(card, card->getSaves().at(row));
}

const QString invalidText = QStringLiteral("Sauvegarde invalide");

QString referencePath(const QString &name)
{
    return QStringLiteral(ORVANE_TEST_DATA "/slots/%1.png").arg(name);
}

// Pixels that differ between two images of the same size, outside the excluded area.
int differingPixels(const QImage &a, const QImage &b, const QRect &excluded, QPoint *first)
{
    // Goes row by row, so first receives the topmost difference, and is left untouched when there
    // is none. Both images must have the same size, since b is read at the coordinates of a. An
    // empty excluded rectangle contains no pixel and leaves nothing out.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (excluded.contains(x, y) || a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (count++ == 0)
                *first = QPoint(x, y);
        }
    }
    return count;
}

} // namespace

class TestSaveWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // First: it needs a process whose paint threads have not started yet.
    void rowPaintsOnTheCallingThread();
    void rendering_data();
    void rendering();
    void frameBevel();
    void hoursColour_data();
    void hoursColour();
    void playTime_data();
    void playTime();
    void gilDigits_data();
    void gilDigits();
    void discDigitFollowsLabel_data();
    void discDigitFollowsLabel();
    void slotNumber_data();
    void slotNumber();
    void noPartyShowsNoPortraitAndNoName();
    void portraitToolTips_data();
    void portraitToolTips();
    void gameText_data();
    void gameText();
    void japaneseTablesDrawTableOne();
    void cursorAndSavedMarker_data();
    void cursorAndSavedMarker();
    void iconAnimatesOverTheCache();
    void firstPaintMatchesItsRepaints_data();
    void firstPaintMatchesItsRepaints();
    void cacheRebuiltOnlyWhenMarkedDirty();
    void continuationBlocksShowTheirSave_data();
    void continuationBlocksShowTheirSave();
    void pcFolderShowsMissingFilesAsEmpty();
    void otherGameIconPixelDoubled();

private:
    QTemporaryDir dir;
    RecordingPrompts prompts;
};

void TestSaveWidget::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));
    Data::fill();
    QVERIFY(!GameFont::digitSheet().isNull());
    // recolour() works on the palette. colorCount() is 0 for an image without one, so this also
    // shows that the sheet is an indexed image.
    QVERIFY(GameFont::digitSheet().colorCount() >= 4);
}

void TestSaveWidget::init()
{
    // Forgets what the test before has set, such as a forced frame rate. French is then chosen
    // because the expected texts and the usual disc label are French.
    Config::settings()->clear();
    Config::setValue(QStringLiteral("lang"), QStringLiteral("fr"));
}

// Qt hands what it paints in 96 spans or more to its thread pool: the panel's fill, the
// portraits and the row's picture as a whole must each be painted in fewer.
void TestSaveWidget::rowPaintsOnTheCallingThread()
{
    // Three members, so that every portrait place is painted.
    Preview party;
    party.portraits[0] = 0;
    party.portraits[1] = 4;
    party.portraits[2] = 5;
    const std::shared_ptr<SaveData> save = ff8Save(0, party);
    SaveWidget widget(save.get(), settingsStyle());
    widget.resize(CacheWidth, CacheHeight);
    const int before = threadCount();
    QVERIFY(before > 0);
    // The first paint draws the panel straight, the second builds its picture and the third
    // copies it.
    for (int paint = 0; paint < 3; ++paint)
        QVERIFY(!widget.grab().isNull());
    QCOMPARE(threadCount(), before);

    // A textured fill of the panel's height in one piece starts them.
    QImage panel(SaveWidget::Width, SaveWidget::Height, QImage::Format_ARGB32_Premultiplied);
    // The counterpart of the check above: it shows that threads do start in this process and that
    // threadCount() sees them, without which an unchanged count would mean nothing.
    QPainter painter(&panel);
    painter.fillRect(panel.rect(), QBrush(ImageCache::pixmap(QStringLiteral("menu-fond.png"))));
    QVERIFY(threadCount() > before);
}

void TestSaveWidget::rendering_data()
{
    QTest::addColumn<std::shared_ptr<SaveData>>("save");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QRect>("excluded");

    Preview party;
    party.location = 1;
    party.gil = 123456789;
    // 123 hours and 5 minutes are 7385 minutes, or 443100 seconds.
    party.playTime = (123 * 60 + 5) * 60;
    party.level = 57;
    party.portraits[0] = 0;
    party.portraits[1] = 4;
    party.portraits[2] = 5;
    party.squall = QStringLiteral("Squall");
    party.disc = 1;
    QTest::newRow("ff8-party-123h05-123456789-gil")
        << ff8Save(0, party) << QStringLiteral("ff8-party") << QRect();

    Preview european;
    european.location = 300;
    european.gil = 0;
    european.playTime = 3050;
    european.level = 7;
    european.portraits[0] = 8;
    european.portraits[1] = 9;
    european.portraits[2] = 10;
    QTest::newRow("european-save-at-50-fps")
        << ff8Save(6, european, 'E') << QStringLiteral("ff8-european") << QRect();

    Preview deleted;
    deleted.location = 250;
    deleted.gil = 1;
    deleted.playTime = 512 * 60 * 60;
    deleted.level = 100;
    deleted.portraits[0] = 3;
    deleted.portraits[1] = 0xFF;
    // 0xFF leaves a place without a member; here the middle one is empty and the third is filled.
    deleted.portraits[2] = 2;
    deleted.disc = 3;
    QTest::newRow("deleted-ff8-save-on-darker-background")
        << ff8Save(11, deleted, 'A', SaveData::StateDeleted) << QStringLiteral("ff8-deleted") << QRect();

    // The title is drawn with the system's default font: left out.
    QTest::newRow("other-game-three-frame-icon") << std::make_shared<SaveData>(
        2, otherGameBlock(3, QByteArrayLiteral("ORVANE TEST GAME")), cardFrame(SaveData::StateInUse))
                                                 << QStringLiteral("other-game") << QRect(72, 30, 594, 48);
    // The excluded rectangle covers x from 72 to 665 and y from 30 to 77. The icon, 32 pixels wide
    // from x = 36, ends at 67 and is still compared.
    QTest::newRow("deleted-other-game-on-darker-background")
        << std::make_shared<SaveData>(
               4, otherGameBlock(3, QByteArrayLiteral("ORVANE TEST GAME")), cardFrame(SaveData::StateDeleted))
        << QStringLiteral("other-game-deleted") << QRect(72, 30, 594, 48);
    // The card is local to this function; the row below keeps it alive through slotOf() until the
    // test has run.
    const auto card
        = std::make_shared<Savecard>(QStringLiteral(ORVANE_TEST_DATA "/cards/MemoryCard2-1.mcd"), prompts);
    QTest::newRow("continuation-block-of-save-01")
        << slotOf(card, 1) << QStringLiteral("linked-block") << QRect();
    QTest::newRow("missing-pc-save") << std::make_shared<SaveData>(
        5, QByteArray(), QByteArray(), SaveData::MissingFile)
                                     << QStringLiteral("empty-slot") << QRect();

    QTest::newRow("free-block") << std::make_shared<SaveData>(
        13, QByteArray(), cardFrame(SaveData::StateFree))
                                << QStringLiteral("free") << QRect();

    // The directory frame says that the block is in use, but its contents, one byte repeated, are
    // no save: this gives the invalid row.
    QTest::newRow("invalid-slot") << std::make_shared<SaveData>(
        14, QByteArray(SaveData::BlockSize, '\x5A'), cardFrame(SaveData::StateInUse))
                                  << QStringLiteral("invalid") << QRect();
}

void TestSaveWidget::rendering()
{
    QFETCH(std::shared_ptr<SaveData>, save);
    QFETCH(QString, reference);
    QFETCH(QRect, excluded);

    const QImage picture = renderSlot(*save);
    // With this variable set, each row writes its picture as the new reference and is skipped, so
    // that such a run does not count as a comparison passed. The pictures written need a look
    // before they are kept.
    if (qEnvironmentVariableIsSet("ORVANE_UPDATE_SLOT_PICTURES")) {
        QDir().mkpath(QStringLiteral(ORVANE_TEST_DATA "/slots"));
        QVERIFY(picture.save(referencePath(reference)));
        QSKIP("reference picture written");
    }
    const QImage expected = QImage(referencePath(reference)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(referencePath(reference)));
    // differingPixels() needs equal sizes, so this check must come first.
    QCOMPARE(expected.size(), picture.size());
    QPoint first;
    const int differing = differingPixels(picture, expected, excluded, &first);
    QVERIFY2(differing == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                       .arg(differing)
                       .arg(first.x())
                       .arg(first.y())));
}

void TestSaveWidget::frameBevel()
{
    // On a picture 40 wide and 30 high the last column is 39 and the last row 29. The frame takes
    // four pixels on each side, which leaves columns 4 to 35 and rows 4 to 25 to the brush.
    QImage image = transparentImage(40, 30);
    QPainter painter(&image);
    painter.setBrush(QColor(1, 2, 3));
    SaveWidget::drawFrame(painter, 40, 30);
    painter.end();

    const auto rgb = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // The outer two pixels of the frame are dark all round; the two inside them form the bevel.
    QCOMPARE(rgb(0, 0), QColor(41, 41, 41));
    QCOMPARE(rgb(39, 29), QColor(41, 41, 41));
    QCOMPARE(rgb(20, 1), QColor(41, 41, 41));
    // The bevel is light along the top and the left, and darker along the right and the bottom.
    QCOMPARE(rgb(4, 2), QColor(132, 132, 132));
    QCOMPARE(rgb(35, 3), QColor(132, 132, 132));
    QCOMPARE(rgb(36, 3), QColor(82, 82, 82));
    QCOMPARE(rgb(4, 4), QColor(1, 2, 3));
    QCOMPARE(rgb(2, 25), QColor(132, 132, 132));
    QCOMPARE(rgb(37, 26), QColor(58, 58, 58));
    QCOMPARE(rgb(4, 27), QColor(58, 58, 58));
    QCOMPARE(rgb(36, 4), QColor(58, 58, 58));
    // Where the two light edges meet, the corner has a grey of its own; the two corners where
    // light meets dark share another, 82.
    QCOMPARE(rgb(3, 3), QColor(99, 99, 99));
    QCOMPARE(rgb(37, 2), QColor(82, 82, 82));
    QCOMPARE(rgb(2, 27), QColor(82, 82, 82));
    QCOMPARE(rgb(20, 15), QColor(1, 2, 3));

    // Without a brush the frame is still drawn, but the middle stays transparent.
    QImage unfilled = transparentImage(40, 30);
    QPainter outline(&unfilled);
    outline.setBrush(Qt::NoBrush);
    SaveWidget::drawFrame(outline, 40, 30);
    outline.end();
    QCOMPARE(qAlpha(unfilled.pixel(20, 15)), 0);
    QCOMPARE(QColor(unfilled.pixel(0, 15)), QColor(41, 41, 41));
}

void TestSaveWidget::hoursColour_data()
{
    QTest::addColumn<quint32>("hours");
    QTest::addColumn<int>("colour");
    // The colours listed follow the whole hundreds of hours, held at 5: 99 gives 0, 299 gives 2,
    // 300 gives 3 and 512 gives 5. The last row is what the largest 32-bit number of seconds,
    // 4294967295, comes to in whole hours.
    QTest::newRow("99-hours-white") << 99u << 0;
    QTest::newRow("100-hours-red") << 100u << 1;
    QTest::newRow("123-hours-red") << 123u << 1;
    QTest::newRow("299-hours-blue") << 299u << 2;
    QTest::newRow("300-hours-yellow") << 300u << 3;
    QTest::newRow("450-hours-green") << 450u << 4;
    QTest::newRow("512-hours-purple") << 512u << 5;
    QTest::newRow("1193046-hours-purple") << 1193046u << 5;
}

void TestSaveWidget::hoursColour()
{
    QFETCH(quint32, hours);
    QFETCH(int, colour);
    QCOMPARE(SaveWidget::hoursColour(hours), colour);
}

void TestSaveWidget::playTime_data()
{
    QTest::addColumn<char>("region");
    QTest::addColumn<quint32>("counter");
    QTest::addColumn<int>("forcedRate");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("colour");

    // Only the last two digits of the hours are shown; the hundreds are told by the colour. 123
    // hours read as 23 in colour 1, and 512 as 12 in colour 5.
    QTest::newRow("123h05-red") << 'A' << quint32((123 * 60 + 5) * 60) << 0 << QStringLiteral("23")
                                << QStringLiteral("05") << 1;
    QTest::newRow("99h59-white") << 'A' << quint32((99 * 60 + 59) * 60) << 0 << QStringLiteral("99")
                                 << QStringLiteral("59") << 0;
    QTest::newRow("512h00-purple") << 'A' << quint32(512 * 60 * 60) << 0 << QStringLiteral("12")
                                   << QStringLiteral("00") << 5;
    // Hours are padded with a blank and minutes with a zero.
    QTest::newRow("0h00-hour-digit-blank")
        << 'A' << 0u << 0 << QStringLiteral(" 0") << QStringLiteral("00") << 0;
    // The counter is in seconds for a game running at 60 frames per second. At 50 it falls behind:
    // 3050 × 60 / 50 = 3660 seconds, or 1h01, where the same counter taken at 60 gives 50 minutes
    // and 50 seconds, shown as 0h50.
    QTest::newRow("european-3050-auto-is-1h01")
        << 'E' << 3050u << 0 << QStringLiteral(" 1") << QStringLiteral("01") << 0;
    QTest::newRow("european-3050-forced-60-is-0h50")
        << 'E' << 3050u << 60 << QStringLiteral(" 0") << QStringLiteral("50") << 0;
    QTest::newRow("american-3050-forced-50-is-1h01")
        << 'A' << 3050u << 50 << QStringLiteral(" 1") << QStringLiteral("01") << 0;
}

void TestSaveWidget::playTime()
{
    QFETCH(char, region);
    QFETCH(quint32, counter);
    QFETCH(int, forcedRate);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, colour);

    // 0 keeps the automatic rate, which goes by the save's region. A forced rate needs both
    // settings, made before renderSlot() reads them.
    if (forcedRate != 0) {
        Config::setValue(QStringLiteral("freq_auto"), false);
        Config::setValue(QStringLiteral("freq"), forcedRate);
    }
    Preview preview;
    preview.playTime = counter;
    const QImage picture = renderSlot(*ff8Save(0, preview, region));
    // The hour cells start at 576 and 592 and the minute cells at 624 and 640. The colon lies
    // between them, at 612, and must take the same colour.
    QCOMPARE(smallDigits(picture, 576, 16, 2, colour), hours);
    QCOMPARE(smallDigits(picture, 624, 16, 2, colour), minutes);

    QImage colon(QStringLiteral(":/images/deux-points.png"));
    SaveWidget::recolour(colon, colour);
    QVERIFY(holdsImage(picture, 612, 18, colon));
}

void TestSaveWidget::gilDigits_data()
{
    QTest::addColumn<quint32>("gil");
    QTest::addColumn<QString>("digits");
    // There are eight cells, and a longer amount loses its leading digits: 123456789 shows
    // 23456789. A shorter one is padded with blanks on the left, and zero still shows one digit.
    QTest::newRow("123456789-shows-last-eight") << 123456789u << QStringLiteral("23456789");
    QTest::newRow("0-at-the-eighth-place") << 0u << QStringLiteral("       0");
    QTest::newRow("12345") << 12345u << QStringLiteral("   12345");
    QTest::newRow("largest") << 4294967295u << QStringLiteral("94967295");
}

void TestSaveWidget::gilDigits()
{
    QFETCH(quint32, gil);
    QFETCH(QString, digits);
    Preview preview;
    preview.gil = gil;
    QCOMPARE(smallDigits(renderSlot(*ff8Save(0, preview)), 511, 40, 8, 0), digits);

    // drawNumber alone, on nothing: the cells one place beside are empty.
    QImage alone = transparentImage(200, 20);
    QPainter painter(&alone);
    SaveWidget::drawNumber(painter, 16, 2, gil, 8, QLatin1Char(' '), 0);
    painter.end();
    // The number starts at x = 16, so the cell before it is at 0; the eight cells end at 16 + 8 ×
    // 16 = 144, and the 56 columns after that must be untouched.
    QCOMPARE(smallDigits(alone, 16, 2, 8, 0), digits);
    QCOMPARE(smallDigits(alone, 0, 2, 1, 0), QStringLiteral(" "));
    QCOMPARE(alone.copy(16 + 8 * 16, 0, 200 - 16 - 8 * 16, 20), transparentImage(200 - 16 - 8 * 16, 20));
}

void TestSaveWidget::discDigitFollowsLabel_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<quint32>("disc");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("digit");
    // The disc is stored from 0 and shown from 1.
    QTest::newRow("french-label-disc-0-shows-1")
        << QStringLiteral("fr") << 0u << QStringLiteral("disc_fr.png") << QStringLiteral("1");
    QTest::newRow("english-label-disc-3-shows-4")
        << QStringLiteral("en") << 3u << QStringLiteral("disc_en.png") << QStringLiteral("4");
    // An empty language here means that the key is removed, not that an empty value is stored.
    QTest::newRow("no-language-set-uses-english")
        << QString() << 1u << QStringLiteral("disc_en.png") << QStringLiteral("2");
}

void TestSaveWidget::discDigitFollowsLabel()
{
    QFETCH(QString, lang);
    QFETCH(quint32, disc);
    QFETCH(QString, label);
    QFETCH(QString, digit);
    // init() has set French, so the key must be taken out to test the default.
    if (lang.isEmpty())
        Config::settings()->remove(QStringLiteral("lang"));
    else
        Config::setValue(QStringLiteral("lang"), lang);

    Preview preview;
    preview.disc = disc;
    const QImage picture = renderSlot(*ff8Save(0, preview));
    const QImage labelImage(QStringLiteral(":/images/") + label);
    QVERIFY(holdsImage(picture, 391, 38, labelImage));
    // The digit starts four pixels after the label, 391 + width + 4, so it moves with the width of
    // each language's picture.
    QCOMPARE(smallDigits(picture, 395 + labelImage.width(), 38, 1, 0), digit);
}

void TestSaveWidget::slotNumber_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("number");
    QTest::newRow("first-slot-01") << 0 << QStringLiteral("01");
    QTest::newRow("slot-numbered-7-shows-0-and-7") << 6 << QStringLiteral("07");
    QTest::newRow("fifteenth-slot") << 14 << QStringLiteral("15");
    QTest::newRow("thirtieth-pc-save") << 29 << QStringLiteral("30");
}

void TestSaveWidget::slotNumber()
{
    QFETCH(int, id);
    QFETCH(QString, number);
    // The row's number has its own sheet, with digits 16 pixels wide and no gap between them.
    const QImage sheet
        = QImage(QStringLiteral(":/images/numbers_title.png")).convertToFormat(QImage::Format_ARGB32);
    // A free block is enough, as the number comes from the id alone: id 6 shows 07.
    const SaveData free(id, QByteArray(), cardFrame(SaveData::StateFree));
    QCOMPARE(readDigits(renderSlot(free), 4, 0, 2, sheet, 16, 16), number);
}

void TestSaveWidget::portraitToolTips_data()
{
    QTest::addColumn<std::shared_ptr<SaveData>>("save");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<QPoint>("onPanel"); // the place pointed at, in the panel's coordinates
    QTest::addColumn<QString>("tip");
    Preview party;
    party.portraits[0] = 4; // Rinoa
    party.portraits[1] = 0; // Squall
    party.portraits[2] = 0xFF;
    party.rinoa = QStringLiteral("Nina");
    const auto save = ff8Save(0, party);
    QTest::newRow("first-portrait-stored-name") << save << CacheWidth << QPoint(50, 10) << "Nina";
    // The second portrait starts at x = 112 and this is its last pixel at the lower right: 112 +
    // 63 = 175, in row 99. The next row of data points at 110, in the gap of four pixels before
    // it.
    QTest::newRow("second-portrait") << save << CacheWidth << QPoint(112 + 63, 99) << "Squall";
    QTest::newRow("between-portraits") << save << CacheWidth << QPoint(110, 50) << QString();
    // x = 200 lies in the third portrait's place, which 0xFF leaves empty.
    QTest::newRow("no-third-member") << save << CacheWidth << QPoint(200, 50) << QString();
    QTest::newRow("leader-name") << save << CacheWidth << QPoint(300, 20) << QString();
    // In a row 200 pixels wider the panel moves to the right; the test adds panelLeft(), so the
    // same point of the panel is still meant.
    QTest::newRow("wide-row-centres-the-panel") << save << CacheWidth + 200 << QPoint(50, 10) << "Nina";
    QTest::newRow("deleted-save-still-shows-its-party")
        << ff8Save(0, party, 'A', SaveData::StateDeleted) << CacheWidth << QPoint(50, 10) << "Nina";
    QTest::newRow("other-game") << std::make_shared<SaveData>(
        0, otherGameBlock(1, "GAME"), cardFrame(SaveData::StateInUse))
                                << CacheWidth << QPoint(50, 10) << QString();
}

// The portraits tell whose they are; nothing else of the row has a tooltip.
void TestSaveWidget::portraitToolTips()
{
    QFETCH(std::shared_ptr<SaveData>, save);
    QFETCH(int, rowWidth);
    QFETCH(QPoint, onPanel);
    QFETCH(QString, tip);
    // The widget gets a bare pointer; save is declared before it and so outlives it.
    SaveWidget widget(save.get());
    widget.resize(rowWidth, CacheHeight);
    const QPoint pos = onPanel + QPoint(widget.panelLeft(), 0);
    QCOMPARE(widget.toolTipAt(pos), tip);
    QHelpEvent help(QEvent::ToolTip, pos, widget.mapToGlobal(pos));
    // The event starts out accepted, so it ends up refused only if its handling ignores it, which
    // is expected where there is no tip.
    help.setAccepted(true);
    QVERIFY(QCoreApplication::sendEvent(&widget, &help));
    QCOMPARE(help.isAccepted(), !tip.isEmpty());
}

void TestSaveWidget::noPartyShowsNoPortraitAndNoName()
{
    Preview empty;
    empty.portraits[0] = empty.portraits[1] = empty.portraits[2] = 0xFF;
    const QImage picture = renderSlot(*ff8Save(0, empty));

    // Where the portraits and the leader's name go, only the panel itself shows.
    QImage panel = transparentImage();
    QPainter painter(&panel);
    // The same texture and frame as the row's own background, without any save on it.
    painter.setBrush(QPixmap(QStringLiteral(":/images/menu-fond.png")));
    SaveWidget::drawFrame(painter, CacheWidth, CacheHeight);
    painter.end();
    // Three places of 68 pixels each, 64 for the portrait and 4 for the gap: 3 × 68 = 204.
    const QRect portraits(44, 4, 204, 96);
    const QRect name(271, 8, 110, 26);
    QCOMPARE(picture.copy(portraits), panel.copy(portraits));
    QCOMPARE(picture.copy(name), panel.copy(name));

    // With one member, the portrait and the name do appear in those areas, so the equalities above
    // were not met by looking in the wrong place.
    Preview squall = empty;
    squall.portraits[0] = 0;
    const QImage withSquall = renderSlot(*ff8Save(0, squall));
    QVERIFY(holdsImage(withSquall, 44, 4, QImage(QStringLiteral(":/images/icons/perso0.png"))));
    QVERIFY(withSquall.copy(name) != panel.copy(name));
}

void TestSaveWidget::gameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("glyphs");

    // The numbers are places in the font sheet, which has 21 glyphs to a row.
    QTest::newRow("letters") << QStringLiteral("Ab") << QList<int> { 37, 64 };
    // The braces name a single byte that draws two letters: i is glyph 71 and n glyph 76.
    QTest::newRow("byte-e8-draws-i-and-n") << QStringLiteral("{in}") << QList<int> { 71, 76 };
    QTest::newRow("pair-with-space") << QStringLiteral("A{e }B") << QList<int> { 37, 67, 0, 38 };
    // These bytes do not move the pen either: B comes right after A.
    QTest::newRow("bytes-227-to-231-draw-nothing") << QStringLiteral("A{xE3}{xE7}B") << QList<int> { 37, 38 };
    QTest::newRow("zero-byte-stops") << QStringLiteral("A{x00}B") << QList<int> { 37 };
    QTest::newRow("line-break-stops") << QStringLiteral("A\nB") << QList<int> { 37 };
    // Byte 06 takes the one after it as its argument, so 41 is not drawn as a glyph.
    QTest::newRow("control-code-and-argument-skipped")
        << QStringLiteral("A{x0641}B") << QList<int> { 37, 38 };
    // The prefix needs a second byte to name a glyph; at the end of the text there is none to
    // read.
    QTest::newRow("kanji-prefix-at-the-end-stops") << QStringLiteral("A{x19}") << QList<int> { 37 };
}

void TestSaveWidget::gameText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, glyphs);

    QImage drawn = transparentImage(400, 24);
    QPainter painter(&drawn);
    SaveWidget::drawGameText(painter, 5, 0, text, SaveWidget::LatinTables);
    painter.end();

    // The same glyphs copied from the font sheet, each after the advance of the one before.
    QImage expected = transparentImage(400, 24);
    QPainter copier(&expected);
    int x = 5;
    for (const int glyph : glyphs) {
        // Glyph 64, the letter b, is in column 64 % 21 = 1 and row 64 / 21 = 3, hence at (24, 72)
        // in the sheet.
        copier.drawImage(
            QPoint(x, 0), GameFont::fontSheet(), QRect((glyph % 21) * 24, (glyph / 21) * 24, 24, 24));
        // The table's widths count two pixels of the sheet each, so the advance is doubled.
        x += 2 * glyphWidths[0][glyph];
    }
    copier.end();
    QCOMPARE(drawn, expected);
}

void TestSaveWidget::japaneseTablesDrawTableOne()
{
    const QString text = FF8Text::toString(QByteArray("\xE8"), true);
    QImage drawn = transparentImage(48, 24);
    QPainter painter(&drawn);
    SaveWidget::drawGameText(painter, 0, 0, text, SaveWidget::JapaneseTables);
    painter.end();

    // 431 is in column 11 and row 20 of the sheet. With the Japanese tables the byte E8 draws this
    // one glyph, not the pair of letters it gives with the Latin ones.
    const int n = 200 + 231;
    QImage expected = transparentImage(48, 24);
    QPainter copier(&expected);
    copier.drawImage(QPoint(0, 0), GameFont::fontSheet(), QRect((n % 21) * 24, (n / 21) * 24, 24, 24));
    copier.end();
    QCOMPARE(drawn, expected);
    // Two blank images would be equal as well, so the glyph must have left something.
    QVERIFY(drawn != transparentImage(48, 24));

    // A kanji prefix before a control byte names no glyph: nothing is drawn.
    QImage nothing = transparentImage(48, 24);
    QPainter prefix(&nothing);
    SaveWidget::drawGameText(prefix, 0, 0, QStringLiteral("{x1905}"), SaveWidget::JapaneseTables);
    prefix.end();
    QCOMPARE(nothing, transparentImage(48, 24));
}

void TestSaveWidget::cursorAndSavedMarker_data()
{
    QTest::addColumn<bool>("ff8");
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<bool>("marker");
    QTest::newRow("ff8-cursor-and-marker") << true << true << true;
    QTest::newRow("ff8-neither") << true << false << false;
    QTest::newRow("ff8-marker-only") << true << false << true;
    QTest::newRow("other-game-marker-not-drawn") << false << true << true;
}

void TestSaveWidget::cursorAndSavedMarker()
{
    QFETCH(bool, ff8);
    QFETCH(bool, cursor);
    QFETCH(bool, marker);

    SaveData save(3, ff8 ? ff8Block(previewBytes(Preview())) : otherGameBlock(1, "GAME"),
        cardFrame(SaveData::StateInUse));
    SaveWidget widget(&save, settingsStyle());
    widget.resize(800, CacheHeight);
    // The panel is centred: (800 - 672) / 2 = 64 pixels are left on each side, room for the cursor
    // and the marker.
    QCOMPARE(widget.panelLeft(), 64);
    if (cursor)
        widget.showCursor();
    widget.setSavedMarker(marker);
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);

    // The panel is the cache, centred; the cursor and the marker lie outside this band.
    QCOMPARE(shown.copy(64 + 20, 0, 620, CacheHeight), renderSlot(save).copy(20, 0, 620, CacheHeight));
    // The cursor starts at x = 28, left of the panel, and the marker at x = 720. The band compared
    // above runs from 84 to 703, so neither can disturb it. Both checks work in both directions:
    // what was not asked for must be absent.
    QCOMPARE(holdsImage(shown, 64 - 36, 16, QImage(QStringLiteral(":/images/cursor.png"))), cursor);
    QCOMPARE(holdsImage(shown, 64 + 656, 3, QImage(QStringLiteral(":/images/save.png"))), ff8 && marker);
    QCOMPARE(widget.isCursorShown(), cursor);
    widget.hideCursor();
    QVERIFY(!widget.isCursorShown());
    QVERIFY(!holdsImage(widget.grab().toImage().convertToFormat(QImage::Format_ARGB32), 64 - 36, 16,
        QImage(QStringLiteral(":/images/cursor.png"))));
}

void TestSaveWidget::iconAnimatesOverTheCache()
{
    SaveData save(0, otherGameBlock(3, "GAME"), cardFrame(SaveData::StateInUse));
    SaveWidget widget(&save, settingsStyle());
    widget.resize(CacheWidth, CacheHeight);
    const QImage first = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The animation is shared by the whole process, so the current frame is asked for and not
    // taken to be the first.
    QVERIFY(holdsDoubledIcon(first, 36, 37, IconAnimation::shared().frameOf(save.getIcon())));

    // Moves to the next frame by hand, so the test waits for no timer.
    IconAnimation::shared().advance();
    const QImage second = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(holdsDoubledIcon(second, 36, 37, IconAnimation::shared().frameOf(save.getIcon())));
    // The two frames must look different, or an icon that stands still would pass; the columns to
    // its left must stay the same.
    QVERIFY(first.copy(36, 37, 32, 32) != second.copy(36, 37, 32, 32));
    QCOMPARE(first.copy(0, 0, 36, CacheHeight), second.copy(0, 0, 36, CacheHeight));
}

// The first paint draws the panel straight, the later ones copy its picture: the same pixels.
void TestSaveWidget::firstPaintMatchesItsRepaints_data()
{
    // The same saves as rendering(); the columns for the reference and the excluded area are
    // filled too, but not fetched. The title needs no exclusion here, since both sides use the
    // same font on the same machine.
    rendering_data();
}

void TestSaveWidget::firstPaintMatchesItsRepaints()
{
    QFETCH(std::shared_ptr<SaveData>, save);
    SaveWidget widget(save.get(), settingsStyle());
    // Wider than the panel, so that the margins on either side are compared as well.
    widget.resize(800, CacheHeight);
    const QImage first = widget.grab().toImage();
    QCOMPARE(widget.grab().toImage(), first);
    QCOMPARE(widget.grab().toImage(), first);
}

void TestSaveWidget::cacheRebuiltOnlyWhenMarkedDirty()
{
    Preview preview;
    preview.playTime = 3050;
    SaveData save(0, ff8Block(previewBytes(preview)), cardFrame(SaveData::StateInUse, 'E'));
    SaveWidget widget(&save, settingsStyle());
    widget.resize(CacheWidth, CacheHeight);
    // Grabs the widget anew at each call, so what is read has gone through a paint. The colour is
    // 0, as the time stays below 100 hours.
    const auto minutes = [&] {
        return smallDigits(widget.grab().toImage().convertToFormat(QImage::Format_ARGB32), 624, 16, 2, 0);
    };
    QCOMPARE(minutes(), QStringLiteral("01"));

    Config::setValue(QStringLiteral("freq_auto"), false);
    Config::setValue(QStringLiteral("freq"), 60);
    // Giving the new style is not enough: the minutes still read 01, from 3050 at the European
    // rate. Only after markDirty() does the forced rate of 60 count, and they read 50. Code that
    // changes such a setting must therefore do both.
    widget.setStyle(settingsStyle());
    QCOMPARE(minutes(), QStringLiteral("01"));
    widget.markDirty();
    QCOMPARE(minutes(), QStringLiteral("50"));
}

void TestSaveWidget::continuationBlocksShowTheirSave_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("freedRow"); // a first block marked free, -1 for none
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");

    // The number is that of the save's first block, counted from 1, while the row column counts
    // from 0: row 6 linked to save 06 follows the block in row 5.
    const QString linkedTo = QStringLiteral("bloc lié à la sauvegarde %1");
    const QPoint besideIcon(80, 43);
    QTest::newRow("MemoryCard2-1-second-of-five")
        << "MemoryCard2-1.mcd" << -1 << 1 << linkedTo.arg(QStringLiteral("01")) << besideIcon;
    QTest::newRow("MemoryCard2-1-last-of-five")
        << "MemoryCard2-1.mcd" << -1 << 4 << linkedTo.arg(QStringLiteral("01")) << besideIcon;
    QTest::newRow("MemoryCard2-1-last-of-two")
        << "MemoryCard2-1.mcd" << -1 << 6 << linkedTo.arg(QStringLiteral("06")) << besideIcon;
    QTest::newRow("m1-last-of-three")
        << "m1.mcd" << -1 << 7 << linkedTo.arg(QStringLiteral("06")) << besideIcon;
    QTest::newRow("m1-second-of-three")
        << "m1.mcd" << -1 << 11 << linkedTo.arg(QStringLiteral("11")) << besideIcon;
    // Blocks in use that no save leads to are broken.
    QTest::newRow("continuation-without-its-first-block-is-invalid")
        << "MemoryCard2-1.mcd" << 0 << 2 << invalidText << QPoint(36, 43);
}

void TestSaveWidget::continuationBlocksShowTheirSave()
{
    QFETCH(QString, file);
    QFETCH(int, freedRow);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QPoint, place);

    QByteArray bytes;
    QFile source(QStringLiteral(ORVANE_TEST_DATA "/cards/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    bytes = source.readAll();
    if (freedRow >= 0) {
        // Each block has one directory frame, whose first byte is the state and whose last, at
        // 127, is the exclusive or of the bytes before it.
        const int frame = CardImage::DirectoryOffset + freedRow * CardImage::FrameSize;
        bytes[frame] = char(SaveData::StateFree);
        // Takes the old state out of the checksum and puts the new one in, which keeps the frame
        // valid without summing it again. This holds only if the block was in use before.
        bytes[frame + 127] = char(bytes.at(frame + 127) ^ SaveData::StateInUse ^ SaveData::StateFree);
    }
    // The changed bytes go to a copy in the temporary directory, never into the test data.
    const QString copy = dir.filePath(file);
    QVERIFY(writeFile(copy, bytes));
    Savecard card(copy, prompts);
    QVERIFY(card.isOk());

    const QImage picture = renderSlot(*card.getSaves().at(row));
    QVERIFY(holdsGameText(picture, place.x(), place.y(), text));
    // The text beside the icon could show while the invalid text shows too, so that one is ruled
    // out separately.
    if (text != invalidText)
        QVERIFY(!holdsGameText(picture, 36, 43, invalidText));
}

// Two saves in a folder of thirty: the missing files are empty places, an unreadable one is
// an invalid save.
void TestSaveWidget::pcFolderShowsMissingFilesAsEmpty()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray save = CardImage::pcSaveFile(ff8Block(previewBytes(Preview())));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("save01")), save));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("save02")), save));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("save03")), QByteArrayLiteral("not a save")));
    Savecard card(folder.path(), prompts, true);
    QCOMPARE(card.getSaves().size(), 30);

    const QString empty = QStringLiteral("Emplacement vide");
    for (int row = 0; row < card.getSaves().size(); ++row) {
        const QImage picture = renderSlot(*card.getSaves().at(row));
        // Each text is checked for its presence and its absence: rows 0 and 1 show neither, row 2
        // the invalid text, and rows 3 to 29 the empty one.
        QCOMPARE(holdsGameText(picture, 36, 43, empty), row > 2);
        QCOMPARE(holdsGameText(picture, 36, 43, invalidText), row == 2);
    }
}

// Another game's 16 × 16 icon is drawn at 32 × 32, each pixel a square of four, its title beside it.
void TestSaveWidget::otherGameIconPixelDoubled()
{
    const SaveData titled(0, otherGameBlock(3, "ORVANE"), cardFrame(SaveData::StateInUse));
    // Differs from the other save by its title alone, so whatever differs between the two pictures
    // is the title.
    const SaveData untitled(0, otherGameBlock(3, QByteArray()), cardFrame(SaveData::StateInUse));
    const QImage picture = renderSlot(titled);
    QVERIFY(holdsDoubledIcon(picture, 36, 37, titled.icon(false)));

    // Grows from empty to the smallest rectangle around all the pixels that differ.
    QRect title;
    const QImage bare = renderSlot(untitled);
    for (int y = 0; y < CacheHeight; ++y) {
        for (int x = 0; x < CacheWidth; ++x) {
            if (picture.pixel(x, y) != bare.pixel(x, y))
                title |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!title.isEmpty());
    // The title uses the system's default font, so its pixels cannot be known in advance and only
    // its place is checked: it starts right of the icon, at 68 or beyond, and shares at least one
    // row with it, between 37 and 68.
    QVERIFY2(title.left() >= 36 + 32, qPrintable(QString::number(title.left())));
    QVERIFY(title.top() < 37 + 32 && title.bottom() >= 37);
}

QTEST_MAIN(TestSaveWidget)
#include "tst_savewidget.moc"
