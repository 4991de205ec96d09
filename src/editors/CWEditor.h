#pragma once

#include <QWidget>

class EditSession;
class FieldBindings;
class QLineEdit;

// The Chocobo World page of the edit view: the name of the companion Boko, kept in the
// preview block. The game's own Chocobo World bytes are edited on the hexadecimal page.
class CWEditor : public QWidget
{
    Q_OBJECT
public:
    explicit CWEditor(QWidget *parent = nullptr);

    // Builds the widgets on the first call, shows the session's name and follows its changes
    // from then on. A name the user types is written into the session at once.
    void fill(EditSession *session, bool japanese);

private:
    void build();

    FieldBindings *bindings = nullptr;
    bool japanese = false;
    QLineEdit *name = nullptr;
};
