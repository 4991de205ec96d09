#include "AllEditor.h"

#include "HexView.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr AllEditor::Area Areas[AllEditor::TabCount] = {
    { 0, GameDataSize },
    { GameDataMap::Misc1, 32 },
    { GameDataMap::Misc2, 144 },
    { GameDataMap::Unknown, 400 },
    { GameDataMap::FieldData, 1536 },
    { GameDataMap::ChocoboWorld, 64 },
};
} // namespace

static_assert(GameDataMap::FieldData + 1536 == GameDataMap::ChocoboWorld);
static_assert(GameDataMap::ChocoboWorld + 64 == GameDataSize);

AllEditor::AllEditor(QWidget *parent)
    : QWidget(parent)
{
}

AllEditor::Area AllEditor::area(int tab)
{
    return tab > Everything && tab < TabCount ? Areas[tab] : Areas[Everything];
}

void AllEditor::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(tr("Tout"));
    tabs->addTab(tr("Divers 1"));
    tabs->addTab(tr("Divers 2"));
    tabs->addTab(tr("Inconnu"));
    tabs->addTab(tr("Données field"));
    tabs->addTab(tr("Chocobo World"));
    view = new HexView(this);
    view->setObjectName(QStringLiteral("hexView"));
    layout->addWidget(tabs);
    layout->addWidget(view, 1);
    connect(tabs, &QTabBar::currentChanged, this, qOverload<int>(&AllEditor::fillPage));
    connect(view, &HexView::dataChanged, this, &AllEditor::savePage);
    built = true;
}

void AllEditor::fill(GameData *gameData, SavePreview *)
{
    if (!built)
        build();
    data = gameData;
    fillPage(tabs->currentIndex());
}

void AllEditor::fillPage(int tab)
{
    if (!built || !data)
        return;
    const Area shown = area(tab == -1 ? tabs->currentIndex() : tab);
    view->setData(data->mid(shown.offset, shown.length));
}

void AllEditor::fillPage()
{
    fillPage(-1);
}

void AllEditor::savePage()
{
    if (!data)
        return;
    const Area shown = area(tabs->currentIndex());
    const QByteArray bytes = view->data();
    // Never more than the area, and never past the end of the block: its size stays.
    const qsizetype count = std::min({ qsizetype(shown.length), bytes.size(), data->size() - shown.offset });
    if (count > 0)
        std::copy_n(bytes.constData(), count, data->begin() + shown.offset);
}
