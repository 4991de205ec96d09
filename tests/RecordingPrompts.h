#pragma once

#include "Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the flows' dialogs without showing them and records what was asked.
class RecordingPrompts : public Prompts
{
public:
    struct Box
    {
        QWidget *parent;
        QString title;
        QString text;
    };

    RecordingPrompts() { Prompts::install(this); }
    ~RecordingPrompts() override { Prompts::install(nullptr); }

    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        warnings.append({ parent, title, text });
        if (onWarning)
            onWarning();
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        informations.append({ parent, title, text });
    }
    QString editComment(QWidget *, const QString &text, bool &cancelled) override
    {
        commentsAsked.append(text);
        cancelled = cancelComment;
        return commentAnswer;
    }
    bool exportHeader(QWidget *, SaveData *saveData) override
    {
        ++exportHeaderCalls;
        return onExportHeader ? onExportHeader(saveData) : false;
    }
    QString saveFileName(
        QWidget *, const QString &caption, const QString &proposed, const QString &filter) override
    {
        fileDialogs.append({ caption, proposed, filter });
        return chosenFileName;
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
};
