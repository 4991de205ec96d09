#pragma once

#include "EditSession.h"
#include "GameData.h"

#include <QWidget>

class AllEditor;
class CWEditor;
class ConfigEditor;
class DiversEditor;
class GfEditor;
class ItemEditor;
class PersoEditor;
class QListWidget;
class QPushButton;
class QStackedLayout;
class SaveData;
class TTriadEditor;

// The edit view: a list of sections beside the page of the current one. It works on its
// own copies of a save's preview and game-state blocks; "&Sauver" writes the pages into
// the copies and the copies into the save, "Annuler" drops them.
class Editor : public QWidget
{
    Q_OBJECT
public:
    enum Section {
        GForces,
        Personnages,
        Objets,
        TripleTriad,
        ChocoboWorld,
        Divers,
        Configuration,
        HexaEdit,
        SectionCount
    };

    explicit Editor(QWidget *parent = nullptr);

    // Copies the save's blocks and shows them on every page; the current section stays.
    void setSave(SaveData *saveData);
    // Shows "HexaEdit" and the pages' advanced fields only in advanced mode.
    void updateMode();
    // The game time at the effective frame rate.
    void updateTime();

signals:
    void accepted();
    void rejected();

public slots:
    void setCurrentSection(int id);
    void sauver();

private:
    GfEditor *gfEditor;
    PersoEditor *persoEditor;
    ItemEditor *itemEditor;
    TTriadEditor *tTriadEditor;
    CWEditor *cwEditor;
    DiversEditor *diversEditor;
    ConfigEditor *configEditor;
    AllEditor *allEditor;
    QStackedLayout *stackedLayout;
    QListWidget *sections;
    SaveData *saveData = nullptr;
    SavePreview savePreview;
    GameData gameData;
    // The copy that the session pages edit, mirrored into the two copies above.
    EditSession session;
    bool loaded = false;
};
