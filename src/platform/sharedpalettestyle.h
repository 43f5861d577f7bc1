#pragma once
#include <QPalette>
#include <QProxyStyle>

namespace k04d {

// The platform's style, drawing with one shared palette per set of colours.
// Qt gives every widget with a palette of its own a palette with a cache key of
// its own, and the style caches what it paints (button faces, frames) under
// that key; windows rebuilt at each opening would fill the pixmap cache with
// entries that never repeat. Equal palettes drawn as one repeat their keys.
class SharedPaletteStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // As on the platform the program comes from, the arrow keys reach greyed
    // menu items, so a screen reader can read why they are greyed.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Borders and the focus drawn over the style's own, in colours that stand out
// from every ground (the dark and high-contrast looks): text boxes, buttons,
// scrolling boxes, check boxes, and the flat boxes marked kFramedWhenStrong.
// An invalid border leaves the style's own frames alone.
struct StrongFrames {
    QColor border;
    QColor focus;
    int width = 1;
    int focusWidth = 2;
};
void setStrongFrames(const StrongFrames &frames);
const StrongFrames &strongFrames();
// A flat text box with this property true is framed too: the boxes a learner types into.
inline constexpr char kFramedWhenStrong[] = "k04dFramedWhenStrong";

// Makes SharedPaletteStyle the application's style, over the style in use; once.
void useSharedPaletteStyle();

// The one palette of these colours (in every colour group), in the given
// palette's current colour group.
QPalette sharedPalette(const QPalette &palette);

} // namespace k04d
