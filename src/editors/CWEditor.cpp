#include "CWEditor.h"

#include "Data.h"
#include "NameField.h"
#include "SaveData.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

static_assert(PreviewMap::NameSize == NameField::Size);
static_assert(PreviewMap::BokoName + NameField::Size <= SavePreviewSize);

namespace {
constexpr int BokoIndex = 14; // in Data::names
} // namespace

CWEditor::CWEditor(QWidget *parent)
    : QWidget(parent)
{
}

void CWEditor::build()
{
    auto *grid = new QGridLayout(this);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("name"));
    grid->addWidget(
        new QLabel(Data::names.value(BokoIndex) + QCoreApplication::translate("QWidget", " :"), this), 1, 0);
    grid->addWidget(name, 1, 1);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/icons/perso%1.png").arg(BokoIndex)));
    grid->addWidget(picture, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    built = true;
}

void CWEditor::fill(GameData *, SavePreview *savePreview, bool isJapanese)
{
    if (!built)
        build();
    preview = savePreview;
    japanese = isJapanese;
    shownName = preview ? NameField::read(*preview, PreviewMap::BokoName, japanese) : QString();
    name->setText(shownName);
}

void CWEditor::save()
{
    if (!preview || name->text() == shownName)
        return;
    NameField::write(*preview, PreviewMap::BokoName, name->text(), japanese);
    shownName = name->text();
}
