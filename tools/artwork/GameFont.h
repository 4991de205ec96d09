#pragma once

#include "Art.h"

#include <QRawFont>
#include <array>

// The font files the artwork is drawn with. They are loaded by path, never looked up by
// family name, so every run draws with the same outlines.
struct FontFiles
{
    QString latin;
    QString latinCondensed;
    QString japanese;

    static FontFiles debian();
    // The paths that are missing.
    QStringList missing() const;
};

QRawFont rawFont(const QString &path, int pixelSize);

// Glyphs of text drawn in white on transparency from the pen position: the alpha channel is
// the ink. letterSpacing pixels are added after each glyph.
QImage coverage(const QRawFont &font, const QString &text, QSize size, QPointF pen, qreal letterSpacing = 0);
// The smallest rectangle holding every pixel whose ink reaches threshold (null when none).
QRect inkBounds(const QImage &coverage, int threshold);
// The width in pixels of text drawn with the font, letter spacing included.
qreal textWidth(const QRawFont &font, const QString &text, qreal letterSpacing = 0);

// The colours of the game's menu text: a light face fading downwards, a darker rim and a
// dark shadow to the lower right.
struct GameLook
{
    QColor faceTop;
    QColor faceBottom;
    QColor rim;
    QColor shadow;
};
GameLook menuLook();

// Crisp look: every pixel is face, rim, shadow or transparent, as a four-colour game font.
QImage crispText(const QImage &coverage, const GameLook &look, int shadowOffset);
// Smooth look: the ink's coverage kept as opacity, with a soft shadow.
QImage smoothText(const QImage &coverage, const GameLook &look, int shadowOffset);

// The two game-font sheets: 5 tables of 231 cells of 24 × 24 pixels, 21 cells a row;
// glyph g of table t shows the character byte g + 32 of that table.
struct FontSheets
{
    static constexpr int CellSize = 24;
    static constexpr int Columns = 21;
    static constexpr int CellsPerTable = 231;
    static constexpr int TableCount = 5;
    static constexpr int GlyphCount = 224;

    QImage crisp;
    QImage smooth;
    // The pen advances by twice the entry; 0 where the table has no character.
    std::array<std::array<quint8, GlyphCount>, TableCount> widths {};
    // Characters that no font file can draw.
    QStringList missing;
};

// The advances of the Latin glyphs, fixed by the text layout of the game's menus.
extern const std::array<quint8, FontSheets::GlyphCount> latinWidths;

FontSheets drawFontSheets(const FontFiles &files);

// The sources of src/ui/GlyphWidths.h and src/ui/GlyphWidths.cpp.
QByteArray glyphWidthsHeader();
QByteArray glyphWidthsSource(const FontSheets &sheets);
