#pragma once

#include "ByteField.h"

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QWidget>

class EditSession;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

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
    void follow(EditSession *edited);
    void showAll();
    void showChanges(GameBlock block, int offset, int length);
    void showCard(int c);
    void showRareCard(int j);
    void showRules();
    void showCounters();
    void storeCard(QStandardItem *cell);
    void storeRareCard(QStandardItem *cell);
    void storeRule(int k, bool on);
    void storeTrade(int value, bool on);
    void storeCombo(int combo, int index);
    void storeCounter(int box, int value);

    EditSession *session = nullptr;
    QList<QMetaObject::Connection> sessionConnections;
    // Set while the widgets show the session, so that their signals write nothing.
    bool refreshing = false;
    bool built = false;

    QStandardItemModel *cardModel = nullptr;
    QStandardItemModel *rareModel = nullptr;
    QSpinBox *bulkCount = nullptr;

    QListWidget *rulesList = nullptr;
    QList<QCheckBox *> ruleBoxes;
    QGroupBox *tradeGroup = nullptr;
    QList<QRadioButton *> tradeButtons;
    // Each combo entry and spin box value is the stored value of its field.
    QList<QPair<QComboBox *, U8Field>> byteCombos;
    QList<QPair<QSpinBox *, U8Field>> byteCounters;
    QSpinBox *gamesBox = nullptr;
};
