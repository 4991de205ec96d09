#pragma once

#include "SaveWidget.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include <utility>

class QMimeData;
class SaveData;
class Savecard;
class Settings;

// The slots of the open file, one painted row each on the black background of the game's
// save screen. The hover cursor follows the pointer from row to row; a row's saved mark
// tells that its slot was written. A row's properties or repair is a step of the file,
// its "Exporter en sauv. PC..." writes a PC save where the user chooses. The rows are built
// again whenever the file reads its slots again (an undo, a redo, a save put on the card).
class SlotList : public QListWidget
{
    Q_OBJECT
public:
    // Shows the slots of card, which outlives the list, painted in style. settings keeps the
    // folders the export dialogs remember; without them none is remembered.
    // The rows' panel with room for the hover cursor on either side: a wider list keeps its
    // rows this wide, centred between black margins.
    static constexpr int MaxRowWidth = SaveWidget::Width + 2 * 44;

    explicit SlotList(Savecard &card, const SlotStyle &style = SlotStyle(), Settings *settings = nullptr,
        QWidget *parent = nullptr);

    Savecard &savecard() const { return card; }
    // The painted row of a slot, or none for a row that does not exist.
    SaveWidget *saveWidget(int row) const;
    // The saved mark of one row, of every row.
    void setSavedMark(int row, bool on);
    void clearSavedMarks();
    // Every row is painted in style from its next markDirty().
    void setSlotStyle(const SlotStyle &style);
    // The slot of the save under the hover cursor (the first block of a longer save), or -1.
    int cursorSlot() const;
    // The save that starts at slot, every block of it, for the clipboard or a drag: the
    // program's own format, which names the card and slot it comes from, and a PSV file for
    // other programs. None, after the card told the user why, when the slot holds no whole save.
    QMimeData *saveMimeData(int slot);
    // The card and slot a save of saveMimeData() comes from; no slot (-1) for other data.
    static std::pair<QString, int> sourceOf(const QMimeData &data);

public slots:
    // Keeps the hover cursor on row id only.
    void moveCursor(int id);

signals:
    // A row asks for its save to be edited.
    void released(SaveData *saveData);
    // What a row's repair, properties or PC export just did, in a line for the user.
    void reported(const QString &message);

protected:
    // The list view's own keyboard cursor movement stays as it is beside moveCursor(int).
    using QListWidget::moveCursor;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addRows();
    void addRow(SaveData *save);
    // The rows of the slots the file read again, each keeping its saved mark.
    void replaceRows();
    // Rebuilds the rows of a save and of its continuation blocks after a change of state.
    void repaintSave(const SaveData *save);
    // Shows a change of a save's directory frame, records it as the step named step, and
    // reports it.
    void frameChanged(const SaveData *save, const QString &step);
    // Asks where to write the save of row as a PC save file, and writes it there.
    void exportPC(SaveWidget *row);
    void dragSave(const SaveData *save);

    Savecard &card;
    SlotStyle style;
    Settings *settings;
    // Where the PSV files of copied and dragged saves are written for other programs.
    std::unique_ptr<QTemporaryDir> psvFolder;
    // The change the next changed() of a row reports is a repair.
    bool repairPending = false;
};
