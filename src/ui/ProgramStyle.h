#pragma once

#include <QProxyStyle>

// The application's style, with two changes that draw the same pixels for less:
// - the icons of the menu bar's and tool bars' extension buttons are read only when first
//   drawn or measured. Qt reads them from PNG files at once, and reading the first PNG loads
//   every image plugin: the window would pay that at start-up for a button that shows only
//   when the menus do not fit;
// - a tall scroll bar is drawn band by band into a small picture, which keeps Qt's paint
//   threads out of it (SerialPainting.h).
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    // Draws the scroll bar in bands; false, having drawn nothing, where that would not give the
    // base style's pixels.
    bool drawScrollBarInBands(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
};
