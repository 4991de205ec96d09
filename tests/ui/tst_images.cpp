#include "FF8Text.h"
#include "GlyphWidths.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QTest>
#include <QTransform>

// The game-font sheets: 5 tables of 231 cells of 24 × 24 pixels, 21 cells a row.
constexpr int CellSize = 24;
constexpr int Columns = 21;
constexpr int CellsPerTable = 231;
constexpr int TableCount = 5;
constexpr int GlyphCount = 224;

class TestImages : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void digitPalettes_data();
    void digitPalettes();
    void menuTexturesTile_data();
    void menuTexturesTile();
    void secondMenuTextureIsDarker();
    void fontCells_data();
    void fontCells();
    void glyphWidthsFollowTheTables();
    void glyphsStayInsideTheirAdvance_data();
    void glyphsStayInsideTheirAdvance();
    void decodedPicturesUnchanged_data();
    void decodedPicturesUnchanged();
};

static QImage resource(const QString &path)
{
    return QImage(QStringLiteral(":/images/") + path);
}

static void addSize(const QString &path, int width, int height)
{
    QTest::newRow(qPrintable(path)) << path << QSize(width, height);
}

void TestImages::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    addSize(QStringLiteral("font.png"), 504, 1320);
    addSize(QStringLiteral("fonthr.png"), 504, 1320);
    addSize(QStringLiteral("numbers.png"), 140, 16);
    addSize(QStringLiteral("deux-points.png"), 6, 12);
    addSize(QStringLiteral("numbers_title.png"), 160, 22);
    addSize(QStringLiteral("menu-fond.png"), 736, 32);
    addSize(QStringLiteral("menu-fond2.png"), 736, 32);
    addSize(QStringLiteral("disc_fr.png"), 64, 16);
    addSize(QStringLiteral("disc_en.png"), 42, 16);
    addSize(QStringLiteral("play_fr.png"), 64, 16);
    addSize(QStringLiteral("play_en.png"), 54, 16);
    addSize(QStringLiteral("gils.png"), 14, 12);
    addSize(QStringLiteral("cursor.png"), 48, 30);
    addSize(QStringLiteral("ico.png"), 64, 64);
    addSize(QStringLiteral("about.png"), 89, 86);
    for (const char *flag : { "jp", "us", "eu" })
        addSize(QStringLiteral("%1.png").arg(QLatin1String(flag)), 16, 11);
    for (const char *button : { "save", "open", "plus", "minus", "edit", "restore" })
        addSize(QStringLiteral("%1.png").arg(QLatin1String(button)), 16, 16);
    addSize(QStringLiteral("icons/learning.png"), 16, 16);
    addSize(QStringLiteral("icons/carte.png"), 16, 16);
    for (int i = 0; i <= 5; ++i)
        addSize(QStringLiteral("icons/capacity%1.png").arg(i), 16, 16);
    for (int i = 0; i <= 6; ++i)
        addSize(QStringLiteral("icons/mtl0%1.png").arg(i), 16, 16);
    for (int i = 0; i <= 27; ++i)
        addSize(QStringLiteral("icons/weapon%1.png").arg(i, 2, 10, QLatin1Char('0')), 16, 16);
    for (int i = 0; i <= 6; ++i)
        addSize(QStringLiteral("icons/objet%1.png").arg(i), 16, 16);
    for (int i = 0; i <= 16; ++i)
        addSize(QStringLiteral("icons/gf%1.png").arg(i), 32, 48);
    for (int i = 0; i <= 15; ++i)
        addSize(QStringLiteral("icons/perso%1.png").arg(i), 64, 96);
}

void TestImages::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image = resource(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // Something is drawn: a picture that is transparent or one flat colour is a broken one.
    const QRgb first = image.pixel(0, 0);
    bool varies = false;
    for (int y = 0; y < image.height() && !varies; ++y) {
        for (int x = 0; x < image.width() && !varies; ++x)
            varies = image.pixel(x, y) != first;
    }
    QVERIFY2(varies, qPrintable(path));
}

void TestImages::digitPalettes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("digit-sheet") << QStringLiteral("numbers.png");
    QTest::newRow("colon") << QStringLiteral("deux-points.png");
}

void TestImages::digitPalettes()
{
    QFETCH(QString, path);
    const QImage image = resource(path);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    const QList<QRgb> face
        = { qRgb(0xEE, 0xEE, 0xEE), qRgb(0x41, 0x41, 0x31), qRgb(0xA4, 0xA4, 0xA4), qRgba(0, 0, 0, 0) };
    QCOMPARE(image.colorTable(), face);
    // Recolouring swaps the table, so face, shadow and transparency must all be in use.
    QList<int> counts(4, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixelIndex(x, y)];
    }
    QVERIFY(counts[0] > 0);
    QVERIFY(counts[1] > 0);
    QVERIFY(counts[3] > 0);
}

static int columnDistance(const QImage &image, int a, int b)
{
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += qAbs(qGray(image.pixel(a, y)) - qGray(image.pixel(b, y)));
    return sum;
}

// The seam between the last and the first column is no harsher than the changes from one
// column to the next inside the picture.
static bool tilesAcross(const QImage &image)
{
    int widestStep = 0;
    for (int x = 1; x < image.width(); ++x)
        widestStep = qMax(widestStep, columnDistance(image, x - 1, x));
    return columnDistance(image, image.width() - 1, 0) <= widestStep;
}

void TestImages::menuTexturesTile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("menu-fond") << QStringLiteral("menu-fond.png");
    QTest::newRow("menu-fond2") << QStringLiteral("menu-fond2.png");
}

