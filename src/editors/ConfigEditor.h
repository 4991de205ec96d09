#pragma once

#include "ByteField.h"

#include <QWidget>

class EditSession;
class FieldBindings;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The game configuration page: sound, cursor, ATB, scan and vibration options, the
// speed and camera sliders, the analogue level, the custom keys and the stick assignment.
// It shows the configuration bytes of an edit session, refreshes what changes there and
// writes a byte or a bit into the session when the user edits its widget.
class ConfigEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigEditor(QWidget *parent = nullptr);

    void fill(EditSession *session);
    void updateMode(bool advanced);

private:
    void build();
    QWidget *optionGroup(const QString &title, const QString &clearText, const QString &setText,
        QRadioButton *&clear, QRadioButton *&set, const QString &name);
    void bindFlag(QRadioButton *clear, QRadioButton *set, const BitField &flag);
    void bindReversed(QSlider *slider, U8Field field);
    void showStickLabel();
    // Both write into the session at once.
    void swapSticks();
    void restoreDefaultKeys();

    FieldBindings *bindings = nullptr;
    bool built = false;

    QCheckBox *unknown1 = nullptr;
    QCheckBox *unknown2 = nullptr;
    QLabel *stickLabel = nullptr;
};
