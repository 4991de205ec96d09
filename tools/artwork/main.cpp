// Draws every image the program embeds, the two game-font sheets and their glyph widths,
// a contact sheet of the whole set and the installed program icon. Usage: draw-artwork SOURCE_DIR
#include "ContactSheet.h"
#include "GameFont.h"
#include "GfArt.h"
#include "Icons.h"
#include "Panels.h"
#include "Portraits.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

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

    Pictures pictures { { QStringLiteral("font.png"), sheets.crisp },
        { QStringLiteral("fonthr.png"), sheets.smooth } };
    pictures << drawPanelImages(fonts) << drawPortraits() << drawGfImages() << drawIcons();

    for (const Picture &picture : pictures) {
        if (!writeImage(root.filePath(QStringLiteral("resources/images/") + picture.path), picture.image)) {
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
    if (!writeFile(root.filePath(QStringLiteral("src/ui/GlyphWidths.h")), glyphWidthsHeader())
        || !writeFile(root.filePath(QStringLiteral("src/ui/GlyphWidths.cpp")), glyphWidthsSource(sheets))
        || !writeImage(root.filePath(QStringLiteral("tools/contact-sheet.png")),
            drawContactSheet(pictures, sheets, fonts))) {
        err << "cannot write the glyph widths or the contact sheet\n";
        return 1;
    }
    return 0;
}