// The slot panels repeat the texture in both directions; rows are checked on the picture
// turned a quarter.
void TestImages::menuTexturesTile()
{
    QFETCH(QString, path);
    const QImage image = resource(path);
    QVERIFY(tilesAcross(image));
    QVERIFY(tilesAcross(image.transformed(QTransform().rotate(90))));
}

static qint64 brightness(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    }
    return sum;
}

void TestImages::secondMenuTextureIsDarker()
{
    QVERIFY(brightness(resource(QStringLiteral("menu-fond2.png")))
        < brightness(resource(QStringLiteral("menu-fond.png"))));
}

static QImage cell(const QImage &sheet, int table, int glyph)
{
    const int n = table * CellsPerTable + glyph;
    return sheet.copy(n % Columns * CellSize, n / Columns * CellSize, CellSize, CellSize);
}

// The rightmost column of the cell holding any ink, or -1 for an empty cell.
static int inkRight(const QImage &cell)
{
    for (int x = cell.width() - 1; x >= 0; --x) {
        for (int y = 0; y < cell.height(); ++y) {
            if (qAlpha(cell.pixel(x, y)) > 0)
                return x;
        }
    }
    return -1;
}

// A character that must show ink: one letter or sign, not a blank. The Latin two-letter
// groups ("{in}") are drawn from their single letters and keep empty cells.
static bool drawable(const QString &character)
{
    return character.size() == 1 && !character.at(0).isSpace();
}

void TestImages::fontCells_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("crisp") << QStringLiteral("font.png");
    QTest::newRow("smooth") << QStringLiteral("fonthr.png");
}

void TestImages::fontCells()
{
    QFETCH(QString, path);
    const QImage sheet = resource(path);
    QCOMPARE(sheet.size(), QSize(Columns * CellSize, TableCount * CellsPerTable / Columns * CellSize));
    for (int table = 0; table < TableCount; ++table) {
        for (int glyph = 0; glyph < CellsPerTable; ++glyph) {
            const QString character
                = glyph < GlyphCount ? FF8Text::character(quint8(glyph + 32), quint8(table)) : QString();
            const bool inked = inkRight(cell(sheet, table, glyph)) >= 0;
            const QByteArray where
                = QStringLiteral("table %1, glyph %2 (%3)").arg(table).arg(glyph).arg(character).toUtf8();
            if (drawable(character))
                QVERIFY2(inked, where.constData());
            else if (character.isEmpty())
                QVERIFY2(!inked, where.constData());
        }
    }
}

void TestImages::glyphWidthsFollowTheTables()
{
    // The Latin bytes from 227 on are skipped or drawn as two letters, so they have no width.
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        QCOMPARE(glyphWidths[0][glyph] == 0, glyph + 32 >= 227);
    for (int table = 1; table < TableCount; ++table) {
        for (int glyph = 0; glyph < GlyphCount; ++glyph) {
            const quint8 width = glyphWidths[table][glyph];
            const bool hasCharacter = !FF8Text::character(quint8(glyph + 32), quint8(table)).isEmpty();
            const QByteArray where = QStringLiteral("table %1, glyph %2").arg(table).arg(glyph).toUtf8();
            QVERIFY2(hasCharacter ? width >= 4 && width <= 15 : width == 0, where.constData());
        }
    }
}

void TestImages::glyphsStayInsideTheirAdvance_data()
{
    fontCells_data();
}

// Text is laid out by the widths, so a glyph and its shadow must end before the pen's next
// position or neighbouring glyphs would overlap.
void TestImages::glyphsStayInsideTheirAdvance()
{
    QFETCH(QString, path);
    const QImage sheet = resource(path);
    for (int table = 0; table < TableCount; ++table) {
        for (int glyph = 0; glyph < GlyphCount; ++glyph) {
            const int right = inkRight(cell(sheet, table, glyph));
            const QByteArray where = QStringLiteral("table %1, glyph %2: ink to column %3, advance %4")
                                         .arg(table)
                                         .arg(glyph)
                                         .arg(right)
                                         .arg(2 * glyphWidths[table][glyph])
                                         .toUtf8();
            QVERIFY2(right < 2 * glyphWidths[table][glyph] || right < 0, where.constData());
        }
    }
}

// The picture's size and its pixels as straight ARGB, whatever form the file stores them in.
static void addPixels(QCryptographicHash &hash, const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    hash.addData(QStringLiteral("%1x%2").arg(argb.width()).arg(argb.height()).toUtf8());
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(argb.constScanLine(y), qsizetype(argb.width()) * 4));
}

void TestImages::decodedPicturesUnchanged_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("sha256");
    QTest::newRow("font") << QStringList { QStringLiteral("font.png") }
                          << QByteArrayLiteral(
                                 "3324f9de86d836fb2791c9f7a9774702c76f697973b8650a1ce75430c5dce466");
    QTest::newRow("font-smooth") << QStringList { QStringLiteral("fonthr.png") }
                                 << QByteArrayLiteral(
                                        "3002302e0cd603c602bae28a0f0c78638b38a01455e63ca957356a2b539951e7");
    QStringList every;
    for (QDirIterator it(QStringLiteral(":/images"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (it.fileInfo().isFile())
            every << path.mid(QStringLiteral(":/images/").size());
    }
    every.sort();
    QTest::newRow("every-picture") << every
                                   << QByteArrayLiteral(
                                          "65ead7a05ed59f235c24a812117a54294624e055637054752aa3faf0dc289b03");
}

// The pixels every picture decodes to, as the program drew them before the sheets were
// stored in a faster form: however a file is stored, the picture stays the same.
void TestImages::decodedPicturesUnchanged()
{
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, sha256);
    QVERIFY(!paths.isEmpty());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : paths) {
        const QImage image = resource(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        hash.addData(path.toUtf8());
        addPixels(hash, image);
    }
    QCOMPARE(hash.result().toHex(), sha256);
}

QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
