#pragma once

#include "GameData.h"

#include <QWidget>

class HexView;
class QTabBar;

// The hexadecimal page of the edit view: the game-state block, whole or one of its areas.
// Every digit typed goes into the block at once; the page has no save step.
class AllEditor : public QWidget
{
    Q_OBJECT
public:
    struct Area
    {
        int offset;
        int length;
    };
    enum Tab { Everything, Misc1, Misc2, Unknown, FieldData, ChocoboWorld, TabCount };

    explicit AllEditor(QWidget *parent = nullptr);

    void fill(GameData *data, SavePreview *preview);
    // Any tab outside the table means the whole block.
    static Area area(int tab);

public slots:
    void savePage();
    // -1 shows the current tab again.
    void fillPage(int tab);
    void fillPage();

private:
    void build();

    bool built = false;
    GameData *data = nullptr;
    QTabBar *tabs = nullptr;
    HexView *view = nullptr;
};
