#pragma once

#include "ByteField.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QWidget>

class EditSession;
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
    void follow(EditSession *edited);
    void showName();
    void showChanges(GameBlock block, int offset, int length);
    void storeName(const QString &text);

    EditSession *session = nullptr;
    QList<QMetaObject::Connection> sessionConnections;
    bool japanese = false;
    // Set while the page writes the name, which the field already shows.
    bool writing = false;
    // The name as last shown from the session and the bytes it was read from: a name typed
    // back to it gets those bytes again.
    QString shownName;
    QByteArray shownBytes;
    QLineEdit *name = nullptr;
};
