/*
 * Draws one save slot as a row in the game's look and turns mouse actions on it into signals,
 * dialogs and menus. drawSlot() paints the panel in its own coordinates, and paintEvent() shifts
 * it by panelLeft() and keeps it as a picture until markDirty(). The cursor, the animated icon and
 * the saved marker are laid over that picture, so they change without a new drawing of the panel.
 * Text goes through the game's byte encoding to drawGlyph(), numbers through a digit sheet whose
 * colour table is replaced before use.
 */
#include "SaveWidget.h"

#include "Bytes.h"
#include "Data.h"
#include "FF8Text.h"
#include "GameFont.h"
#include "GlyphWidths.h"
#include "HeaderDialog.h"
#include "IconAnimation.h"
#include "ImageCache.h"
#include "PlayTime.h"
#include "Prompts.h"
#include "SaveData.h"
#include "SaveIcon.h"
#include "SerialPainting.h"
#include "Settings.h"
#include "records/PreviewRecord.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <iterator>

namespace {

// Places over the panel, in its own coordinates: the hover cursor hangs out on the left.
constexpr QRect cursorArea(-36, 16, 48, 30);
// Another game's 16 × 16 icon, pixel-doubled, centred in the row; its title beside it.
constexpr QRect iconArea(36, 37, 32, 32);
constexpr QPoint titlePlace(80, 59);
constexpr QPoint linkedTextPlace(80, 43);
constexpr qreal DimmedOpacity = 0.4;
constexpr QPoint messagePlace(36, 43);
constexpr QPoint markerPlace(656, 3);

// Portrait byte of an empty party place: it is neither drawn nor given a tool tip.
constexpr quint8 NoPortrait = 0xFF;

// The party's portraits, 64 × 96, side by side.
constexpr QRect portraitArea(int k)
{
    // Place 1 starts at 44 + 68 = 112 and ends at 175; the four pixels before place 2, at 180,
    // belong to no portrait.
    return QRect(44 + 68 * k, 4, 64, 96);
}

constexpr int HighestLocationName = 250;

// Glyph cells of the font sheet: 21 columns of 24 × 24 pixels, 231 cells per table.
constexpr int GlyphCell = 24;
constexpr int SheetColumns = 21;
// 231 cells are 11 full lines of 21, so each table starts at the left edge of the sheet.
constexpr int CellsPerTable = 231;
constexpr int GlyphTables = 5;
// One glyph for each byte from 32 to 255; the last seven cells of a table are not reached.
constexpr int GlyphsPerTable = 224;
// drawGlyph() checks its indexes against these two constants alone, so the width table must have
// exactly this size.
static_assert(sizeof(glyphWidths) == GlyphTables * GlyphsPerTable);

// Game text bytes of the Latin tables.
constexpr quint8 FirstCharacter = 32;
// Bytes 227 to 231 draw nothing in the Latin tables, and x does not move.
constexpr quint8 FirstUnusedCharacter = 227;
constexpr quint8 FirstLetterPair = 232;
// Bytes 0, 1 and 2 end the text.
constexpr quint8 LastStopCode = 2;
constexpr quint8 FirstKanjiPrefix = 25; // 25, 26, 27 lead to tables 2, 3, 4
constexpr quint8 LastKanjiPrefix = 27;
constexpr int FirstKanjiTable = 2;

// Bytes 0xE8 to 0xFF stand for two letters, drawn as two glyphs of table 0.
// clang-format off
constexpr quint8 letterPairs[24][2] = {
    { 71, 76 }, { 67, 0 }, { 76, 67 }, { 82, 77 }, { 80, 67 }, { 44, 52 },  // in e_ ne to re HP
    { 74, 0 }, { 74, 74 }, { 43, 42 }, { 76, 82 }, { 71, 74 }, { 77, 0 },   // l_ ll GF nt il o_
    { 67, 68 }, { 77, 76 }, { 0, 85 }, { 0, 80 }, { 85, 71 }, { 68, 71 },   // ef on _w _r wi fi
    { 41, 39 }, { 81, 0 }, { 63, 80 }, { 42, 41 }, { 0, 55 }, { 63, 69 },   // EC s_ ar FE _S ag
};
// clang-format on
static_assert(FirstLetterPair + std::size(letterPairs) == 256);

// Face, shadow, mid-tone and the transparent fourth entry of each digit colour.
constexpr QRgb digitPalettes[6][4] = {
    { 0xFFEEEEEE, 0xFF414131, 0xFFA4A4A4, 0x00000000 }, // white
    { 0xFFFF1818, 0xFF202020, 0xFF8B1818, 0x00000000 }, // red
    { 0xFF6AB4EE, 0xFF292929, 0xFF527394, 0x00000000 }, // blue
    { 0xFFDEDE08, 0xFF292929, 0xFF838318, 0x00000000 }, // yellow
    { 0xFF00FF00, 0xFF393931, 0xFF00BD00, 0x00000000 }, // green
    { 0xFFFF00FF, 0xFF292929, 0xFF941094, 0x00000000 }, // purple
};

// Digit sheet: ten digits 14 × 16, 14 pixels apart, drawn 16 pixels apart.
constexpr int DigitWidth = 14;
constexpr int DigitHeight = 16;
constexpr int DigitAdvance = 16;
// Large slot-number digits: 16 × 22, 16 pixels apart.
constexpr int TitleDigitWidth = 16;
constexpr int TitleDigitHeight = 22;

// Characters whose names the player chose and the save stores.
bool hasStoredName(quint8 character)
{
    return character == 0 || character == 4 || character == 12 || character == 14 || character == 15;
}

// The pixel rows and columns of an inclusive span, filled with one colour.
void fillSpan(QPainter &painter, int x1, int y1, int x2, int y2, const QColor &colour)
{
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
}

QImage image(const QString &name)
{
    return ImageCache::image(name);
}

// Each pixel of the icon as a square of two by two, without smoothing.
QImage doubled(const QImage &icon)
{
    return icon.scaled(iconArea.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

SlotStyle SlotStyle::from(const Settings &settings)
{
    // The braces fill the members in their order of declaration: a change of order in SlotStyle
    // must be made here too.
    return { settings.stringValue(QStringLiteral("lang")) == QLatin1String("fr"), settings.forcedFrameRate(),
        settings.japaneseText() };
}

// saveData is read here and again at each paint and mouse action: it must not be null and must
// stay valid as long as the row is in use.
SaveWidget::SaveWidget(SaveData *saveData, const SlotStyle &style, Settings *settings, QWidget *parent)
    : QWidget(parent)
    , saveData(saveData)
    , shownStyle(style)
    , settings(settings)
{
    // Rows whose icon has a single frame have nothing to advance and stay off the shared clock.
    if (saveData->getIcon().frameCount() > 1)
        connect(&IconAnimation::shared(), &IconAnimation::advanced, this, &SaveWidget::refreshIcon);
}

void SaveWidget::markDirty()
{
    // update() only queues a paint. The old picture is dropped in paintEvent(), so several calls
    // in a row cost one drawing.
    dirty = true;
    update();
}

void SaveWidget::showCursor()
{
    cursorShown = true;
    // Only the cursor's place needs paint. The panel comes from the kept picture, unless the row
    // is dirty.
    update(cursorArea.translated(panelLeft(), 0));
}

void SaveWidget::hideCursor()
{
    cursorShown = false;
    update(cursorArea.translated(panelLeft(), 0));
}

bool SaveWidget::showsAnimatedIcon() const
{
    // True for a block of another game that has a slot header, the case in which drawSlot() puts
    // an icon at iconArea.
    return !saveData->isFF8() && !saveData->isFree() && !saveData->getSlotHeader().isEmpty();
}

void SaveWidget::refreshIcon()
{
    // A frame the bytes lack is skipped: the row keeps what it shows.
    if (showsAnimatedIcon() && !IconAnimation::shared().frameOf(saveData->getIcon()).isNull())
        repaint(iconArea.translated(panelLeft(), 0));
}

void SaveWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint origin(panelLeft(), 0);
    if (dirty) {
        // The first paint after a change draws the panel straight and the picture is kept
        // from the second on: the window's first frame pays for no picture, and a row that is
        // never painted again keeps none.
        paintedStyle = shownStyle;
        cache = QPixmap();
        dirty = false;
        painter.save();
        painter.translate(origin);
        drawSlot(painter, *saveData, paintedStyle);
        painter.restore();
    } else {
        // Second paint since the change: the picture is made with the style noted at the first
        // one, so both show the same panel. It is drawn without the offset, which is applied when
        // the picture is placed.
        if (cache.isNull()) {
            cache = QPixmap(Width, Height);
            // A new pixmap holds undefined pixels, which would show wherever the panel paints
            // nothing.
            cache.fill(Qt::transparent);
            QPainter cachePainter(&cache);
            drawSlot(cachePainter, *saveData, paintedStyle);
        }
        painter.drawPixmap(origin, cache);
    }
    if (cursorShown)
        painter.drawImage(origin + cursorArea.topLeft(), image(QStringLiteral("cursor.png")));
    if (showsAnimatedIcon()) {
        // Covers the icon that is part of the panel. With a null frame that icon stays visible.
        const QImage frame = IconAnimation::shared().frameOf(saveData->getIcon());
        if (!frame.isNull())
            painter.drawImage(origin + iconArea.topLeft(), doubled(frame));
    }
    if (saveData->isFF8() && savedMarker)
        painter.drawImage(origin + markerPlace, image(QStringLiteral("save.png")));
}

QString SaveWidget::toolTipAt(const QPoint &pos) const
{
    if (!saveData->isFF8())
        return QString();
    const SavePreview preview = saveData->getSavePreview();
    // The portraits' places are in panel coordinates, the mouse position in the widget's: with the
    // mouse at panelLeft() + 120, x becomes 120 and falls in portrait 1.
    const QPoint onPanel = pos - QPoint(panelLeft(), 0);
    for (int k = 0; k < PreviewRecord::PortraitCount; ++k) {
        const quint8 portrait = Fields::read(preview, PreviewRecord::portrait(k));
        if (portrait != NoPortrait && portraitArea(k).contains(onPanel))
            return saveData->perso(portrait);
    }
    return QString();
}

bool SaveWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString text = toolTipAt(help->pos());
    // Between portraits the old tip must go, or it would stay up over a place it does not
    // describe.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void SaveWidget::changeEvent(QEvent *event)
{
    // The panel holds translated texts, so the kept picture is stale once the language changes.
    if (event->type() == QEvent::LanguageChange)
        markDirty();
    else
        QWidget::changeEvent(event);
}

void SaveWidget::enterEvent(QEnterEvent *)
{
    showCursor();
    emit entered(saveData->id());
}

void SaveWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPosition = event->position().toPoint();
}

void SaveWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Distance along both axes added: 6 pixels across and 5 down make 11. Below the system's drag
    // distance the move still counts as part of a click.
    const int moved = (event->position().toPoint() - pressPosition).manhattanLength();
    if (!(event->buttons() & Qt::LeftButton) || moved < QApplication::startDragDistance())
        return;
    // A continuation block carries the save it belongs to.
    const bool carriesSave = saveData->isContinuation() ? saveData->owner() != nullptr
                                                        : !saveData->isFree() && !saveData->isEmptySlot();
    if (carriesSave)
        emit dragRequested(saveData);
}

void SaveWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A deleted save is tested first, so a click on it offers the repair and does not emit
    // released().
    if (saveData->isDeletedSave())
        repairQuestion();
    else if (saveData->isFF8() && !saveData->isFree())
        emit released(saveData);
}

void SaveWidget::repairQuestion()
{
    // Two consents are needed, the question and then the dialog. Refusing either leaves before
    // restore() and before any signal.
    if (!Prompts::current().question(this, tr("Sauvegarde supprimée"),
            tr("Cette sauvegarde a été supprimée, voulez-vous tenter de la réparer ? (succès non garanti)"),
            tr("Oui"), tr("Non")))
        return;
    HeaderDialog dialog(saveData, this, HeaderDialog::Restore, settings);
    if (Prompts::current().exec(dialog) != QDialog::Accepted)
        return;
    saveData->restore();
    emit repaired();
    emit changed(tr("Réparation du slot %1").arg(saveData->id() + 1));
}

void SaveWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // A continuation block belongs to the save of its first block, which has the menu.
    if (saveData->isFree() || saveData->isInvalid() || saveData->isContinuation() || saveData->isEmptySlot())
        return;
    QMenu menu(this);
    // Stays null for another game's save, which has no export entry.
    QAction *exportAction = saveData->isFF8() ? menu.addAction(tr("Exporter en sauv. PC...")) : nullptr;
    QAction *propertiesAction = menu.addAction(tr("Propriétés..."));
    QAction *chosen = Prompts::current().execMenu(menu, event->globalPos());
    // A menu closed without a choice gives null, which would equal the null exportAction of
    // another game's save: without the first test, closing the menu would ask for an export.
    if (chosen && chosen == exportAction)
        emit exportRequested(saveData);
    else if (chosen == propertiesAction)
        properties();
}

