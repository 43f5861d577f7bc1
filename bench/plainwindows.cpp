/*
 * Copies a built main window into a value-only description and rebuilds it from stock Qt widgets.
 * readDesign records the menu bar and walks the named direct children of the central widget, and
 * readControl recurses into each control's named children. buildPlainWindow turns that tree back
 * into widgets through makeWidget and buildControl, in the same order. Children with empty names
 * or names starting with "qt_" are skipped, so Qt's internal widgets are never copied.
 */
#include "plainwindows.h"

#include "platform/panel3d.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace k04d::bench {

namespace {

PlainControl readControl(const QWidget &widget)
{
    PlainControl control;
    control.name = widget.objectName();
    control.geometry = widget.geometry();
    control.font = widget.font();
    // Visibility is taken relative to the window, so a control read before the window is shown
    // still counts as visible if its own chain would show it.
    control.visible = widget.isVisibleTo(widget.window());
    control.enabled = widget.isEnabled();
    // The bare QFrame test must stay last: QLabel and QPlainTextEdit both derive from QFrame and
    // would otherwise read as Frame.
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        control.kind = PlainControl::Button;
        control.text = button->text();
    } else if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        control.kind = PlainControl::Label;
        control.text = label->text();
    } else if (auto *panel = qobject_cast<const Panel3D *>(&widget)) {
        control.kind = PlainControl::Panel;
        control.text = panel->caption();
    } else if (auto *edit = qobject_cast<const QLineEdit *>(&widget)) {
        control.kind = PlainControl::Edit;
        control.text = edit->text();
    } else if (auto *box = qobject_cast<const QPlainTextEdit *>(&widget)) {
        control.kind = PlainControl::LogBox;
        control.text = box->toPlainText();
        // Only an always-on policy is kept; any other policy reads as false and rebuilds with Qt's
        // default.
        control.scrollBarShown = box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    } else if (qobject_cast<const QFrame *>(&widget)) {
        control.kind = PlainControl::Frame;
    }
    for (QWidget *child : widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            control.children.append(readControl(*child));
    return control;
}

// Each kind maps to a stock widget; a Panel becomes a raised, centred QLabel showing its caption,
// and Widget falls through to a plain QWidget.
QWidget *makeWidget(const PlainControl &control)
{
    switch (control.kind) {
    case PlainControl::Button: return new QPushButton(control.text);
    case PlainControl::Label: {
        auto *label = new QLabel(control.text);
        label->setWordWrap(true);
        return label;
    }
    case PlainControl::Panel: {
        auto *label = new QLabel(control.text);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case PlainControl::Edit: return new QLineEdit(control.text);
    case PlainControl::LogBox: {
        auto *box = new QPlainTextEdit(control.text);
        if (control.scrollBarShown)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    case PlainControl::Frame: {
        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    }
    case PlainControl::Widget: break;
    }
    return new QWidget;
}

void buildControl(const PlainControl &control, QWidget *parent)
{
    QWidget *widget = makeWidget(control);
    widget->setObjectName(control.name);
    widget->setParent(parent);
    widget->setFont(control.font);
    widget->setGeometry(control.geometry);
    widget->setEnabled(control.enabled);
    // Visibility is set after setParent, because reparenting hides a widget.
    widget->setVisible(control.visible);
    // Children are built after their parent's geometry is set, and their geometry is read relative
    // to it.
    for (const PlainControl &child : control.children)
        buildControl(child, widget);
}

} // namespace

PlainDesign readDesign(const QMainWindow &window)
{
    PlainDesign design;
    design.name = window.objectName();
    design.title = window.windowTitle();
    design.icon = window.windowIcon();
    // The window must have a central widget; its size becomes the fixed size of the rebuilt area.
    design.area = window.centralWidget()->size();
    design.font = window.font();
    for (QAction *action : window.menuBar()->actions()) {
        PlainMenu menu{action->text(), {}};
        // A top-level action without a submenu is kept as a menu with no items.
        if (action->menu())
            for (QAction *item : action->menu()->actions())
                menu.items.append(item->text());
        design.menus.append(menu);
    }
    for (QWidget *child : window.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            design.controls.append(readControl(*child));
    return design;
}

QMainWindow *buildPlainWindow(const PlainDesign &design)
{
    auto *window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The returned pointer dangles once the window is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(design.name);
    window->setWindowTitle(design.title);
    window->setWindowIcon(design.icon);
    window->setFont(design.font);
    auto *area = new QWidget;
    area->setFixedSize(design.area);
    area->setAutoFillBackground(true);
    window->setCentralWidget(area);
    // Together with the fixed-size area, this keeps the window at the area's size plus its menu
    // bar, with no resizing.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (const PlainMenu &menu : design.menus) {
        QMenu *built = window->menuBar()->addMenu(menu.title);
        for (const QString &item : menu.items)
            built->addAction(item);
    }
    for (const PlainControl &control : design.controls)
        buildControl(control, area);
    window->adjustSize();
    // adjustSize comes first so rect() is final; e.g. available 1920x1040 at 0,0 has centre
    // (959,519), and a 400x300 window has centre (199,149), so it moves to (760,370).
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.center() - window->rect().center());
    return window;
}

} // namespace k04d::bench
