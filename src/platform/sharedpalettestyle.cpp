#include "platform/sharedpalettestyle.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace k04d {

namespace {

size_t colourHash(const QPalette &palette)
{
    size_t hash = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            hash = qHashMulti(hash, brush.color().rgba64(), int(brush.style()));
        }
    return hash;
}

// Draws with a copy of the option that carries the shared palette, when the
// option is of type T.
template<class T, class Draw>
bool drawShared(const QStyleOption *option, const Draw &draw)
{
    if (option->type != T::Type)
        return false;
    T copy(*static_cast<const T *>(option));
    copy.palette = sharedPalette(copy.palette);
    draw(&copy);
    return true;
}

// The option types of what the style caches: button faces, frames, scroll bars,
// focus rectangles and plain panels. Others are drawn as they come.
template<class Draw>
void withSharedPalette(const QStyleOption *option, const Draw &draw)
{
    if (!option
        || !(drawShared<QStyleOptionButton>(option, draw) || drawShared<QStyleOptionFrame>(option, draw)
             || drawShared<QStyleOptionFocusRect>(option, draw) || drawShared<QStyleOption>(option, draw)))
        draw(option);
}

template<class Draw>
void withSharedPalette(const QStyleOptionComplex *option, const Draw &draw)
{
    if (!option || !drawShared<QStyleOptionSlider>(option, draw))
        draw(option);
}

StrongFrames &frames()
{
    static StrongFrames current;
    return current;
}

// Where the style's own frames are drawn over with strong ones, and whether
// the focus shows there.
bool framedStrongly(QStyle::PrimitiveElement element, const QStyleOption *option, const QWidget *widget)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_Frame:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_FrameFocusRect:
        return true;
    case QStyle::PE_PanelLineEdit: {
        const auto *edit = qstyleoption_cast<const QStyleOptionFrame *>(option);
        return edit && edit->lineWidth == 0 && widget && widget->property(kFramedWhenStrong).toBool();
    }
    default:
        return false;
    }
}

void drawStrongFrame(QStyle::PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget)
{
    const StrongFrames &strong = frames();
    if (!strong.border.isValid() || !option || !framedStrongly(element, option, widget))
        return;
    const bool focused = element == QStyle::PE_FrameFocusRect || (option->state & QStyle::State_HasFocus);
    // A flat box is framed in its own text colour, which may tell what kind of box it is.
    const QColor border = element == QStyle::PE_PanelLineEdit ? option->palette.color(QPalette::Text) : strong.border;
    QColor colour = focused && strong.focus.isValid() ? strong.focus : border;
    // A greyed button looks greyed, but not its focus (a greyed button may keep
    // the focus to say why it cannot act); a closed gap keeps its frame.
    if (!focused && !(option->state & QStyle::State_Enabled) && element == QStyle::PE_PanelButtonCommand)
        colour.setAlpha(110);
    const int width = focused ? strong.focusWidth : strong.width;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int inset = width / 2;
    painter->drawRect(option->rect.adjusted(inset, inset, -inset - (width % 2), -inset - (width % 2)));
    painter->restore();
}

} // namespace

void setStrongFrames(const StrongFrames &strong)
{
    frames() = strong;
}

const StrongFrames &strongFrames()
{
    return frames();
}

QPalette sharedPalette(const QPalette &palette)
{
    // Widget palettes seen so far, by cache key, so that each is hashed once.
    static QHash<qint64, QPalette> byKey;
    static QHash<size_t, QList<QPalette>> byColours;
    QPalette shared;
    if (auto found = byKey.constFind(palette.cacheKey()); found != byKey.constEnd()) {
        shared = *found;
    } else {
        // A program has a few dozen colour sets; this only bounds the unforeseen.
        if (byColours.size() > 512)
            byColours.clear();
        QList<QPalette> &alike = byColours[colourHash(palette)];
        auto same = std::find(alike.cbegin(), alike.cend(), palette);
        if (same != alike.cend()) {
            shared = *same;
        } else {
            shared = palette;
            alike.append(shared);
        }
        // The keys of widgets long gone never come again.
        if (byKey.size() > 4096)
            byKey.clear();
        byKey.insert(palette.cacheKey(), shared);
    }
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const
{
    withSharedPalette(option, [&](const QStyleOption *shared) {
        QProxyStyle::drawPrimitive(element, shared, painter, widget);
    });
    drawStrongFrame(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    withSharedPalette(option, [&](const QStyleOption *shared) {
        QProxyStyle::drawControl(element, shared, painter, widget);
    });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                            QPainter *painter, const QWidget *widget) const
{
    withSharedPalette(option, [&](const QStyleOptionComplex *shared) {
        QProxyStyle::drawComplexControl(control, shared, painter, widget);
    });
}

void useSharedPaletteStyle()
{
    if (qobject_cast<SharedPaletteStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new SharedPaletteStyle(QApplication::style()->name()));
}

int SharedPaletteStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace k04d
