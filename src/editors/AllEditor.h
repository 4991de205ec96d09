#pragma once

#include "ByteField.h"

#include <QWidget>

class EditSession;
class HexView;
class QTabBar;

// The hexadecimal page of the edit view: the session's game-state block, whole or one of its
// areas, and the view's status line below it. Every digit typed is a write into the session;
// the page has no save step.
class AllEditor : public QWidget
{
    Q_OBJECT
public:
    enum Tab { Everything, Misc1, Misc2, Unknown, FieldData, ChocoboWorld, TabCount };

    explicit AllEditor(QWidget *parent = nullptr);

    // Shows the session's bytes of the current tab.
    void fill(EditSession *session);
    // Any tab outside the table means the whole block.
    static ByteField area(int tab);

public slots:
    void showTab(int tab);

private:
    void build();

    bool built = false;
    EditSession *session = nullptr;
    QTabBar *tabs = nullptr;
    HexView *view = nullptr;
};
