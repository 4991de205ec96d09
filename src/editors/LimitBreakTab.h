#pragma once

#include "GameData.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSlider;
class QSpinBox;

// The "Limit Break" tab of the characters page. Each character has its own editor,
// so the tab's widgets are thrown away and rebuilt for every character shown.
class LimitBreakTab : public QWidget
{
    Q_OBJECT
public:
    explicit LimitBreakTab(QWidget *parent = nullptr);

    // Rebuilds the editor of character (0 to 7) over the edit view's copies.
    // Returns false for the characters without limit-break data (6 and 7).
    bool fillLimitBreaks(int character, GameData *data, SavePreview *preview, bool japanese);
    // Writes the shown editor back; does nothing for characters 6 and 7.
    void saveLimitBreaks();

public slots:
    void LBautoChange(int state);
    void LBindicatorChange(int state);

private:
    struct FlagList;

    void buildSquall();
    void buildFlags(const FlagList &flags);
    void buildCompanion();
    void saveSquall();
    void saveFlags(const FlagList &flags);
    void saveCompanion();
    static const FlagList *flagList(int character);

    int character = -1;
    GameData *data = nullptr;
    SavePreview *preview = nullptr;
    bool japanese = false;

    // In creation order, which is the bit order.
    QList<QCheckBox *> boxes;
    QList<QSpinBox *> points;
    QCheckBox *autoBox = nullptr;
    QCheckBox *indicatorBox = nullptr;
    QSlider *indicatorSlider = nullptr;
    QLineEdit *companionName = nullptr;
    QString shownCompanionName;
    QCheckBox *angelBox = nullptr;
    QCheckBox *canonisationBox = nullptr;
};
