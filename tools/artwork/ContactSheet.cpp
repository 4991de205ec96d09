/*
 * Composes one large image from the finished pictures, using a single painter for all of it. The
 * pictures are first indexed by path, so that the slot panels can fetch their parts by name. The
 * two font sheets go at the top left, and their widths fix where the right-hand column starts.
 * That column holds two sample slot panels, then a Board that flows the remaining pictures into
 * rows, then a light strip of icons. The strip takes its top from where the Board ended, so it has
 * to be drawn last.
 */
#include "ContactSheet.h"

#include "FF8Text.h"
#include "GameFont.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace {

constexpr int Margin = 16;
constexpr int SheetWidth = 2460;
constexpr int SheetHeight = 1640;

// Places pictures left to right in rows, each with its name below.
class Board
{
public:
    Board(QPainter &painter, const QFont &font, QRect area)
        : p(painter)
        , font(font)
        , area(area)
        , pen(area.topLeft())
    {
    }

    // Draws at the pen, then moves the pen right; the row's height grows to its tallest picture.
    // Nothing checks the bottom of the area.
    void place(const QImage &image, int scale, const QString &caption)
    {
        const QSize size = image.size() * scale;
        // The wider of picture and caption sets the step, so long names don't run into the next
        // one.
        const int width = qMax(size.width(), QFontMetrics(font).horizontalAdvance(caption));
        if (pen.x() + width > area.right()) {
            pen = QPoint(area.left(), pen.y() + rowHeight + 10);
            rowHeight = 0;
        }
        // The target rectangle does the enlarging; the sheet's painter has no smoothing hint, so
        // pixels keep hard edges.
        p.drawImage(QRect(pen, size), image);
        p.setFont(font);
        p.setPen(QColor(200, 204, 214));
        p.drawText(QPoint(pen.x(), pen.y() + size.height() + 12), caption);
        pen.rx() += width + 12;
        rowHeight = qMax(rowHeight, size.height() + 14);
    }

    void newRow(int gap = 10)
    {
        pen = QPoint(area.left(), pen.y() + rowHeight + gap);
        rowHeight = 0;
    }

    // Covers the captions of the current row, so it is final only after the last place.
    int bottom() const { return pen.y() + rowHeight; }

private:
    QPainter &p;
    QFont font;
    QRect area;
    // Top left corner of the next picture.
    QPoint pen;
    // Tallest picture so far in this row plus 14 for its caption; 0 while the row is empty.
    int rowHeight = 0;
};

// Game text drawn from a font sheet the way the slot panel draws it: one glyph per byte,
// kanji behind their table prefix, the pen moving twice the glyph's width.
void gameText(
    QPainter &p, const QImage &sheet, const FontSheets &sheets, QPoint at, const QString &text, bool japanese)
{
    const QByteArray bytes = FF8Text::toFF8(text, japanese);
    for (int i = 0; i < bytes.size(); ++i) {
        int table = japanese ? 1 : 0;
        int byte = quint8(bytes[i]);
        // Bytes 0x19 to 0x1B select tables 2 to 4 and the next byte is the glyph: 0x1A 0x25 gives
        // table 3, glyph 37 - 32 = 5. A prefix that ends the text is left as it is and skipped
        // below as a control byte.
        if (japanese && byte >= 0x19 && byte <= 0x1B && i + 1 < bytes.size()) {
            table = byte - 0x19 + 2;
            byte = quint8(bytes[++i]);
        }
        if (byte < 32)
            continue;
        const int glyph = byte - 32;
        const int cell = table * FontSheets::CellsPerTable + glyph;
        constexpr int Size = FontSheets::CellSize;
        p.drawImage(at, sheet,
            QRect(cell % FontSheets::Columns * Size, cell / FontSheets::Columns * Size, Size, Size));
        // Widths are stored at half the sheet's resolution: an entry of 5 moves the pen 10 pixels.
        at.rx() += 2 * sheets.widths[table][glyph];
    }
}

