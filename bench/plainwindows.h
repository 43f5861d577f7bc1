#pragma once
// The plain Qt floor of the switching benchmark: the same windows as the
// program's, read off the built windows once, then built afresh at each
// opening from plain widgets (same kinds, places, texts and fonts; no palettes,
// pictures or behaviour of our own).

#include <QFont>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStringList>

namespace k04d::bench {

struct PlainControl {
    enum Kind { Button, Label, Panel, Edit, LogBox, Frame, Widget } kind = Widget;
    QString name;
    QString text;
    QRect geometry;
    QFont font;
    bool visible = true;
    bool enabled = true;
    bool scrollBarShown = false; // a scrolling box whose scroll bar is always on
    QList<PlainControl> children;
};

struct PlainMenu {
    QString title;
    QStringList items;
};

struct PlainDesign {
    QString name;
    QString title;
    QIcon icon;
    QSize area;
    QFont font;
    QList<PlainMenu> menus;
    QList<PlainControl> controls;
};

// Reads the design of a built window (a QMainWindow with a central area).
PlainDesign readDesign(const QMainWindow &window);

// A window built from plain widgets; it deletes itself when closed.
QMainWindow *buildPlainWindow(const PlainDesign &design);

} // namespace k04d::bench
