#pragma once

#include "GameData.h"

#include <QIcon>
#include <QMap>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The Guardian Forces page of the edit view: the sixteen GF records and the "Divers" entry.
// save() writes the fields of the shown entry; the ability lists change the shown record at once.
class GfEditor : public QWidget
{
    Q_OBJECT
public:
    enum AbilityState { Learnable, Learned, Forgotten };
    // Runs one modal dialog of the ability operations; tests drive the dialog instead.
    using DialogRunner = std::function<void(QDialog &)>;

    static constexpr int DiversEntry = 16;
    static constexpr int NoEntry = 255;

    explicit GfEditor(QWidget *parent = nullptr);

    void fill(GameData *data, bool japanese);
    void save();
    void updateMode();
    void setDialogRunner(DialogRunner runner);

public slots:
    void fillPage(int);
    void fillPage();
    void changeExp(double exp);
    void changeNiv(int level);

    void add_C();
    void changeCapacity(int index);
    void addCapacity();
    void remove_C();
    void restore_C();
    void edit_C();
    void edit_C(QTreeWidgetItem *item);
    void changeAPs();
    void fullAPs();
    void changeLearning();
    void enableButtons();
    void enableButtons2();

private:
    void build();
    QWidget *buildGfPage();
    QWidget *buildDiversPage();
    void showGf(int gf);
    void showDivers();
    void saveGf();
    void saveDivers();

    void fillAbilityLists(int gf);
    QTreeWidgetItem *addAbilityItem(int id, AbilityState state, int slot, const QMap<int, QIcon> &icons);
    void editAPs(QTreeWidgetItem *item);
    void makeCurrent(QTreeWidget *list, QTreeWidgetItem *item);

    bool gfShown() const;
    int slotOf(int id) const;
    bool isLearned(int id) const;
    void setAbilityLearned(int id, bool learned);
    int ap(int slot) const;
    void setAp(int slot, int value);
    bool isForgotten(int slot) const;
    void setForgotten(int slot, bool forgotten);
    int learningId() const;
    void setLearningId(int id);

    bool built = false;
    int shown = NoEntry;
    GameData *data = nullptr;
    bool japanese = false;
    int record = 0;
    int expPerLevel = 500;
    // Filling sets the level from the stored EXP without letting the level rewrite it.
    bool showingExp = false;
    // The decoded names as shown: an untouched name keeps its stored bytes.
    QString shownGfName;
    QString shownGrieverName;
    DialogRunner runDialog;

    QListWidget *entries = nullptr;
    QStackedWidget *stack = nullptr;

    QCheckBox *available = nullptr;
    QLineEdit *name = nullptr;
    QSpinBox *hp = nullptr;
    QSpinBox *level = nullptr;
    QDoubleSpinBox *exp = nullptr;
    QSpinBox *kills = nullptr;
    QSpinBox *kos = nullptr;
    QLabel *unknownLabel = nullptr;
    QSpinBox *unknown = nullptr;

    QTreeWidget *abilities = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *forgetButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *learnButton = nullptr;
    QTreeWidget *forgotten = nullptr;
    QPushButton *restoreButton = nullptr;

    QLineEdit *grieverName = nullptr;
    QCheckBox *odin = nullptr;
    QCheckBox *phoenix = nullptr;
    QCheckBox *gilgamesh = nullptr;
    QSpinBox *tomberryKills = nullptr;
    QSpinBox *tomberrySrDefeated = nullptr;

    // Widgets of the ability dialog while it is open.
    QComboBox *abilityCombo = nullptr;
    QPushButton *addAbilityButton = nullptr;
    QTreeWidgetItem *apItem = nullptr;
    int apId = 0;
    QSpinBox *apSpin = nullptr;
    QCheckBox *apLearned = nullptr;
    QDialog *apDialog = nullptr;
};