void SaveWidget::properties()
{
    HeaderDialog dialog(saveData, this, HeaderDialog::Properties, settings);
    if (Prompts::current().exec(dialog) != QDialog::Accepted)
        return;
    const int number = saveData->id() + 1;
    // The state is read after the dialog, which may have left the slot free: the change is then
    // reported as a removal.
    emit changed(saveData->isFree() ? tr("Suppression du slot %1").arg(number)
                                    : tr("Propriétés du slot %1").arg(number));
}

int SaveWidget::hoursColour(quint32 hours)
{
    // One colour per hundred hours: 99 gives 0 (white), 250 gives 2 (blue), 500 and more give 5
    // (purple). The limit keeps the result inside digitPalettes.
    return int(qMin<quint32>(hours / 100, 5));
}

SaveWidget::TextMode SaveWidget::interfaceTextMode(const SlotStyle &style)
{
    return style.japaneseText ? JapaneseTables : LatinTables;
}

void SaveWidget::drawSlot(QPainter &painter, const SaveData &save, const SlotStyle &style)
{
    const TextMode interfaceText = interfaceTextMode(style);
    const bool darker = save.isInvalid() || save.isFree() || save.isEmptySlot();
    const QPixmap texture
        = ImageCache::pixmap(QStringLiteral("menu-fond%1.png").arg(darker ? QStringLiteral("2") : QString()));
    // Without the texture the brush is empty, and drawFrame() then paints the border alone.
    painter.setBrush(texture.isNull() ? QBrush() : QBrush(texture));
    drawFrame(painter, Width, Height);

    const QImage titleDigits = image(QStringLiteral("numbers_title.png"));
    // Ids count from 0 and the title has two digits: id 4 shows 05, id 99 shows 00.
    const int number = (save.id() + 1) % 100;
    painter.drawImage(QPoint(4, 0), titleDigits,
        QRect(TitleDigitWidth * (number / 10), 0, TitleDigitWidth, TitleDigitHeight));
    painter.drawImage(QPoint(20, 0), titleDigits,
        QRect(TitleDigitWidth * (number % 10), 0, TitleDigitWidth, TitleDigitHeight));

    if (!save.isFF8()) {
        // The order matters: the special states are told apart before the header is looked at, and
        // a block with an owner shows its owner's icon rather than its own. What is left without a
        // header is a free block.
        if (save.isEmptySlot()) {
            drawGameText(painter, messagePlace.x(), messagePlace.y(), tr("Emplacement vide"), interfaceText);
        } else if (save.isInvalid()) {
            drawGameText(
                painter, messagePlace.x(), messagePlace.y(), tr("Sauvegarde invalide"), interfaceText);
        } else if (const SaveData *owner = save.owner()) {
            drawLinkedBlock(painter, *owner, style);
        } else if (!save.getSlotHeader().isEmpty()) {
            // Part of the kept picture; paintEvent() draws the current frame over it at the same
            // place.
            painter.drawImage(iconArea.topLeft(), doubled(save.icon(false)));
            const QString title = save.title();
            if (!title.isEmpty()) {
                painter.setPen(QColor(255, 255, 255));
                painter.drawText(titlePlace, title);
            }
        } else {
            drawGameText(painter, messagePlace.x(), messagePlace.y(), tr("Bloc Disponible"), interfaceText);
        }
        return;
    }

    const SavePreview preview = save.getSavePreview();
    // The leader is the first filled place: portraits 0xFF, 4, 0 give 4. This starting value
    // survives only when all three places are empty, and is then NoPortrait itself.
    quint8 leader = Fields::read(preview, PreviewRecord::portrait(2));
    bool leaderFound = false;
    for (int k = 0; k < 3; ++k) {
        // The picture is chosen by the low four bits, while the leader keeps the whole byte.
        const quint8 portrait = Fields::read(preview, PreviewRecord::portrait(k));
        if (portrait == NoPortrait)
            continue;
        // A pixmap: Qt blends a 96-line image through its thread pool, a pixmap in one pass.
        painter.drawPixmap(portraitArea(k).topLeft(),
            ImageCache::pixmap(QStringLiteral("icons/perso%1.png").arg(portrait & 0x0F)));
        if (!leaderFound) {
            leader = portrait;
            leaderFound = true;
        }
    }
    // A name the player typed is written in the script of the save, which may differ from the
    // interface's. The other names follow the interface.
    const TextMode nameMode = !hasStoredName(leader) ? interfaceText
        : save.isJapanese()                          ? JapaneseTables
                                                     : LatinTables;
    drawGameText(painter, 271, 8, save.perso(leader), nameMode);
    // The level is padded to three places, so 7 and 100 end at the same column if the glyphs have
    // equal widths.
    drawGameText(painter, 271, 36,
        tr("NV%1").arg(Fields::read(preview, PreviewRecord::leaderLevel()), 3, 10, QLatin1Char(' ')),
        LatinTables);

    const QString labels = style.frenchLabels ? QStringLiteral("fr") : QStringLiteral("en");
    const QImage discLabel = image(QStringLiteral("disc_%1.png").arg(labels));
    // The number stands four pixels after the label, whose width depends on the language. The disc
    // is stored from 0, hence the + 1.
    painter.drawImage(391, 38, discLabel);
    drawNumber(painter, 395 + discLabel.width(), 38, Fields::read(preview, PreviewRecord::disc()) + 1, 1,
        QLatin1Char(' '), 0);
    painter.drawImage(511, 16, image(QStringLiteral("play_%1.png").arg(labels)));

    const quint32 counter = Fields::read(preview, PreviewRecord::playTime());
    const quint32 rate = PlayTime::rateFor(style.forcedFrameRate, quint32(save.freq()));
    const quint32 hours = PlayTime::high(counter, rate);
    const quint32 minutes = PlayTime::mid(counter, rate);
    const int colour = hoursColour(hours);
    // Only the last two digits of the hours fit; the colour tells the hundreds. 123 hours show 23
    // in red, as 123 / 100 = 1. The colon and the minutes take the same colour.
    drawNumber(painter, 576, 16, hours, 2, QLatin1Char(' '), colour);
    // A copy of the cached image: recolouring it detaches the copy and leaves the cache as it was.
    QImage colon = image(QStringLiteral("deux-points.png"));
    recolour(colon, colour);
    painter.drawImage(612, 18, colon);
    drawNumber(painter, 624, 16, minutes, 2, QLatin1Char('0'), colour);

    painter.drawImage(640, 44, image(QStringLiteral("gils.png")));
    drawNumber(painter, 511, 40, Fields::read(preview, PreviewRecord::gil()), 8, QLatin1Char(' '), 0);

    painter.save();
    painter.translate(256, 62);
    // No brush: the inner frame is a border only, and the panel's texture stays visible behind the
    // place name.
    painter.setBrush(Qt::NoBrush);
    drawFrame(painter, 416, 44);
    const quint16 location = Fields::read(preview, PreviewRecord::location());
    const QString place = location > HighestLocationName ? QStringLiteral("??? (%1)").arg(location)
                                                         : Data::locations.value(location);
    drawGameText(painter, 12, 12, place, interfaceText);
    painter.restore();
}

