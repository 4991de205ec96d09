#pragma once

#include "SaveData.h"

#include <QPixmap>
#include <QWidget>

class QImage;
class QPainter;
class Settings;

// What the application decides about how the rows paint: the language of the disc and
// play-time labels, the frame rate forced on every save's play time (0: each save's own),
// and whether the interface's texts are drawn with the Japanese tables.
struct SlotStyle
{
    bool frenchLabels = false;
    quint32 forcedFrameRate = 0;
    bool japaneseText = false;

    // The style of the user's settings.
    static SlotStyle from(const Settings &settings);
};

// One slot of the open file, painted the way the game's save screen shows it: a
// bevelled panel with the slot number, portraits, leader, disc, play time, gil and
// location, or another game's icon and title, or for a further block of a longer save the
// dimmed icon and number of that save, or a one-line message.
class SaveWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Width = 672;
    static constexpr int Height = 106;

    // The character tables drawGameText uses.
    enum TextMode : quint8 { LatinTables, JapaneseTables };

    // settings keeps the folders the row's dialogs remember; without them none is remembered.
    explicit SaveWidget(SaveData *saveData, const SlotStyle &style = SlotStyle(),
        Settings *settings = nullptr, QWidget *parent = nullptr);

    SaveData *save() const { return saveData; }
    bool hasSavedMarker() const { return savedMarker; }
    void setSavedMarker(bool on) { savedMarker = on; }
    bool isCursorShown() const { return cursorShown; }
    // The style of the first paint after markDirty().
    void setStyle(const SlotStyle &style) { shownStyle = style; }

    // The panel is drawn again at the next paint, and its picture kept from the paint after.
    void markDirty();
    void showCursor();
    void hideCursor();
    // Left edge of the panel in widget coordinates: the panel is centred.
    int panelLeft() const { return width() / 2 - Width / 2; }
    // The tooltip at pos in widget coordinates: the name of the party member whose portrait is
    // there, none elsewhere.
    QString toolTipAt(const QPoint &pos) const;

    // The slot's panel in its own coordinates, 672 × 106, without cursor, animated
    // icon and saved marker.
    static void drawSlot(QPainter &painter, const SaveData &save, const SlotStyle &style);
    // A continuation block: the icon of the save it belongs to, dimmed, and that save's number.
    static void drawLinkedBlock(QPainter &painter, const SaveData &owner, const SlotStyle &style);
    static void drawFrame(QPainter &painter, int w, int h);
    static void drawNumber(
        QPainter &painter, int x, int y, quint32 value, int digits, QChar fill, int colour);
    // Replaces the colour table of a four-colour digit image by the palette of colour.
    static void recolour(QImage &image, int colour);
    static void drawGameText(QPainter &painter, int x, int y, const QString &text, TextMode mode);
    // Draws glyph of the font sheet's table at (x, y) and advances x by its width.
    static void drawGlyph(QPainter &painter, int &x, int y, int glyph, int table);
    // The tables of the interface's own texts in style.
    static TextMode interfaceTextMode(const SlotStyle &style);
    // The colour index of the play time: one more for each hundred hours, up to 5.
    static int hoursColour(quint32 hours);

signals:
    void released(SaveData *saveData);
    void entered(int id);
    // The row's frame changed (properties, repair, deletion): step names the change.
    void changed(const QString &step);
    // The repair was accepted: changed() follows.
    void repaired();
    // "Exporter en sauv. PC..." was chosen: the list writes the save where the user chooses.
    void exportRequested(SaveData *saveData);
    // The pointer dragged the row's save away.
    void dragRequested(SaveData *saveData);

public slots:
    void properties();
    void refreshIcon();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repairQuestion();
    // Another game's save with its icon, which animates over the cache.
    bool showsAnimatedIcon() const;

    SaveData *saveData;
    SlotStyle shownStyle;
    // The style of the panel shown since the last change, which its picture keeps.
    SlotStyle paintedStyle;
    Settings *settings;
    bool savedMarker = false;
    bool cursorShown = false;
    bool dirty = true;
    QPoint pressPosition;
    QPixmap cache;
};
