/*
 * Shows the program's modal dialogs through one replaceable object. The methods of Prompts are
 * thin layers over Qt's message boxes, file dialogs and menus and over two dialogs of the program;
 * each blocks until the user answers. Prompts::current() hands out the installed object, or the
 * built-in one when there is none, so callers must go through it for a replacement to take effect.
 * FilePromptDialogs adds the parent widget to the questions about the open file and turns button
 * indexes into answers.
 */
#include "Prompts.h"

#include "CommentDialog.h"
#include "HeaderDialog.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {
Prompts realDialogs;
// While this is null, current() answers with realDialogs.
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

std::optional<QString> Prompts::editComment(QWidget *parent, const QString &comment)
{
    CommentDialog dialog(comment, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

bool Prompts::exportHeader(QWidget *parent, SaveData &save)
{
    HeaderDialog dialog(&save, parent, HeaderDialog::Export);
    return dialog.exec() == QDialog::Accepted;
}

QString Prompts::saveFileName(
    QWidget *parent, const QString &caption, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString Prompts::exportFileName(QWidget *parent, const QString &caption, const QString &proposed,
    const QString &filter, const QString &selectedFilter)
{
    // Qt writes the filter the user ends on back through the pointer, hence a local copy; that
    // result is dropped. An empty selectedFilter passes a null pointer, which leaves Qt on the
    // first filter.
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(
        parent, caption, proposed, filter, selectedFilter.isEmpty() ? nullptr : &selected);
}

QString Prompts::openFileName(
    QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool Prompts::question(
    QWidget *parent, const QString &title, const QString &text, const QString &yesText, const QString &noText)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Escape or the title bar's close button is no answer of yes.
    return box.clickedButton() == yes;
}

int Prompts::choice(
    QWidget *parent, const QString &title, const QString &text, const QStringList &buttons, int defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // Keeps the buttons in the order of their labels, since the answer is a position in this list.
    QList<QAbstractButton *> added;
    for (const QString &label : buttons)
        added.append(box.addButton(label, QMessageBox::AcceptRole));
    // value() gives null for an index outside the list, and the cast keeps it null: no default
    // button is then set here.
    if (QPushButton *chosen = qobject_cast<QPushButton *>(added.value(defaultButton)))
        box.setDefaultButton(chosen);
    if (!added.isEmpty())
        box.setEscapeButton(added.constLast());
    box.exec();
    // With three labels, a click on the second gives 1 and Escape gives 2. A button that is not in
    // the list, as when there are no labels, gives -1.
    return int(added.indexOf(box.clickedButton()));
}

int Prompts::exec(QDialog &dialog)
{
    return dialog.exec();
}

QAction *Prompts::execMenu(QMenu &menu, const QPoint &globalPos)
{
    return menu.exec(globalPos);
}

Prompts &Prompts::current()
{
    return installed ? *installed : realDialogs;
}

void Prompts::install(Prompts *prompts)
{
    // Only the pointer is kept: the object must stay alive until another one or nullptr is
    // installed.
    installed = prompts;
}

void FilePromptDialogs::warning(const QString &title, const QString &text)
{
    Prompts::current().warning(parent, title, text);
}

void FilePromptDialogs::information(const QString &title, const QString &text)
{
    Prompts::current().information(parent, title, text);
}

std::optional<QString> FilePromptDialogs::editComment(const QString &comment)
{
    return Prompts::current().editComment(parent, comment);
}

bool FilePromptDialogs::exportHeader(SaveData &save)
{
    return Prompts::current().exportHeader(parent, save);
}

FilePrompts::CardReplacement FilePromptDialogs::replaceCard(const QString &question)
{
    // The case numbers follow the order of the labels. Escape answers with the last one, index 2,
    // and so falls to Cancel like anything else unexpected.
    switch (Prompts::current().choice(parent, tr("Carte existante"), question,
        { tr("Ajouter à cette carte"), tr("Remplacer"), tr("Annuler") }, 0)) {
    case 0:
        return CardReplacement::Add;
    case 1:
        return CardReplacement::Replace;
    default:
        return CardReplacement::Cancel;
    }
}

bool FilePromptDialogs::writeWithoutBackup(const QString &path, const QString &reason)
{
    // Index 0 is the button that replaces without a copy. Enter on the default and Escape both
    // give 1, hence false: going on takes a deliberate choice.
    return Prompts::current().choice(parent, tr("Copie impossible"),
               tr("Aucune copie de « %1 » n'a pu être gardée avant de le remplacer : %2.\nLe remplacer quand "
                  "même, sans copie ?")
                   .arg(path, reason),
               { tr("Remplacer sans copie"), tr("Annuler") }, 1)
        == 0;
}
