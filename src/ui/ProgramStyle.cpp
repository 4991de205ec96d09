#include "ProgramStyle.h"

#include "DeferredIcon.h"

#include <QPointer>

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (option || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(icon, option, widget);
    // Gone with the application's style, if that is replaced.
    const QPointer<const QStyle> base(baseStyle());
    // Both extension icons exist in every style Qt ships.
    return deferredIcon(
        [base, icon] { return base ? base->standardIcon(icon) : QIcon(); }, [] { return false; });
}
