#pragma once

#include "ByteField.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class EditSession;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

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
    // A widget that shows the bytes of a field.
    struct FieldView
    {
        ByteField field;
        std::function<void()> show;
    };

    void build();
    QWidget *optionGroup(const QString &title, const QString &clearText, const QString &setText,
        QRadioButton *&clear, QRadioButton *&set, const QString &name);
    void bindFlag(QRadioButton *clear, QRadioButton *set, const BitField &flag);
    void bindFlag(QCheckBox *box, const BitField &flag);
    void bindReversed(QSlider *slider, U8Field field);
    void bindU8(QSpinBox *box, U8Field field);
    void showAll();
    void showChanged(GameBlock block, int offset, int length);
    void showStickLabel();
    // Both write into the session at once.
    void swapSticks();
    void restoreDefaultKeys();

    QPointer<EditSession> session;
    bool built = false;
    QList<FieldView> fieldViews;

    QCheckBox *unknown1 = nullptr;
    QCheckBox *unknown2 = nullptr;
    QLabel *stickLabel = nullptr;
};
