#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class EditSession;
class FieldBindings;
class IdComboBox;
class LimitBreakTab;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTreeView;

// The characters page of the edit view: the eight playable characters of a save,
// their names in the save preview and their limit breaks. Every user edit is written into
// the edit session at once.
class PersoEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PersoEditor(QWidget *parent = nullptr);

    // Shows the session's bytes and follows its changes; builds the widgets on the first call.
    void fill(EditSession *session, bool japanese);
    // Writes a level or EXP still being typed: the save shortcut leaves the field focused.
    void finishTyping();
    // Shows the fields no one has interpreted yet only in advanced mode.
    void updateMode(bool advanced);

private:
    void build();
    QWidget *buildStateTab();
    QWidget *buildGfTab();
    QWidget *buildMagicTab();
    QWidget *buildAbilitiesTab();
    QWidget *buildJunctionsTab();
    void bindStateFields();
    void bindGfFields();
    void bindMagicList();
    void bindAbilityAndJunctionFields();
    void showCharacter(int row);
    void showExp();
    void expEdited(double value);
    void levelEdited(int value);
    void updateCompLabels();
    void fillMagicList();
    void magicEdited(const QStandardItem *item);

    bool built = false;
    FieldBindings *bindings = nullptr;
    int shown = 0;
    bool japanese = false;

    QListWidget *characterList = nullptr;
    QTabWidget *tabs = nullptr;

    // État
    QCheckBox *available = nullptr;
    QLineEdit *nameEdit = nullptr;
    QSpinBox *currentHp = nullptr;
    QSpinBox *level = nullptr;
    QDoubleSpinBox *exp = nullptr;
    QSpinBox *kills = nullptr;
    QSpinBox *kos = nullptr;
    QComboBox *model = nullptr;
    QComboBox *weapon = nullptr;
    QList<QCheckBox *> statusBoxes;
    QSpinBox *hpBonus = nullptr;
    QList<QSpinBox *> statBonuses;
    QGroupBox *unknownGroup = nullptr;
    QSpinBox *unknown1 = nullptr;
    QSpinBox *unknown2 = nullptr;
    QSpinBox *unknown3 = nullptr;
    QSpinBox *unknown4 = nullptr;
    QSpinBox *unknown5 = nullptr;
    QSpinBox *costume = nullptr;
    QCheckBox *lock1 = nullptr;
    QCheckBox *lock2 = nullptr;

    // G-Forces
    QList<QCheckBox *> gfBoxes;
    QList<QSpinBox *> compatibilities;
    QList<QLabel *> compatibilityLabels;

    // Magies
    QTreeView *magicView = nullptr;
    QStandardItemModel *magicModel = nullptr;

    // Capacités
    QList<IdComboBox *> commands;
    QLabel *command4Label = nullptr;
    QSpinBox *command4 = nullptr;
    QList<IdComboBox *> abilities;

    // Associations
    QList<IdComboBox *> statJunctions;
    QList<IdComboBox *> elementalJunctions; // attack, then defence 1 to 4
    QList<IdComboBox *> mentalJunctions; // attack, then defence 1 to 4

    LimitBreakTab *limitBreaks = nullptr;
};