void SaveWidget::drawLinkedBlock(QPainter &painter, const SaveData &owner, const SlotStyle &style)
{
    // Saved and restored around the icon so that the opacity does not dim the text after it.
    painter.save();
    painter.setOpacity(DimmedOpacity);
    painter.drawImage(iconArea.topLeft(), doubled(owner.icon(false)));
    painter.restore();
    drawGameText(painter, linkedTextPlace.x(), linkedTextPlace.y(),
        tr("bloc lié à la sauvegarde %1").arg(owner.id() + 1, 2, 10, QLatin1Char('0')),
        interfaceTextMode(style));
}

void SaveWidget::drawFrame(QPainter &painter, int w, int h)
{
    // Filled with the current brush inside a two-pixel border, as a pen of width 2
    // around (1, 1)–(w − 2, h − 2) with mitre joins draws it.
    if (painter.brush().style() != Qt::NoBrush) {
        // In bands, kept off Qt's thread pool; the texture stays aligned on the painter.
        for (int top = 2; top <= h - 3; top += SerialPaintRows)
            painter.fillRect(QRect(QPoint(2, top), QPoint(w - 3, qMin(top + SerialPaintRows - 1, h - 3))),
                painter.brush());
    }
    // The spans of border and bevel meet without overlapping. With w = 416, the light top edge
    // covers columns 4 to 411, the corner 412 and 413, the border 414 and 415. A change of one
    // bound must be matched in its neighbour.
    const QColor border(41, 41, 41);
    fillSpan(painter, 0, 0, w - 1, 1, border);
    fillSpan(painter, 0, h - 2, w - 1, h - 1, border);
    fillSpan(painter, 0, 2, 1, h - 3, border);
    fillSpan(painter, w - 2, 2, w - 1, h - 3, border);

    const QColor light(132, 132, 132);
    fillSpan(painter, 4, 2, w - 5, 3, light);
    fillSpan(painter, 2, 4, 3, h - 5, light);

    const QColor dark(58, 58, 58);
    fillSpan(painter, 4, h - 4, w - 3, h - 3, dark);
    fillSpan(painter, w - 4, 4, w - 3, h - 5, dark);

    fillSpan(painter, 2, 2, 3, 3, QColor(99, 99, 99));

    const QColor corner(82, 82, 82);
    fillSpan(painter, w - 4, 2, w - 3, 3, corner);
    fillSpan(painter, 2, h - 4, 3, h - 3, corner);
}

