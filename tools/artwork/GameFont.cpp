#include "GameFont.h"

#include "FF8Text.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <climits>

const std::array<quint8, FontSheets::GlyphCount> latinWidths = { 5, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 11, 7, 4, 5,
    7, 10, 7, 7, 7, 9, 9, 6, 6, 5, 5, 4, 4, 4, 9, 7, 7, 4, 9, 7, 4, 9, 8, 8, 8, 8, 8, 8, 8, 8, 5, 7, 8, 7, 9,
    8, 8, 8, 9, 8, 8, 9, 8, 9, 9, 9, 9, 9, 8, 7, 7, 7, 7, 5, 7, 7, 3, 5, 7, 3, 9, 7, 7, 7, 7, 6, 7, 6, 7, 7,
    7, 7, 8, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 5, 5, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 9, 7, 8, 8, 8, 8, 7, 7, 7,
    7, 7, 5, 5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 9, 13, 5, 5, 9, 9, 9, 6, 6, 9, 11, 7, 7, 9, 4, 9, 9, 7, 11,
    4, 7, 5, 5, 7, 13, 10, 10, 7, 9, 4, 7, 8, 7, 5, 9, 10, 10, 8, 8, 14, 8, 12, 8, 10, 8, 8, 8, 8, 8, 10, 8,
    15, 8, 8, 8, 12, 8, 8, 12, 9 };

