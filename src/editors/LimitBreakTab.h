#pragma once

#include <QList>
#include <QWidget>

class EditSession;
class FieldBindings;
class QCheckBox;
class QLineEdit;
class QSlider;
class QSpinBox;

// The "Limit Break" tab of the characters page. Each character has its own editor,
// so the tab's widgets are thrown away and rebuilt for every character shown. Every user
// edit is written into the edit session at once.
class LimitBreakTab : public QWidget
{
    Q_OBJECT
public:
    explicit LimitBreakTab(QWidget *parent = nullptr);

    // Rebuilds the editor of character (0 to 7) over the session and follows its changes.
    // Returns false for the characters without limit-break data (6 and 7).
    bool fillLimitBreaks(int character, EditSession *session, bool japanese);

private:
    struct FlagList;

    void buildSquall();
    void buildFlags(const FlagList &flags);
    void buildCompanion();
    void showSquall();
    void showCompanionTechniques();
    void writeIndicator();
    void autoToggled(bool on);
    void indicatorToggled(bool on);
    static const FlagList *flagList(int character);

    FieldBindings *bindings = nullptr;
    bool japanese = false;

    // Rinoa's companion's techniques, in bit order.
    QList<QCheckBox *> techniqueBoxes;
    QCheckBox *autoBox = nullptr;
    QCheckBox *indicatorBox = nullptr;
    QSlider *indicatorSlider = nullptr;
};