void SaveWidget::recolour(QImage &image, int colour)
{
    // Without a colour table the image is not indexed and keeps its colours.
    if (image.colorCount() == 0)
        return;
    // A colour outside 0 to 5 falls back to white.
    const QRgb *palette = digitPalettes[colour >= 0 && colour <= 5 ? colour : 0];
    // An image with more entries keeps its size; the extra entries become transparent.
    QList<QRgb> table(qMax<qsizetype>(4, image.colorCount()), 0x00000000);
    std::copy(palette, palette + 4, table.begin());
    image.setColorTable(table);
}

void SaveWidget::drawNumber(
    QPainter &painter, int x, int y, quint32 value, int digits, QChar fill, int colour)
{
    // The sheet is shared and keeps the colour of its last use, so each number sets its own before
    // drawing.
    QImage &sheet = GameFont::digitSheet();
    recolour(sheet, colour);
    // Pads on the left, then keeps the last digits: with two places and a space, 7 gives " 7" and
    // 123 gives "23".
    const QString text = QStringLiteral("%1").arg(value, digits, 10, fill).right(digits);
    for (int k = 0; k < text.size(); ++k) {
        // A space has the digit value -1: nothing is drawn, but its place still counts, so that 7
        // stands 16 pixels after x.
        const int d = text.at(k).digitValue();
        if (d >= 0 && d <= 9)
            painter.drawImage(
                QPoint(x + DigitAdvance * k, y), sheet, QRect(DigitWidth * d, 0, DigitWidth, DigitHeight));
    }
}

