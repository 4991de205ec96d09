#pragma once

#include "GameData.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

// The game configuration page: sound, cursor, ATB, scan and vibration options, the
// speed and camera sliders, the analogue level, the custom keys and the stick assignment.
class ConfigEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigEditor(QWidget *parent = nullptr);

    void fill(GameData *data);
    void save();
    void updateMode();

public slots:
    // Both change the stick assignment in the data at once.
    void joystickS();
    void touchesDefault();

private:
    void build();
    QWidget *optionGroup(const QString &title, const QString &clearText, const QString &setText,
        QRadioButton *&clear, QRadioButton *&set, const QString &name);
    void updateStickLabel();

    GameData *data = nullptr;
    bool built = false;
    // The stored analogue byte, kept when it is above what the spin box can show
    // and the user leaves the box alone.
    quint8 storedAnalogue = 0;
    bool analogueEdited = false;

    QRadioButton *stereo = nullptr;
    QRadioButton *mono = nullptr;
    QRadioButton *cursorInitial = nullptr;
    QRadioButton *cursorMemory = nullptr;
    QRadioButton *atbActive = nullptr;
    QRadioButton *atbWait = nullptr;
    QRadioButton *scanOnce = nullptr;
    QRadioButton *scanAlways = nullptr;
    QRadioButton *vibrationOff = nullptr;
    QRadioButton *vibrationOn = nullptr;
    QCheckBox *unknown1 = nullptr;
    QCheckBox *unknown2 = nullptr;
    QSlider *cameraSlider = nullptr;
    QSlider *battleSpeedSlider = nullptr;
    QSlider *battleMessageSlider = nullptr;
    QSlider *fieldMessageSlider = nullptr;
    QSpinBox *analogueBox = nullptr;
    QGroupBox *customKeys = nullptr;
    QList<QSpinBox *> keyBoxes;
    QLabel *stickLabel = nullptr;
};
