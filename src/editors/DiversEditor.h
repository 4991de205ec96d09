#pragma once

#include "ByteField.h"
#include "PlayTime.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class EditSession;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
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
    // A widget that shows the bytes of a field.
    struct FieldView
    {
        ByteField field;
        std::function<void()> show;
    };

    void build();
    QWidget *buildMiscTab();
    QWidget *buildTutorialTab();
    void bindU32(QDoubleSpinBox *box, U32Field field);
    void bindU16(QSpinBox *box, U16Field field);
    void bindU8(QSpinBox *box, U8Field field);
    void bindParty(QComboBox *combo, U8Field field);

    void showAll();
    void showChanged(GameBlock block, int offset, int length);
    void showTime();
    void showSeedExp();
    void showTutorial();

    void writeTime();
    void writeTutorialEntry(QTreeWidgetItem *entry);
    void selectAll(bool on);
    void followLevel(int level);
    void followExperience(int experience);

    QPointer<EditSession> session;
    quint32 frameRate = PlayTime::DefaultFrameRate;
    bool built = false;
    QList<FieldView> fieldViews;

    QCheckBox *dreamBox = nullptr;
    QSpinBox *minutesBox = nullptr;
    QSpinBox *secondsBox = nullptr;
    QSpinBox *framesBox = nullptr;
    QSpinBox *seedLevelBox = nullptr;
    QSpinBox *seedExpBox = nullptr;
    QGroupBox *unknownGroup = nullptr;
    QTreeWidget *tutorialList = nullptr;
};
