/*
 * Edits one stored name through a line edit tied to the session by FieldBindings. The first fill
 * builds the widgets, with a null name pointer serving as the sign that this is still to be done.
 */
#include "CWEditor.h"

#include "Data.h"
#include "FieldBindings.h"
#include "ImageCache.h"
#include "records/StoredNames.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

CWEditor::CWEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
{
}

void CWEditor::build()
{
    auto *grid = new QGridLayout(this);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("name"));
    grid->addWidget(
        new QLabel(Data::names.value(StoredNames::Boko) + QCoreApplication::translate("QWidget", " :"), this),
        1, 0);
    grid->addWidget(name, 1, 1);
    auto *picture = new QLabel(this);
    picture->setPixmap(ImageCache::pixmap(QStringLiteral("icons/perso%1.png").arg(StoredNames::Boko)));
    grid->addWidget(picture, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    bindings->bindName(
        name, [] { return StoredNames::field(StoredNames::Boko); }, [this] { return japanese; });
}

void CWEditor::fill(EditSession *session, bool isJapanese)
{
    if (!name)
        build();
    // Set before showAll, because the binding made in build reads this member through its lambda
    // when the name is converted.
    japanese = isJapanese;
    bindings->setSession(session);
    bindings->showAll();
}
