#pragma once

#include "GameData.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;
class QTreeWidget;

// The miscellaneous page: parties, money, game time, SeeD rank, counters, the dream
// flag, four unknown fields (advanced mode) and the tutorial checklist.
class DiversEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DiversEditor(QWidget *parent = nullptr);

    // freq is the save's own frame rate (50 or 60).
    void fill(GameData *data, int freq);
    void save();
    void updateMode();
    // Shows the stored game time in minutes, seconds and frames at the effective rate.
    void updateTime();

public slots:
    void selectAll(bool on);
    void nivS(int level);
    void expS(int experience);

private:
    void build();
    QWidget *buildMiscTab();
    QWidget *buildTutorialTab();

    GameData *data = nullptr;
    quint32 freq = 60;
    bool built = false;

    QList<QComboBox *> menuParty;
    QList<QComboBox *> screenParty;
    QCheckBox *dreamBox = nullptr;
    QDoubleSpinBox *moneyBox = nullptr;
    QSpinBox *minutesBox = nullptr;
    QSpinBox *secondsBox = nullptr;
    QSpinBox *framesBox = nullptr;
    QSpinBox *seedLevelBox = nullptr;
    QSpinBox *seedExpBox = nullptr;
    QSpinBox *seedTestBox = nullptr;
    QDoubleSpinBox *stepsBox = nullptr;
    QDoubleSpinBox *wonBox = nullptr;
    QSpinBox *fledBox = nullptr;
    QDoubleSpinBox *countdownBox = nullptr;
    QGroupBox *unknownGroup = nullptr;
    QDoubleSpinBox *unknown1Box = nullptr;
    QSpinBox *unknown2Box = nullptr;
    QSpinBox *unknown3Box = nullptr;
    QDoubleSpinBox *unknown4Box = nullptr;
    QTreeWidget *tutorialList = nullptr;
};
