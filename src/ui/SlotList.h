#pragma once

#include "SaveWidget.h"

#include <QListWidget>

class SaveData;
class Savecard;
class Settings;

// The slots of the open file, one painted row each on the black background of the game's
// save screen. The hover cursor follows the pointer from row to row; a row's saved mark
// tells that its slot was written. A row's properties or repair is written through the
// file, its "Exporter en sauv. PC..." writes a PC save where the user chooses.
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
    void addRow(SaveData *save);
    // Rebuilds the rows of a save and of its continuation blocks after a change of state.
    void repaintSave(const SaveData *save);
    // Shows and writes a change of a save's directory frame, and reports it.
    void frameChanged(const SaveData *save);
    // Asks where to write the save of row as a PC save file, and writes it there.
    void exportPC(SaveWidget *row);

    Savecard &card;
    SlotStyle style;
    Settings *settings;
    // The change the next changed() of a row reports is a repair.
    bool repairPending = false;
};
