/*
 * Shows the session's game data as a hex view with a tab bar that picks which range of bytes is
 * visible. fill builds the widgets on its first call, keeps the session pointer and then calls
 * showTab, which turns the tab index into a ByteField through area and hands it to the view. Later
 * tab changes take the same path with the kept session.
 */
#include "AllEditor.h"

#include "HexView.h"
#include "records/ChocoboWorldRecord.h"
#include "records/GameDataRegions.h"

#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include <array>

namespace {
constexpr ByteField WholeBlock { GameBlock::GameData, 0, GameDataSize };
// Indexed by Tab, so the order here, in the enum and in the addTab calls of build has to stay the
// same.
constexpr std::array<ByteField, AllEditor::TabCount> Areas = {
    WholeBlock,
    GameDataRegions::misc1,
    GameDataRegions::misc2,
    GameDataRegions::unknown,
    GameDataRegions::fieldData,
    ChocoboWorldRecord::bytes(),
};
} // namespace

AllEditor::AllEditor(QWidget *parent)
    : QWidget(parent)
{
}

ByteField AllEditor::area(int tab)
{
    return tab > Everything && tab < TabCount ? Areas.at(std::size_t(tab)) : WholeBlock;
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
    auto *status = new QLabel(this);
    status->setObjectName(QStringLiteral("hexStatus"));
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setWordWrap(true);
    layout->addWidget(tabs);
    layout->addWidget(view, 1);
    layout->addWidget(status);
    connect(view, &HexView::statusChanged, status, &QLabel::setText);
    connect(tabs, &QTabBar::currentChanged, this, &AllEditor::showTab);
    built = true;
}

void AllEditor::fill(EditSession *editSession)
{
    if (!built)
        build();
    session = editSession;
    showTab(tabs->currentIndex());
}

void AllEditor::showTab(int tab)
{
    if (built)
        view->setArea(session, area(tab));
}
