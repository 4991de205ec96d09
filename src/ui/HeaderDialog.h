#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SaveData;
class Settings;

// What the memory card knows about one slot: its directory frame (exists, region, code,
// identifier) and its save-block header (blocks, title, icons). Reduced to the region and
// code, it also chooses the frame of a repaired save and of PC saves written into a card.
class HeaderDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { Properties, Restore, Export };

    // settings keeps the folder icons are exported to; without them the file dialog opens
    // on the icon's name alone.
    HeaderDialog(
        SaveData *saveData, QWidget *parent = nullptr, Mode mode = Properties, Settings *settings = nullptr);

public slots:
    // Writes the fields into the slot's directory frame and accepts the dialog.
    void save();
    // Export the icon's current frame, the additional 32 x 32 image, as PNG, JPG or BMP.
    void saveIcon1();
    void saveIcon2();

private:
    void fill();
    void fillMemoryCardHeader(const QByteArray &frame);
    void fillCode(const QByteArray &frame);
    void fillSlotHeader();
    // The icon's frame at the animation's current step.
    void showIconFrame();
    // Properties: writes only the fields the user changed, the directory state of the whole save.
    void saveChangedFields();
    void exportIcon(bool additional);
    QByteArray defaultIdentifier(quint8 region) const;

    SaveData *saveData;
    Mode mode;
    Settings *settings;
    QGroupBox *memoryCardGroup;
    QGroupBox *slotGroup;
    QLabel *existsLabel;
    QCheckBox *exists;
    QComboBox *region;
    QComboBox *code;
    QLabel *identifierLabel;
    QComboBox *identifier;
    QLabel *blocks;
    QLabel *description;
    QLabel *icon;
    QLabel *additionalIconLabel;
    QLabel *additionalIcon;
    QPushButton *saveAdditionalIcon;
    // The fields as filled, to tell what the user changed.
    bool shownExists = false;
    int shownRegion = -1;
    QString shownCode;
    QString shownIdentifier;
};