// The game's window bevel around a panel filled with the texture.
void bevel(QPainter &p, const QRect &rect, const QImage &texture)
{
    // A texture brush tiles from the painter's origin, so slotPanel translates to the panel's
    // corner first.
    p.fillRect(rect, QBrush(texture));
    p.setPen(QPen(QColor(41, 41, 41), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen straddles its line, so the inset keeps it inside: for a width of 672 the
    // sides cover 0 to 2 and 670 to 672.
    p.drawRect(rect.adjusted(1, 1, -1, -1));
    p.setPen(QColor(132, 132, 132));
    p.drawLine(rect.left() + 4, rect.top() + 2, rect.right() - 4, rect.top() + 2);
    p.drawLine(rect.left() + 2, rect.top() + 4, rect.left() + 2, rect.bottom() - 4);
    p.setPen(QColor(58, 58, 58));
    p.drawLine(rect.left() + 4, rect.bottom() - 3, rect.right() - 2, rect.bottom() - 3);
    p.drawLine(rect.right() - 3, rect.top() + 4, rect.right() - 3, rect.bottom() - 4);
}

// What differs between the sample panels. The party numbers pick icons/persoN.png, and japanese
// applies to both name and location.
struct SlotSample
{
    QString texture;
    QList<int> party;
    QString name;
    bool japanese;
    QString location;
    int hours;
};

void slotPanel(QPainter &p, const QHash<QString, QImage> &images, const QImage &font,
    const FontSheets &sheets, QPoint at, const SlotSample &sample)
{
    p.save();
    p.translate(at);
    bevel(p, QRect(0, 0, 672, 106), images[sample.texture]);
    const QImage &bigDigits = images[QStringLiteral("numbers_title.png")];
    p.drawImage(QPoint(4, 0), bigDigits, QRect(0, 0, 16, 22));
    p.drawImage(QPoint(20, 0), bigDigits, QRect(16 * 3, 0, 16, 22));
    for (int i = 0; i < sample.party.size(); ++i)
        p.drawImage(QPoint(44 + 68 * i, 4), images[QStringLiteral("icons/perso%1.png").arg(sample.party[i])]);
    gameText(p, font, sheets, QPoint(271, 8), sample.name, sample.japanese);
    gameText(p, font, sheets, QPoint(271, 36), QStringLiteral("NV 57"), false);
    const QImage &disc = images[QStringLiteral("disc_fr.png")];
    p.drawImage(QPoint(391, 38), disc);
    const QImage &digits = images[QStringLiteral("numbers.png")];
    // Play times of a hundred hours and more show in red: the palette is swapped.
    QImage redDigits = digits;
    // Only the palette changes, so the image must be indexed with its colours in this order. The
    // copy detaches from digits, which keeps its own colours.
    redDigits.setColorTable(
        { qRgb(0xFF, 0x18, 0x18), qRgb(0x20, 0x20, 0x20), qRgb(0x8B, 0x18, 0x18), qRgba(0, 0, 0, 0) });
    QImage redColon = images[QStringLiteral("deux-points.png")];
    redColon.setColorTable(redDigits.colorTable());
    const bool red = sample.hours >= 100;
    // Characters step 16 pixels though a digit is 14 wide. A space draws nothing but keeps its
    // place, so "  123456" starts 32 pixels in.
    auto number = [&](int x, int y, const QString &text, bool inRed = false) {
        for (int k = 0; k < text.size(); ++k) {
            if (text[k].isDigit())
                p.drawImage(QPoint(x + 16 * k, y), inRed ? redDigits : digits,
                    QRect(14 * text[k].digitValue(), 0, 14, 16));
        }
    };
    number(395 + disc.width(), 38, QStringLiteral("2"));
    p.drawImage(QPoint(511, 16), images[QStringLiteral("play_fr.png")]);
    // Two places only: 123 hours show as 23 in red, and a single digit is padded with a space.
    number(576, 16, QStringLiteral("%1").arg(sample.hours % 100, 2), red);
    p.drawImage(QPoint(612, 18), red ? redColon : images[QStringLiteral("deux-points.png")]);
    number(624, 16, QStringLiteral("07"), red);
    p.drawImage(QPoint(640, 44), images[QStringLiteral("gils.png")]);
    number(511, 40, QStringLiteral("  123456"));
    // Adds to the first translation. The location panel fills the slot's lower right corner
    // exactly: 256 + 416 = 672 and 62 + 44 = 106.
    p.translate(256, 62);
    bevel(p, QRect(0, 0, 416, 44), images[sample.texture]);
    gameText(p, font, sheets, QPoint(12, 12), sample.location, sample.japanese);
    p.restore();
    // The translation is undone by now, so these positions start from at again; the cursor begins
    // 36 pixels left of the panel.
    p.drawImage(at + QPoint(-36, 16), images[QStringLiteral("cursor.png")]);
    p.drawImage(at + QPoint(656, 3), images[QStringLiteral("save.png")]);
}

// The list icons at the size the pages show them, on the light ground of the widgets: the
// small icons as they are, portraits and GF cards in the 32 × 48 cells of the strips.
void actualSize(QPainter &p, const Pictures &pictures, const QRect &area)
{
    p.fillRect(area, QColor(239, 239, 239));
    QPoint small = area.topLeft() + QPoint(8, 8);
    QPoint strip = area.topLeft() + QPoint(8, 40);
    for (const Picture &picture : pictures) {
        const QSize size = picture.image.size();
        // Size is tested before the path, so a tiny picture under icons/ joins the small ones.
        // Larger pictures from elsewhere are left out.
        if (size.width() <= 16 && size.height() <= 16) {
            if (small.x() + 20 > area.right())
                small = QPoint(area.left() + 8, small.y() + 20);
            p.drawImage(small, picture.image);
            small.rx() += 20;
        } else if (picture.path.startsWith(QLatin1String("icons/"))) {
            if (strip.x() + 36 > area.right())
                strip = QPoint(area.left() + 8, strip.y() + 52);
            // Scaled smoothly beforehand to the exact cell, so the painter copies it 1:1;
            // proportions are not kept.
            p.drawImage(QRect(strip, QSize(32, 48)),
                picture.image.scaled(32, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            strip.rx() += 36;
        }
    }
}

} // namespace

QImage drawContactSheet(const Pictures &pictures, const FontSheets &sheets, const FontFiles &fonts)
{
    QHash<QString, QImage> images;
    for (const Picture &picture : pictures)
        images.insert(picture.path, picture.image);

    QImage sheet(SheetWidth, SheetHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(34, 36, 42));
    QPainter p(&sheet);
    // value(0) copes with the empty list that a font which fails to load produces.
    const QString family
        = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fonts.latin)).value(0);
    QFont caption(family);
    caption.setPixelSize(11);
    // Keeps Qt from borrowing missing characters from other installed fonts.
    caption.setStyleStrategy(QFont::NoFontMerging);

    // The reference stays valid because nothing is inserted into images after this.
    const QImage &texture = images[QStringLiteral("menu-fond.png")];
    int x = Margin;
    for (const QImage *fontSheet : { &sheets.crisp, &sheets.smooth }) {
        // The sheets are transparent around the glyphs, so the menu texture goes underneath first.
        p.fillRect(QRect(x, Margin, fontSheet->width(), fontSheet->height()), QBrush(texture));
        p.drawImage(x, Margin, *fontSheet);
        x += fontSheet->width() + Margin;
    }
    p.setFont(caption);
    p.setPen(QColor(200, 204, 214));
    p.drawText(
        Margin, SheetHeight - 120, QStringLiteral("font.png / fonthr.png, 1:1, tables 0 to 4 from the top"));

    const int right = x + 24;
    // The 40 pixels leave room for the cursor on the left. The two samples cover both languages
    // and both play-time colours, 57 hours and 123.
    slotPanel(p, images, sheets.crisp, sheets, QPoint(right + 40, Margin),
        { QStringLiteral("menu-fond.png"), { 0, 4, 5 }, QStringLiteral("Squall"), false,
            QStringLiteral("Plaines d'Arkland - Balamb"), 57 });
    slotPanel(p, images, sheets.smooth, sheets, QPoint(right + 40, Margin + 120),
        { QStringLiteral("menu-fond2.png"), { 6, 13, 15 }, QString::fromUtf8("スコール"), true,
            QString::fromUtf8("バラムガーデン　学園長室"), 123 });

    // Board reads only the left, top and right edges, so the height given here has no effect.
    Board board(p, caption, QRect(right, Margin + 250, SheetWidth - right - Margin, SheetHeight));
    for (const Picture &picture : pictures) {
        const QString &path = picture.path;
        if (path.startsWith(QLatin1String("font")))
            continue;
        const bool large = picture.image.width() >= 300;
        // Up to 16 pixels wide is tripled, up to 299 doubled, and wider pictures keep their size.
        const int scale = large ? 1 : picture.image.width() <= 16 ? 3 : 2;
        // Each of these paths starts a group on a fresh row, which relies on the order of
        // pictures.
        if (path == QLatin1String("icons/perso0.png") || path == QLatin1String("icons/gf0.png")
            || path == QLatin1String("icons/capacity0.png") || path == QLatin1String("menu-fond.png"))
            board.newRow();
        board.place(picture.image, scale, QFileInfo(path).completeBaseName());
    }
    actualSize(p, pictures, QRect(right, board.bottom() + 24, SheetWidth - right - Margin, 150));
    return sheet;
}
