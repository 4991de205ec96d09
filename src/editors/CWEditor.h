#pragma once

#include "GameData.h"

#include <QString>
#include <QWidget>

class QLineEdit;

// The Chocobo World page of the edit view: the name of the companion Boko, kept in the
// preview block. The game's own Chocobo World bytes are edited on the hexadecimal page.
class CWEditor : public QWidget
{
    Q_OBJECT
public:
    explicit CWEditor(QWidget *parent = nullptr);

    void fill(GameData *data, SavePreview *preview, bool japanese);
    void save();

private:
    void build();

    bool built = false;
    SavePreview *preview = nullptr;
    bool japanese = false;
    // The decoded name as shown: an untouched name keeps its stored bytes.
    QString shownName;
    QLineEdit *name = nullptr;
};
