#pragma once

#include "GameData.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;
class QTreeView;

// The Triple Triad page: the card collection ("Cartes") and the rules of each region
// with the card game's counters ("Règles").
class TTriadEditor : public QWidget
{
    Q_OBJECT
public:
    explicit TTriadEditor(QWidget *parent = nullptr);

    void fill(GameData *data);
    void save();

public slots:
    // Stores the rules shown for the entry left, then shows those of the entry chosen.
    void fillRules(QListWidgetItem *current, QListWidgetItem *previous);
    void selectAll1(bool on);
    void selectAll2(bool on);
    void qtyAll();
    void squallAll();

private:
    void build();
    QWidget *buildCardsTab();
    QWidget *buildRulesTab();
    QTreeView *cardView(QStandardItemModel *model, const QString &name);
    void fillCards();
    void fillRareCards();
    void storeRules(int row);
    void showRules(int row);

    GameData *data = nullptr;
    bool built = false;

    QStandardItemModel *cardModel = nullptr;
    QStandardItemModel *rareModel = nullptr;
    QTreeView *cardTree = nullptr;
    QTreeView *rareTree = nullptr;
    QSpinBox *bulkCount = nullptr;

    QListWidget *rulesList = nullptr;
    QList<QCheckBox *> ruleBoxes;
    QGroupBox *tradeGroup = nullptr;
    QList<QRadioButton *> tradeButtons;
    QComboBox *lastRegion1 = nullptr;
    QComboBox *lastRegion2 = nullptr;
    QComboBox *queenCombo = nullptr;
    QComboBox *regionCombo = nullptr;
    QComboBox *specialCombo = nullptr;
    QSpinBox *indicatorBox = nullptr;
    QSpinBox *degenerationBox = nullptr;
    QSpinBox *gamesBox = nullptr;
};
