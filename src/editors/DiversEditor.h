#pragma once

#include "ByteField.h"
#include "PlayTime.h"

#include <QWidget>

class EditSession;
class FieldBindings;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// The miscellaneous page: parties, money, game time, SeeD rank, counters, the dream
// flag, four unknown fields (advanced mode) and the tutorial checklist. It shows the fields
// of an edit session, refreshes those whose bytes change there and writes a field into the
// session when the user edits its widget.
class DiversEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DiversEditor(QWidget *parent = nullptr);

    // frameRate: the effective frames a second the game time is shown at.
    void fill(EditSession *session, quint32 frameRate);
    void updateMode(bool advanced);
    // Shows the stored game time at another effective frame rate.
    void setFrameRate(quint32 frameRate);

private:
    void build();
    QWidget *buildMiscTab();
    QWidget *buildTutorialTab();
    void bindParty(QComboBox *combo, U8Field field);

    void showTime();
    void showSeedExp();
    void showTutorial();

    void writeTime();
    void writeTutorialEntry(QTreeWidgetItem *entry);
    void selectAll(bool on);
    void followLevel(int level);
    void followExperience(int experience);

    FieldBindings *bindings = nullptr;
    quint32 frameRate = PlayTime::DefaultFrameRate;
    bool built = false;

    QCheckBox *dreamBox = nullptr;
    QSpinBox *minutesBox = nullptr;
    QSpinBox *secondsBox = nullptr;
    QSpinBox *framesBox = nullptr;
    QSpinBox *seedLevelBox = nullptr;
    QSpinBox *seedExpBox = nullptr;
    QGroupBox *unknownGroup = nullptr;
    QTreeWidget *tutorialList = nullptr;
};
