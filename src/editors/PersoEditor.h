#pragma once

#include "GameData.h"

#include <QList>
#include <QString>
#include <QWidget>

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
class QStandardItemModel;
class QTabWidget;
class QTreeView;

// The characters page of the edit view: the eight playable characters of a save,
// their names in the save preview and their limit breaks.
class PersoEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PersoEditor(QWidget *parent = nullptr);

    // Called for every save opened; builds the widgets on the first call. The
    // pointers stay valid for the edit view's lifetime.
    void fill(GameData *data, SavePreview *preview, bool japanese);
    // Writes the shown character back into the copies.
    void save();
    // Shows or hides the fields no one has interpreted yet, per the advanced mode.
    void updateMode();

public slots:
    void fillPage(int row);
    void fillPage();
    void exp_S(double exp);
    void niv_S(int level);
    void updateCompLabels();

private:
    static constexpr int NoCharacter = 255;

    void build();
    QWidget *buildStateTab();
    QWidget *buildGfTab();
    QWidget *buildMagicTab();
    QWidget *buildAbilitiesTab();
    QWidget *buildJunctionsTab();
    void fillMagicList();
    void saveMagicList();
    int record(int field) const;

    bool built = false;
    int shown = NoCharacter;
    GameData *data = nullptr;
    SavePreview *preview = nullptr;
    bool japanese = false;
    QString shownName;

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
