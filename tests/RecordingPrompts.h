/*
 * Stands in for both prompt interfaces: a test sets the answers first, runs the code under test,
 * then reads what was asked. Warnings, information, comment edits and header exports asked by the
 * open file forward to the widget overloads with a null parent, so both routes fill the same
 * records. The replace and backup questions have records of their own. Records pile up in call
 * order until the object dies, and nothing here clears them.
 */
#pragma once

#include "FilePrompts.h"
#include "Prompts.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <functional>

// Answers every dialog of the program without showing it and records what was asked: the
// widget layer's dialogs, in place of the real ones while it lives, and the open file's
// questions, over no widget when a test gives these prompts to the file itself.
class RecordingPrompts : public Prompts, public FilePrompts
{
public:
    struct Box
    {
        // Kept only as a pointer to compare; it is null for the open file's questions and may
        // outlive the widget.
        QWidget *parent;
        QString title;
        QString text;
    };
    struct Choice
    {
        Box box;
        QStringList buttons;
        int defaultButton;
    };
    struct ExportDialog
    {
        QString caption, proposed, filter, selectedFilter;
    };

    // The destructor installs null, not the prompts that were there before, so the lifetimes of
    // two of these objects should not overlap. Copying is deleted because a dying copy would
    // uninstall the original.
    RecordingPrompts() { Prompts::install(this); }
    ~RecordingPrompts() override { Prompts::install(nullptr); }
    RecordingPrompts(const RecordingPrompts &) = delete;
    RecordingPrompts &operator=(const RecordingPrompts &) = delete;

    // The open file's questions, asked of the prompts themselves: over no widget.
    void warning(const QString &title, const QString &text) override { warning(nullptr, title, text); }
    void information(const QString &title, const QString &text) override
    {
        information(nullptr, title, text);
    }
    std::optional<QString> editComment(const QString &comment) override
    {
        return editComment(nullptr, comment);
    }
    bool exportHeader(SaveData &save) override { return exportHeader(nullptr, save); }
    CardReplacement replaceCard(const QString &question) override
    {
        replaceQuestions.append(question);
        return replaceAnswer;
    }
    bool writeWithoutBackup(const QString &path, const QString &reason) override
    {
        backupFailures.append({ path, reason });
        return writeAnyway;
    }

    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        // Recorded before the callback runs, so onWarning already finds this warning at the end of
        // the list.
        warnings.append({ parent, title, text });
        if (onWarning)
            onWarning();
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        informations.append({ parent, title, text });
    }
    std::optional<QString> editComment(QWidget *, const QString &comment) override
    {
        commentsAsked.append(comment);
        // A nullopt means cancelled, which differs from the empty comment that is returned when a
        // test sets nothing.
        return cancelComment ? std::nullopt : std::optional(commentAnswer);
    }
    bool exportHeader(QWidget *, SaveData &save) override
    {
        ++exportHeaderCalls;
        // Without a callback the save stays untouched and the export counts as not done.
        return onExportHeader ? onExportHeader(&save) : false;
    }
    QString saveFileName(
        QWidget *, const QString &caption, const QString &proposed, const QString &filter) override
    {
        fileDialogs.append({ caption, proposed, filter });
        return chosenFileName;
    }
    QString exportFileName(QWidget *, const QString &caption, const QString &proposed, const QString &filter,
        const QString &selectedFilter) override
    {
        exportDialogs.append({ caption, proposed, filter, selectedFilter });
        // Answers are used up from the front: with two set, the third dialog gets a null string,
        // like a cancelled file dialog.
        return exportAnswers.isEmpty() ? QString() : exportAnswers.takeFirst();
    }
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
        // Overwritten by each question, so these are the last question's buttons, while questions
        // keeps them all.
        questionButtons = { yesText, noText };
        return answerYes;
    }
    int choice(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton) override
    {
        choices.append({ { parent, title, text }, buttons, defaultButton });
        return choiceAnswers.isEmpty() ? defaultButton : choiceAnswers.takeFirst();
    }
    int exec(QDialog &dialog) override
    {
        // metaObject() is virtual, so this names the dialog's own class, or its nearest base with
        // Q_OBJECT.
        dialogs.append(QString::fromLatin1(dialog.metaObject()->className()));
        // onExec receives the dialog unshown and can fill in its widgets before returning the
        // result code.
        return onExec ? onExec(dialog) : int(QDialog::Rejected);
    }
    QAction *execMenu(QMenu &menu, const QPoint &) override
    {
        QStringList texts;
        QAction *chosen = nullptr;
        // The loop runs on after a match so that the record holds the whole menu; among equal
        // texts the last action wins. The action is returned but not triggered.
        for (QAction *action : menu.actions()) {
            texts.append(action->text());
            if (action->text() == menuChoice)
                chosen = action;
        }
        menus.append(texts);
        return chosen;
    }

    QStringList warningTexts() const
    {
        QStringList texts;
        for (const Box &box : warnings)
            texts.append(box.text);
        return texts;
    }

    QList<Box> warnings;
    QList<Box> informations;
    std::function<void()> onWarning;
    QStringList commentsAsked;
    QString commentAnswer;
    bool cancelComment = false;
    int exportHeaderCalls = 0;
    std::function<bool(SaveData *)> onExportHeader;
    QList<QStringList> fileDialogs;
    QString chosenFileName;
    QList<ExportDialog> exportDialogs;
    QStringList exportAnswers; // one for each export dialog, then none
    QList<QStringList> openDialogs;
    QString chosenOpenFile;
    QList<Box> questions;
    QStringList questionButtons;
    bool answerYes = false;
    QStringList dialogs; // the class of each dialog run
    std::function<int(QDialog &)> onExec;
    QList<QStringList> menus;
    QString menuChoice;
    QList<Choice> choices;
    QList<int> choiceAnswers; // one for each choice, then its default button
    QStringList replaceQuestions; // the open file's question before it replaces a card
    CardReplacement replaceAnswer = CardReplacement::Add;
    QList<QStringList> backupFailures; // path and reason of each copy that could not be kept
    bool writeAnyway = false;
};
