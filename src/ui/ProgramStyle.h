#pragma once

#include <QProxyStyle>

// The application's style, except that the icons of the menu bar's and tool bars' extension
// buttons are read only when first drawn or measured. Qt reads them from PNG files at once,
// and reading the first PNG loads every image plugin: the window would pay that at start-up
// for a button that shows only when the menus do not fit.
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};
