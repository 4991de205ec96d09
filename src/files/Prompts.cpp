/*
 * Shows the program's message boxes and dialogs through one replaceable object. Callers ask
 * current() for it and get the real dialogs unless install() has set another.
 */
#include "Prompts.h"

#include "CommentDialog.h"
#include "HeaderDialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
Prompts realDialogs;
// Not owned: an installed object must outlive its use here, or be replaced first.
Prompts *installed = nullptr;
} // namespace

Prompts::~Prompts() = default;

void Prompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

QString Prompts::editComment(QWidget *parent, const QString &text, bool &cancelled)
{
    CommentDialog dialog(text, parent);
    // cancelled tells a dismissed dialog from a comment the user emptied, as both return an empty
    // string.
    cancelled = dialog.exec() != QDialog::Accepted;
    return cancelled ? QString() : dialog.text();
}

bool Prompts::exportHeader(QWidget *parent, SaveData *saveData)
{
    HeaderDialog dialog(saveData, parent, HeaderDialog::Export);
    return dialog.exec() == QDialog::Accepted;
}

QString Prompts::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                              const QString &filter)
{
    // Empty when the user cancels.
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

Prompts &Prompts::current()
{
    return installed ? *installed : realDialogs;
}

void Prompts::install(Prompts *prompts)
{
    // A null pointer brings the real dialogs back.
    installed = prompts;
}
