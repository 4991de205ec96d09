#include "Editor.h"

#include "AllEditor.h"
#include "CWEditor.h"
#include "Config.h"
#include "ConfigEditor.h"
#include "DiversEditor.h"
#include "GfEditor.h"
#include "ItemEditor.h"
#include "PersoEditor.h"
#include "SaveData.h"
#include "TTriadEditor.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>

Editor::Editor(QWidget *parent)
    : QWidget(parent)
    , savePreview(SavePreviewSize, '\0')
    , gameData(GameDataSize, '\0')
{
    sections = new QListWidget(this);
    sections->setObjectName(QStringLiteral("sections"));
    sections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections->addItems({ tr("G-Forces"), tr("Personnages"), tr("Objets"), tr("Triple Triad"),
        tr("Chocobo World"), tr("Divers"), tr("Configuration"), tr("HexaEdit") });
    // As wide as its widest row in the language shown, so that no section name is cut.
    constexpr int minimumSectionsWidth = 96;
    sections->setFixedWidth(
        qMax(minimumSectionsWidth, sections->sizeHintForColumn(0) + 2 * sections->frameWidth()));

    auto *saveButton = new QPushButton(QIcon(QStringLiteral(":/images/save.png")), tr("&Sauver"), this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setShortcut(QKeySequence::Save);
    auto *cancelButton = new QPushButton(tr("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));

    stackedLayout = new QStackedLayout;
    auto *grid = new QGridLayout(this);
    grid->addWidget(sections, 0, 0);
    grid->addWidget(saveButton, 1, 0);
    grid->addWidget(cancelButton, 2, 0);
    grid->addLayout(stackedLayout, 0, 1, 3, 1);

    gfEditor = new GfEditor(this);
    persoEditor = new PersoEditor(this);
    itemEditor = new ItemEditor(this);
    tTriadEditor = new TTriadEditor(this);
    cwEditor = new CWEditor(this);
    diversEditor = new DiversEditor(this);
    configEditor = new ConfigEditor(this);
    allEditor = new AllEditor(this);
    for (QWidget *page : std::initializer_list<QWidget *> { gfEditor, persoEditor, itemEditor, tTriadEditor,
             cwEditor, diversEditor, configEditor, allEditor })
        stackedLayout->addWidget(page);

    // The pages that edit the session: what they change goes into the copies at once.
    connect(&session, &EditSession::changed, this, [this](GameBlock block, int offset, int length) {
        QByteArray &copy = block == GameBlock::Preview ? savePreview : gameData;
        if (length <= copy.size() - offset)
            copy.replace(offset, length, session.read(block, offset, length));
    });

    connect(sections, &QListWidget::currentRowChanged, this, &Editor::setCurrentSection);
    connect(saveButton, &QPushButton::released, this, &Editor::sauver);
    connect(cancelButton, &QPushButton::released, this, &Editor::rejected);
    sections->setCurrentRow(GForces);
}

void Editor::setSave(SaveData *save)
{
    saveData = save;
    const bool japanese = saveData->isJapanese();
    savePreview = saveData->getSavePreview();
    gameData = saveData->getGameData();
    session.load(savePreview, gameData);

    gfEditor->fill(&session, japanese);
    persoEditor->fill(&session, japanese);
    itemEditor->fill(&session);
    tTriadEditor->fill(&session);
    cwEditor->fill(&session, japanese);
    diversEditor->fill(&gameData, saveData->freq());
    configEditor->fill(&gameData);
    allEditor->fill(&gameData, &savePreview);

    loaded = true;
    updateMode();
    updateTime();
}

void Editor::sauver()
{
    if (!saveData)
        return;
    gfEditor->finishTyping();
    persoEditor->finishTyping();
    diversEditor->save();
    configEditor->save();
    saveData->setGameData(gameData);
    saveData->setSavePreview(savePreview);
    emit accepted();
}

void Editor::updateMode()
{
    if (!loaded)
        return;
    const bool advanced = Config::mode();
    sections->item(HexaEdit)->setHidden(!advanced);
    if (!advanced && sections->currentRow() == HexaEdit)
        sections->setCurrentRow(GForces);
    gfEditor->updateMode(advanced);
    persoEditor->updateMode(advanced);
    diversEditor->updateMode();
    configEditor->updateMode();
}

void Editor::updateTime()
{
    if (loaded)
        diversEditor->updateTime();
}

void Editor::setCurrentSection(int id)
{
    if (id < 0 || id >= SectionCount)
        return;
    // What the hexadecimal page typed into the copy reaches the GF and characters pages.
    session.write(GameBlock::GameData, 0, gameData);
    if (id == HexaEdit)
        allEditor->fillPage(-1);
    stackedLayout->setCurrentIndex(id);
}
