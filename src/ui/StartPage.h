#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// What the window shows while no file is open: a button that opens a memory card, a line
// saying that a file dropped on the window opens it, and the files opened recently, one
// click away.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);

    // The recent files, most recent first; the list and its title hide while there is none.
    void setRecentFiles(const QStringList &paths);

signals:
    void openRequested();
    void recentFileChosen(const QString &path);

private:
    QPushButton *openButton;
    QLabel *dropLabel;
    QLabel *recentLabel;
    QListWidget *recentList;
    // A chosen file opens once a double click could no longer follow: the second click of one
    // would land on the slots of the file just opened.
    QTimer chosenDelay;
    QString chosenPath;
};
