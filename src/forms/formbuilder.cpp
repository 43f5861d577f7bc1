/*
 * Builds Qt widgets from a window's design records. applyFormSpec must run first: it names and
 * titles the window and creates the DrawnDesign record that buildControls then looks up through
 * the window. buildControls makes each control by kind, parents it to the area or to a container
 * named in a design line before it, hands it to the record to place, size and colour, then sets
 * its tag, enabled state, focus and visibility and registers it by name. setBoxColour goes through
 * the same record, so a changed ground is kept after a change of scheme.
 */
#include "forms/formbuilder.h"

#include "forms/buttonkeys.h"
#include "forms/drawndesign.h"
#include "forms/units.h"
#include "platform/anibutton.h"
#include "platform/imagebox.h"
#include "platform/panel3d.h"
#include "platform/sharedpalettestyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace k04d {

namespace {

// Centred wins when both alignment flags are set; neither gives left.
Qt::Alignment horizontalAlignment(unsigned flags)
{
    if (flags & Centred)
        return Qt::AlignHCenter;
    if (flags & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget *makeButton(const QString &caption)
{
    auto *button = new QPushButton(caption);
    // Keeps a focused button from becoming the default that Enter presses.
    button->setAutoDefault(false);
    useButtonKeys(button);
    return button;
}

QWidget *makeLabel(const ControlSpec &entry, const QString &caption)
{
    auto *label = new QLabel(caption);
    // A caption is shown exactly as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | horizontalAlignment(entry.flags));
    if (entry.flags & Border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QWidget *makeEdit(const ControlSpec &entry)
{
    auto *edit = new QLineEdit(QString::fromUtf8(entry.caption));
    edit->setFrame(!(entry.flags & Flat));
    edit->setAlignment(Qt::AlignVCenter | horizontalAlignment(entry.flags));
    edit->setReadOnly(entry.flags & Locked);
    // Constructing with text leaves the cursor at its end; at 0 a text longer than the box shows
    // its start.
    edit->setCursorPosition(0);
    // The boxes a learner types into are framed where the looks frame controls strongly.
    if ((entry.flags & Flat) && (entry.tag || !(entry.flags & (Locked | Disabled))))
        edit->setProperty(kFramedWhenStrong, true);
    return edit;
}

QWidget *makeLogBox(const ControlSpec &entry)
{
    auto *box = new QPlainTextEdit(QString::fromUtf8(entry.caption));
    // A scroll bar that never appears or disappears keeps the wrapping width steady as lines are
    // added.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setReadOnly(entry.flags & Locked);
    // Tab moves the focus on instead of typing a tab, so keyboard users can leave the box.
    box->setTabChangesFocus(true);
    return box;
}

QWidget *makePanel(const QString &caption)
{
    auto *panel = new Panel3D;
    panel->setCaption(caption);
    return panel;
}

QWidget *makePictureBox()
{
    auto *box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAutoFillBackground(true);
    return box;
}

QWidget *makeControl(const ControlSpec &entry, const char *context)
{
    // Only buttons, labels and panels translate; edits and log boxes take their caption as UTF-8
    // unchanged.
    const auto translated = [&] { return QCoreApplication::translate(context, entry.caption); };
    switch (entry.kind) {
    case Kind::Button: return makeButton(translated());
    case Kind::Label: return makeLabel(entry, translated());
    case Kind::Edit: return makeEdit(entry);
    case Kind::LogBox: return makeLogBox(entry);
    case Kind::Panel3D: return makePanel(translated());
    case Kind::AniButton: {
        auto *button = new AniButton;
        useButtonKeys(button);
        return button;
    }
    case Kind::Image: return new ImageBox;
    case Kind::PictureBox: return makePictureBox();
    }
    // A Kind value outside the listed ones still yields a widget to name and parent.
    return new QWidget;
}

} // namespace

void setBoxColour(QWidget *box, Colour colour)
{
    // The box must stand in a window set up by applyFormSpec, or the record is nullptr.
    DrawnDesign::of(box->window())->setGround(box, colour);
}

void applyFormSpec(QWidget *window, QWidget *area, const FormSpec &form, const char *context)
{
    // Controls get palettes of their own; the style must draw them shared.
    useSharedPaletteStyle();
    window->setObjectName(QString::fromLatin1(form.name));
    window->setWindowTitle(QCoreApplication::translate(context, form.caption));
    // A screen reader says the caption without the blanks that pad it in the title bar.
    window->setAccessibleName(window->windowTitle().simplified());
    // The window's colours, font and its area's size, in the looks windows are drawn with.
    new DrawnDesign(window, area, form, toFont(form.font, window->font()));
    // The area paints its Window colour, inherited from the window that DrawnDesign painted.
    area->setAutoFillBackground(true);
}

void buildControls(QWidget *area, std::span<const ControlSpec> design, Controls &controls, const char *context)
{
    // Set by applyFormSpec on this window; every control below is added to it.
    DrawnDesign *record = DrawnDesign::of(area->window());
    for (const ControlSpec &entry : design) {
        QWidget *control = makeControl(entry, context);
        control->setObjectName(QString::fromLatin1(entry.name));
        // A container must already be in controls, from this design or an earlier one; Controls
        // aborts on an unknown name.
        QWidget *container = entry.parent ? controls.widget(QString::fromLatin1(entry.parent)) : area;
        // Parented before add, which counts a control as covered only when its parent is the area
        // and takes its font from the container.
        control->setParent(container);
        // Placed, with its font, at the window's text size; a caption too long for its label is fitted.
        record->add(control, entry, toFont(entry.font, record->designFontOf(container)));
        if (entry.tag)
            control->setProperty("Tag", QString::fromLatin1(entry.tag));
        control->setEnabled(!(entry.flags & Disabled));
        if (entry.flags & NoFocus)
            control->setFocusPolicy(Qt::NoFocus);
        // Reparenting hides a widget, so visibility is set explicitly and last.
        control->setVisible(!(entry.flags & Hidden));
        controls.add(control);
    }
    // Once all controls are placed, the area grows to the bounding box of every shown one.
    record->coverShownControls();
}

} // namespace k04d
