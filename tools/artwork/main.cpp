// Draws every image the program embeds, the two game-font sheets and their glyph widths,
// a contact sheet of the whole set and the installed program icon. Usage: draw-artwork SOURCE_DIR
#include "ContactSheet.h"
#include "GameFont.h"
#include "GfArt.h"
#include "Icons.h"
#include "Panels.h"
#include "PngFile.h"
#include "Portraits.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

#include <zlib.h>

static bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size() && file.commit();
}

static bool writeImage(const QString &path, const QImage &image)
{
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

// An embedded picture, in the form the program decodes fastest (pngFile()): uncompressed, so that
// decoding one is a copy of its rows.
static bool writeEmbedded(const QString &path, const QImage &image)
{
    const QByteArray file = pngFile(image, Z_NO_COMPRESSION);
    return !file.isEmpty() && QDir().mkpath(QFileInfo(path).path()) && writeFile(path, file);
}

// The picture in indexed colour, its palette exactly the colours it uses in the order they
// first appear; a null image when it uses more than a palette holds.
static QImage indexedColours(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    QHash<QRgb, int> index;
    QList<QRgb> palette;
    for (int y = 0; y < argb.height(); ++y) {
        uchar *row = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb colour = argb.pixel(x, y);
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                if (palette.size() == 256)
                    return QImage();
                found = index.insert(colour, int(palette.size()));
                palette.append(colour);
            }
            row[x] = uchar(*found);
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

// The font sheets are decoded whenever slots are shown, so they are stored in the form that
// decodes fastest for the same pixels: indexed colour when a palette holds every colour.
static bool writeSheet(const QString &path, const QImage &sheet)
{
    const QImage indexed = indexedColours(sheet);
    return writeEmbedded(path, indexed.isNull() ? sheet : indexed);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw-artwork SOURCE_DIR\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    const FontFiles fonts = FontFiles::debian();
    if (!fonts.missing().isEmpty()) {
        err << "missing font files: " << fonts.missing().join(QLatin1String(", ")) << '\n';
        return 1;
    }
    const FontSheets sheets = drawFontSheets(fonts);
    if (!sheets.missing.isEmpty()) {
        err << "characters the fonts cannot draw: " << sheets.missing.join(QLatin1String(", ")) << '\n';
        return 1;
    }

    const Pictures fontSheets { { QStringLiteral("font.png"), sheets.crisp },
        { QStringLiteral("fonthr.png"), sheets.smooth } };
    Pictures others;
    others << drawPanelImages(fonts) << drawPortraits() << drawGfImages() << drawIcons();

    const auto imagePath = [&root](const Picture &picture) {
        return root.filePath(QStringLiteral("resources/images/") + picture.path);
    };
    for (const Picture &sheet : fontSheets) {
        if (!writeSheet(imagePath(sheet), sheet.image)) {
            err << "cannot write " << sheet.path << '\n';
            return 1;
        }
    }
    for (const Picture &picture : others) {
        if (!writeEmbedded(imagePath(picture), picture.image)) {
            err << "cannot write " << picture.path << '\n';
            return 1;
        }
    }
    for (const Picture &picture : drawApplicationIcons(QStringLiteral("io.github.orvane.Orvane"))) {
        if (!writeImage(
                root.filePath(QStringLiteral("packaging/icons/hicolor/") + picture.path), picture.image)) {
            err << "cannot write the program icon " << picture.path << '\n';
            return 1;
        }
    }
    const Pictures pictures = fontSheets + others;
    if (!writeFile(root.filePath(QStringLiteral("src/ui/GlyphWidths.h")), glyphWidthsHeader())
        || !writeFile(root.filePath(QStringLiteral("src/ui/GlyphWidths.cpp")), glyphWidthsSource(sheets))
        || !writeImage(root.filePath(QStringLiteral("tools/contact-sheet.png")),
            drawContactSheet(pictures, sheets, fonts))) {
        err << "cannot write the glyph widths or the contact sheet\n";
        return 1;
    }
    return 0;
}
