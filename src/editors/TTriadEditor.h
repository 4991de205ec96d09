#pragma once

#include <QList>
#include <QWidget>

class EditSession;
class FieldBindings;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;

// The Triple Triad page: the card collection ("Cartes") and the rules of each region
// with the card game's counters ("Règles").
class TTriadEditor : public QWidget
{
    Q_OBJECT
public:
    explicit TTriadEditor(QWidget *parent = nullptr);

    // Builds the widgets on the first call, shows the session's card game and follows its
    // changes from then on. A user's edit is written into the session at once.
    void fill(EditSession *session);

public slots:
    void selectAll1(bool on);
    void selectAll2(bool on);
    void qtyAll();
    void squallAll();

private:
    void build();
    QWidget *buildCardsTab();
    QWidget *buildRulesTab();
    void showCard(int c);
    void showRareCard(int j);
    void showRules();
    void storeCard(QStandardItem *cell);
    void storeRareCard(QStandardItem *cell);
    void storeRule(int k, bool on);
    void storeTrade(int value, bool on);

    FieldBindings *bindings = nullptr;
    bool built = false;

    QStandardItemModel *cardModel = nullptr;
    QStandardItemModel *rareModel = nullptr;
    QSpinBox *bulkCount = nullptr;

    QListWidget *rulesList = nullptr;
    QList<QCheckBox *> ruleBoxes;
    QGroupBox *tradeGroup = nullptr;
    QList<QRadioButton *> tradeButtons;
};
