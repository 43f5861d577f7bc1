#include "platform/sharedpalettestyle.h"

#include <QApplication>
#include <QHash>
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

} // namespace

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
