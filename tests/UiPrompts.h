/*
 * Stands in for the user: each override records what it was asked, then returns the answer the
 * test has set beforehand. Answers left at their defaults decline: an empty file name, no, a
 * rejected dialog. The records grow with each call, except questionButtons, which holds the last
 * pair.
 */
#pragma once

#include "RecordingPrompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <functional>

// RecordingPrompts with the window's and the slots' own dialogs: the open dialog,
// yes/no questions, modal dialogs and context menus, answered without showing them.
class UiPrompts : public RecordingPrompts
{
public:
    QString openFileName(
        QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        openDialogs.append({ caption, folder, filter });
        return chosenOpenFile;
    }
    bool question(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
        const QString &noText) override
    {
        questions.append({ parent, title, text });
        questionButtons = { yesText, noText };
        return answerYes;
    }
    int exec(QDialog &dialog) override
    {
        dialogs.append(QString::fromLatin1(dialog.metaObject()->className()));
        return onExec ? onExec(dialog) : int(QDialog::Rejected);
    }
    QAction *execMenu(QMenu &menu, const QPoint &) override
    {
        QStringList texts;
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            texts.append(action->text());
            // The whole text must match, including any & of a mnemonic. When several actions
            // match, the last one is taken; without a match the result is null, as from a
            // dismissed menu.
            if (action->text() == menuChoice)
                chosen = action;
        }
        menus.append(texts);
        return chosen;
    }

    QList<QStringList> openDialogs;
    QString chosenOpenFile;
    QList<Box> questions;
    QStringList questionButtons;
    bool answerYes = false;
    QStringList dialogs;
    std::function<int(QDialog &)> onExec;
    QList<QStringList> menus;
    QString menuChoice;
};
