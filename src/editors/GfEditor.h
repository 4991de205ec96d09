#pragma once

#include <QIcon>
#include <QMap>
#include <QWidget>

#include <functional>

class EditSession;
class FieldBindings;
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
// Every user edit, the ability lists' included, is written into the edit session at once.
class GfEditor : public QWidget
{
    Q_OBJECT
public:
    enum AbilityState { Learnable, Learned, Forgotten };
    // Runs one modal dialog of the ability operations; tests drive the dialog instead.
    using DialogRunner = std::function<void(QDialog &)>;

    static constexpr int DiversEntry = 16;

    explicit GfEditor(QWidget *parent = nullptr);

    // Shows the session's bytes and follows its changes; builds the widgets on the first call.
    void fill(EditSession *session, bool japanese);
    // Writes a level or EXP still being typed: the save shortcut leaves the field focused.
    void finishTyping();
    // Shows the field no one has interpreted yet only in advanced mode.
    void updateMode(bool advanced);
    void setDialogRunner(DialogRunner runner);

private:
    void build();
    QWidget *buildGfPage();
    QWidget *buildDiversPage();
    void bindGfFields();
    void bindDiversFields();
    void showEntry(int row);
    void showExp();
    void expEdited(double value);
    void levelEdited(int value);

    void fillAbilityLists();
    QTreeWidgetItem *addAbilityItem(int id, AbilityState state, int slot, const QMap<int, QIcon> &icons);
    void makeCurrent(QTreeWidget *list, QTreeWidgetItem *item);
    void updateAbilityButtons();
    void updateRestoreButton();
    void addAbility();
    void abilityChosen(int index);
    void addChosenAbility();
    void forgetAbility();
    void restoreAbility();
    void editSelectedAps();
    void editAps(QTreeWidgetItem *item);
    void fillAps();
    void applyAps();
    void toggleLearning();
    // The "Appris" check of a row writes the ability's learned bit.
    void learnedChecked(QTreeWidgetItem *item, int column);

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
    FieldBindings *bindings = nullptr;
    // The GF whose record the GF widgets show; they keep it while "Divers" is shown.
    int gf = 0;
    bool diversShown = false;
    bool japanese = false;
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