void SaveWidget::drawGameText(QPainter &painter, int x, int y, const QString &text, TextMode mode)
{
    const bool japanese = mode == JapaneseTables;
    // The glyph choice below must use the same tables as this conversion, hence the one flag for
    // both.
    const QByteArray bytes = FF8Text::toFF8(text, japanese);
    // Each branch moves i itself, by one for a character and by two for a prefix or control code
    // with its second byte. x is a local copy that drawGlyph() advances.
    for (qsizetype i = 0; i < bytes.size();) {
        const quint8 c = quint8(bytes.at(i));
        if (c >= FirstCharacter) {
            if (japanese) {
                // In the Japanese tables each byte from 32 up is one glyph of table 1; letter
                // pairs and unused bytes exist only in the Latin ones.
                drawGlyph(painter, x, y, c - FirstCharacter, 1);
            } else if (c >= FirstLetterPair) {
                // Byte 232 is the first pair, glyphs 71 and 76, drawn one after the other as "in".
                for (const quint8 glyph : letterPairs[c - FirstLetterPair])
                    drawGlyph(painter, x, y, glyph, 0);
            } else if (c < FirstUnusedCharacter) {
                drawGlyph(painter, x, y, c - FirstCharacter, 0);
            }
            ++i;
        } else if (c <= LastStopCode) {
            return;
        } else if (c >= FirstKanjiPrefix && c <= LastKanjiPrefix) {
            // A prefix as the last byte has no glyph to name, and reading on would leave the
            // array.
            if (i + 1 >= bytes.size())
                return;
            // Bytes 26, 40 name glyph 40 - 32 = 8 of table 2 + 26 - 25 = 3. A second byte below 32
            // gives a negative glyph, which drawGlyph() refuses.
            drawGlyph(painter, x, y, quint8(bytes.at(i + 1)) - FirstCharacter,
                FirstKanjiTable + c - FirstKanjiPrefix);
            i += 2;
        } else {
            // A control code and its argument.
            i += 2;
        }
    }
}

void SaveWidget::drawGlyph(QPainter &painter, int &x, int y, int glyph, int table)
{
    // A prefix followed by a control byte names no glyph: nothing is drawn.
    if (glyph < 0 || glyph >= GlyphsPerTable || table < 0 || table >= GlyphTables)
        return;
    const int n = glyph + CellsPerTable * table;
    painter.drawImage(QPoint(x, y),
        GameFont::fontCell(
            QRect((n % SheetColumns) * GlyphCell, (n / SheetColumns) * GlyphCell, GlyphCell, GlyphCell)));
    // x is the caller's variable, so the next glyph follows this one. The stored widths are
    // doubled: a width of 6 moves x by 12.
    x += 2 * glyphWidths[table][glyph];
}
