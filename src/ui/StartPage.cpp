/*
 * Builds the page shown without an open file and turns its clicks into two signals,
 * openRequested() and recentFileChosen(). A click on a recent file only stores its path and starts
 * a timer; the signal goes out when the timer ends. setRecentFiles() replaces the entries, and the
 * constructor calls it with an empty list so that the list and its title start hidden.
 */
#include "StartPage.h"

#include "ImageCache.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wide enough for a long path, narrow enough to read at a glance in a wide window.
constexpr int ContentWidth = 560;
constexpr int ShownRecentFiles = 8;

} // namespace

StartPage::StartPage(QWidget *parent)
    : QWidget(parent)
    , openButton(new QPushButton(
          ImageCache::icon(QStringLiteral("open.png")), tr("Ouvrir une carte mémoire…"), this))
    , dropLabel(new QLabel(tr("ou déposez un fichier ici"), this))
    , recentLabel(new QLabel(tr("Fichiers récents :"), this))
    , recentList(new QListWidget(this))
{
    openButton->setObjectName(QStringLiteral("openCard"));
    openButton->setDefault(true);
    QFont larger = openButton->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    openButton->setFont(larger);
    dropLabel->setObjectName(QStringLiteral("dropHint"));
    dropLabel->setAlignment(Qt::AlignHCenter);
    recentList->setObjectName(QStringLiteral("recentFiles"));
    // One and a half line heights per file: with a font 16 pixels high, 8 * 16 * 3 / 2 = 192.
    recentList->setFixedHeight(ShownRecentFiles * recentList->fontMetrics().height() * 3 / 2);
    recentList->setTextElideMode(Qt::ElideMiddle);

    auto *column = new QVBoxLayout;
    // Stretches of 1 above and 2 below place the content in the upper part of the page.
    column->addStretch(1);
    column->addWidget(openButton, 0, Qt::AlignHCenter);
    column->addWidget(dropLabel);
    column->addSpacing(recentLabel->fontMetrics().height() * 2);
    column->addWidget(recentLabel);
    column->addWidget(recentList);
    column->addStretch(2);

    auto *centred = new QWidget(this);
    centred->setMaximumWidth(ContentWidth);
    centred->setLayout(column);
    // The column takes its full width first; what is left goes to the sides alike.
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(centred, 100);
    layout->addStretch(1);

    connect(openButton, &QPushButton::clicked, this, &StartPage::openRequested);
    chosenDelay.setSingleShot(true);
    chosenDelay.setInterval(QApplication::doubleClickInterval());
    // Another click before the timeout overwrites the path and restarts the timer, so one signal
    // goes out, for the file clicked last.
    connect(recentList, &QListWidget::itemClicked, this, [this](const QListWidgetItem *item) {
        chosenPath = item->data(Qt::UserRole).toString();
        chosenDelay.start();
    });
    connect(&chosenDelay, &QTimer::timeout, this, [this] { emit recentFileChosen(chosenPath); });
    setRecentFiles({});
}

void StartPage::setRecentFiles(const QStringList &paths)
{
    recentList->clear();
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem(path, recentList);
        // The click handler reads the path from here rather than from the displayed text.
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
    }
    recentLabel->setVisible(!paths.isEmpty());
    recentList->setVisible(!paths.isEmpty());
}
