#pragma once

#include "FilePrompts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;
class SaveData;

// The modal dialogs that stand in the middle of a flow, over their parent widget. By
// default the real dialogs are shown; tests install prompts of their own, so that nothing
// blocks.
class Prompts
{
public:
    virtual ~Prompts();

    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // The comment of a GME card ("Commentaire"): the edited text; none when the user cancels
    // or closes the dialog.
    virtual std::optional<QString> editComment(QWidget *parent, const QString &comment);
    // The properties dialog in export mode, where the region and code of PC saves written
    // into a card are chosen; true when accepted.
    virtual bool exportHeader(QWidget *parent, SaveData &save);
    // A save-file dialog; empty when nothing was chosen.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &proposed, const QString &filter);

    // The export dialog: a save-file dialog opening on selectedFilter (the first filter
    // when empty); empty when nothing was chosen.
    virtual QString exportFileName(QWidget *parent, const QString &caption, const QString &proposed,
        const QString &filter, const QString &selectedFilter);

    // The open-file dialog; empty when nothing was chosen.
    virtual QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    // A question with a yes button (first, default) and a no button; true for yes only.
    virtual bool question(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
        const QString &noText);
    // A question with one button per text, defaultButton the default and the last one the
    // answer of Escape or the title bar's close button: the index of the button clicked.
    virtual int choice(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton);
    // Runs a dialog modally and returns its result code.
    virtual int exec(QDialog &dialog);
    // Shows a context menu at a global position; the chosen action, or none.
    virtual QAction *execMenu(QMenu &menu, const QPoint &globalPos);

    static Prompts &current();
    // Puts prompts (not owned) in place of the real dialogs; nullptr brings the real ones back.
    static void install(Prompts *prompts);
};

// The open file's questions, asked with the dialogs of Prompts::current() over parent.
class FilePromptDialogs : public FilePrompts
{
    Q_DECLARE_TR_FUNCTIONS(FilePromptDialogs)

public:
    explicit FilePromptDialogs(QWidget *parent)
        : parent(parent)
    {
    }

    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    std::optional<QString> editComment(const QString &comment) override;
    bool exportHeader(SaveData &save) override;
    // "Ajouter à cette carte" is the default: nothing is lost.
    CardReplacement replaceCard(const QString &question) override;
    // "Annuler" is the default.
    bool writeWithoutBackup(const QString &path, const QString &reason) override;

private:
    QWidget *parent;
};