FontFiles FontFiles::debian()
{
    return { QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc") };
}

QStringList FontFiles::missing() const
{
    QStringList paths;
    for (const QString &path : { latin, latinCondensed, japanese }) {
        if (!QFileInfo::exists(path))
            paths << path;
    }
    return paths;
}

QRawFont rawFont(const QString &path, int pixelSize)
{
    return QRawFont(path, pixelSize, QFont::PreferFullHinting);
}

QImage coverage(const QRawFont &font, const QString &text, QSize size, QPointF pen, qreal letterSpacing)
{
    QImage image = blankImage(size.width(), size.height());
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    for (const QPointF &advance : advances) {
        positions << pen;
        pen += advance + QPointF(letterSpacing, 0);
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(), run);
    return image;
}

QRect inkBounds(const QImage &coverage, int threshold)
{
    QRect bounds;
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            if (qAlpha(coverage.pixel(x, y)) >= threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

qreal textWidth(const QRawFont &font, const QString &text, qreal letterSpacing)
{
    qreal width = 0;
    for (const QPointF &advance : font.advancesForGlyphIndexes(font.glyphIndexesForString(text)))
        width += advance.x() + letterSpacing;
    return width;
}

GameLook menuLook()
{
    return { QColor(0xF6, 0xF6, 0xF6), QColor(0xC2, 0xC2, 0xC6), QColor(0x8E, 0x8E, 0x94),
        QColor(0x2A, 0x2A, 0x26) };
}

// Ink levels of the crisp look: at least FaceInk is face, at least RimInk the rim.
constexpr int FaceInk = 150;
constexpr int RimInk = 72;

static QColor faceAt(const GameLook &look, int y, int height)
{
    return mix(look.faceTop, look.faceBottom, height > 1 ? double(y) / (height - 1) : 0.0);
}

QImage crispText(const QImage &coverage, const GameLook &look, int shadowOffset)
{
    QImage out(coverage.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    auto ink
        = [&](int x, int y) { return coverage.rect().contains(x, y) ? qAlpha(coverage.pixel(x, y)) : 0; };
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            const int a = ink(x, y);
            if (a >= FaceInk)
                out.setPixel(x, y, faceAt(look, y, coverage.height()).rgba());
            else if (a >= RimInk)
                out.setPixel(x, y, look.rim.rgba());
            else if (ink(x - shadowOffset, y - shadowOffset) >= RimInk)
                out.setPixel(x, y, look.shadow.rgba());
        }
    }
    return out;
}

// The colour, or the vertical face gradient, painted through the coverage's alpha.
static QImage tinted(const QImage &coverage, const QBrush &brush)
{
    QImage layer = blankImage(coverage.width(), coverage.height());
    QPainter painter(&layer);
    painter.fillRect(layer.rect(), brush);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
    return layer;
}

QImage smoothText(const QImage &coverage, const GameLook &look, int shadowOffset)
{
    const QRectF area(0, 0, coverage.width(), coverage.height());
    QImage out = blankImage(coverage.width(), coverage.height());
    QPainter painter(&out);
    painter.drawImage(shadowOffset, shadowOffset, tinted(coverage, look.shadow));
    painter.drawImage(0, 0, tinted(coverage, verticalGradient(area, look.faceTop, look.faceBottom)));
    return out;
}

namespace {

constexpr int LowCell = FontSheets::CellSize / 2;

// Fonts to try for a glyph, the first that fits wins.
struct Candidate
{
    QRawFont font;
    QPointF pen;
};

// The glyph drawn with the first candidate that has it and whose ink fits a box maxInk
// pixels wide and the cell's height, or the narrowest of them that has it; null when no
// candidate has the character. The result is the cell's height; the pen's y is the baseline.
QImage fittedGlyph(
    const QList<Candidate> &candidates, const QString &character, QSize cell, int maxInk, int threshold)
{
    // Glyphs are drawn with room above and below so that an accent or a descender that
    // leaves the cell shows up in the ink bounds.
    const int margin = cell.height() / 2;
    const QSize canvas(2 * cell.width(), cell.height() + 2 * margin);
    const QRect rows(0, margin, canvas.width(), cell.height());
    QImage narrowest;
    int narrowestWidth = INT_MAX;
    for (const Candidate &candidate : candidates) {
        if (!candidate.font.supportsCharacter(character.at(0)))
            continue;
        const QImage ink = coverage(candidate.font, character, canvas, candidate.pen + QPointF(0, margin));
        const QRect bounds = inkBounds(ink, threshold);
        const bool fits = bounds.width() <= maxInk && rows.contains(bounds);
        if (fits)
            return ink.copy(rows);
        if (bounds.width() < narrowestWidth) {
            narrowest = ink.copy(rows);
            narrowestWidth = bounds.width();
        }
    }
    return narrowest;
}

// The ink moved so that its left edge is at x (or centred in a box of boxWidth pixels when
// boxWidth is positive), clipped to a cell of the given size; the baseline stays.
QImage placed(const QImage &ink, QSize cell, int x, int boxWidth, int threshold)
{
    QImage out = blankImage(cell.width(), cell.height());
    const QRect bounds = inkBounds(ink, threshold);
    if (bounds.isNull())
        return out;
    if (boxWidth > 0)
        x = qMax(0, (boxWidth - bounds.width()) / 2);
    QPainter painter(&out);
    painter.drawImage(x - bounds.left(), 0, ink);
    return out;
}

// The cell with every column from the given one on cleared: a glyph too wide for its
// advance even in the narrowest font loses the edge of its shadow, not the next glyph's room.
QImage clipped(QImage cell, int columns)
{
    QPainter painter(&cell);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(columns, 0, cell.width() - columns, cell.height()), Qt::transparent);
    return cell;
}

// The Latin glyph of width w: drawn at half resolution and doubled for the crisp sheet, at
// full resolution for the smooth one; the ink fits the advance, the shadow the last column.
struct LatinGlyphs
{
    QList<Candidate> low;
    QList<Candidate> full;

    // Plain letters first, condensed and smaller ones where the advance or the cell's height
    // (accented capitals) is tight, the Japanese font for the brackets Latin fonts lack.
    explicit LatinGlyphs(const FontFiles &files)
    {
        for (const auto &[path, size] : { std::pair(files.latin, 11), std::pair(files.latinCondensed, 11),
                 std::pair(files.latinCondensed, 10), std::pair(files.latinCondensed, 9),
                 std::pair(files.japanese, 11) }) {
            low << Candidate { rawFont(path, size), QPointF(4, 9) };
            full << Candidate { rawFont(path, 2 * size), QPointF(8, 19) };
        }
    }

    QImage crisp(const QString &character, int width) const
    {
        const QImage ink = fittedGlyph(low, character, QSize(LowCell, LowCell), width - 1, RimInk);
        if (ink.isNull())
            return ink;
        const QImage cell = placed(ink, QSize(LowCell, LowCell), 0, width - 1, RimInk);
        return doubled(clipped(crispText(cell, menuLook(), 1), width));
    }

    QImage smooth(const QString &character, int width) const
    {
        constexpr int Cell = FontSheets::CellSize;
        const QImage ink = fittedGlyph(full, character, QSize(Cell, Cell), 2 * width - 2, 1);
        if (ink.isNull())
            return ink;
        return clipped(
            smoothText(placed(ink, QSize(Cell, Cell), 0, 2 * width - 2, 1), menuLook(), 2), 2 * width);
    }
};

// Kana, full-width Latin and kanji, drawn at full resolution one pixel from the cell's left
// edge; the crisp sheet keeps hard pixel edges.
struct JapaneseGlyphs
{
    QRawFont font;

    explicit JapaneseGlyphs(const FontFiles &files)
        : font(rawFont(files.japanese, 21))
    {
    }

    QImage ink(const QString &character) const
    {
        if (!font.supportsCharacter(character.at(0)))
            return {};
        constexpr int Cell = FontSheets::CellSize;
        return placed(
            coverage(font, character, QSize(2 * Cell, Cell), QPointF(4, 19)), QSize(Cell, Cell), 1, 0, 1);
    }
};

// The rightmost column holding any pixel, or -1.
int rightmostColumn(const QImage &cell)
{
    for (int x = cell.width() - 1; x >= 0; --x) {
        for (int y = 0; y < cell.height(); ++y) {
            if (qAlpha(cell.pixel(x, y)) > 0)
                return x;
        }
    }
    return -1;
}

// The advance that clears the glyph and its shadow with one spare half-resolution pixel; a
// glyph without ink (the ideographic space) advances half a cell.
quint8 measuredWidth(const QImage &crisp, const QImage &smooth)
{
    const int right = qMax(rightmostColumn(crisp), rightmostColumn(smooth));
    if (right < 0)
        return FontSheets::CellSize / 2;
    return quint8(qBound(4, (right + 2) / 2 + 1, 15));
}

void putCell(QImage &sheet, int cellNumber, const QImage &cell)
{
    constexpr int Cell = FontSheets::CellSize;
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(
        (cellNumber % FontSheets::Columns) * Cell, (cellNumber / FontSheets::Columns) * Cell, cell);
}

} // namespace

FontSheets drawFontSheets(const FontFiles &files)
{
    constexpr int Rows = FontSheets::TableCount * FontSheets::CellsPerTable / FontSheets::Columns;
    static_assert(FontSheets::TableCount * FontSheets::CellsPerTable % FontSheets::Columns == 0);
    FontSheets sheets;
    sheets.crisp = blankImage(FontSheets::Columns * FontSheets::CellSize, Rows * FontSheets::CellSize);
    sheets.smooth = sheets.crisp;
    sheets.widths[0] = latinWidths;

    const LatinGlyphs latin(files);
    const JapaneseGlyphs japanese(files);
    for (int table = 0; table < FontSheets::TableCount; ++table) {
        for (int glyph = 0; glyph < FontSheets::GlyphCount; ++glyph) {
            const QString character = FF8Text::character(quint8(glyph + 32), quint8(table));
            // Latin two-letter groups are drawn from the single letters.
            if (character.size() != 1)
                continue;
            QImage crisp;
            QImage smooth;
            if (table == 0) {
                crisp = latin.crisp(character, latinWidths[glyph]);
                smooth = latin.smooth(character, latinWidths[glyph]);
            } else {
                const QImage ink = japanese.ink(character);
                if (!ink.isNull()) {
                    crisp = crispText(ink, menuLook(), 2);
                    smooth = smoothText(ink, menuLook(), 2);
                    sheets.widths[table][glyph] = measuredWidth(crisp, smooth);
                }
            }
            if (crisp.isNull()) {
                sheets.missing
                    << QStringLiteral("%1 (table %2, glyph %3)").arg(character).arg(table).arg(glyph);
                continue;
            }
            const int cellNumber = table * FontSheets::CellsPerTable + glyph;
            putCell(sheets.crisp, cellNumber, crisp);
            putCell(sheets.smooth, cellNumber, smooth);
        }
    }
    return sheets;
}

QByteArray glyphWidthsHeader()
{
    return "#pragma once\n"
           "\n"
           "#include <QtGlobal>\n"
           "\n"
           "// Game-font advances by glyph table and glyph (character byte - 32): the pen moves twice the "
           "entry.\n"
           "extern const quint8 glyphWidths[5][224];\n";
}

QByteArray glyphWidthsSource(const FontSheets &sheets)
{
    QByteArray source
        = "// Written by tools/draw-artwork.sh with the font sheets: row 0 is the layout of the\n"
          "// Latin menu text, rows 1 to 4 are measured from the kana and kanji glyphs.\n"
          "#include \"GlyphWidths.h\"\n"
          "\n"
          "const quint8 glyphWidths[5][224] = {\n";
    constexpr int PerLine = 16;
    for (const auto &row : sheets.widths) {
        source += "    {";
        for (int glyph = 0; glyph < FontSheets::GlyphCount; ++glyph) {
            if (glyph % PerLine == 0)
                source += "\n        ";
            source += QByteArray::number(row[glyph]);
            if (glyph + 1 < FontSheets::GlyphCount)
                source += glyph % PerLine == PerLine - 1 ? "," : ", ";
        }
        source += "},\n";
    }
    source += "};\n";
    return source;
}
