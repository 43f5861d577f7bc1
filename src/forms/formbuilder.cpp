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

// The text of a disabled box: grey, so that pieces and closed gaps differ from
// the boxes a learner types into, yet dark enough to read on every ground they
// stand on (white, the yellow and the light orange of closed gaps: 4.6:1 or more).
const QColor kDisabledBoxText(0x55, 0x55, 0x55);

enum ColourGroups { AllGroups, ActiveAndInactive };

// Every colour group by default, so that a disabled control keeps its designed
// ground; a text colour can leave the Disabled group to the system grey.
void setColour(QWidget *control, QPalette::ColorRole role, Colour colour, ColourGroups groups = AllGroups)
{
    if (colour == kDefault)
        return;
    QPalette palette = control->palette();
    const QColor value = toColour(colour, palette);
    if (groups == AllGroups) {
        palette.setColor(QPalette::All, role, value);
    } else {
        palette.setColor(QPalette::Active, role, value);
        palette.setColor(QPalette::Inactive, role, value);
    }
    control->setPalette(palette);
}

Qt::Alignment horizontalAlignment(unsigned flags)
{
    if (flags & Centred)
        return Qt::AlignHCenter;
    if (flags & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget *makeButton(const ControlSpec &entry, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setAutoDefault(false);
    useButtonKeys(button);
    setColour(button, QPalette::Button, entry.back);
    setColour(button, QPalette::ButtonText, entry.fore);
    return button;
}

QWidget *makeLabel(const ControlSpec &entry, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | horizontalAlignment(entry.flags));
    if (entry.flags & Border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    if (entry.back != kDefault || (entry.flags & Opaque)) {
        label->setAutoFillBackground(true);
        setColour(label, QPalette::Window, entry.back);
    }
    setColour(label, QPalette::WindowText, entry.fore);
    return label;
}

QWidget *makeEdit(const ControlSpec &entry)
{
    auto *edit = new QLineEdit(QString::fromUtf8(entry.caption));
    edit->setFrame(!(entry.flags & Flat));
    edit->setAlignment(Qt::AlignVCenter | horizontalAlignment(entry.flags));
    edit->setReadOnly(entry.flags & Locked);
    edit->setCursorPosition(0);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledBoxText);
    edit->setPalette(palette);
    setColour(edit, QPalette::Base, entry.back);
    setColour(edit, QPalette::Text, entry.fore, ActiveAndInactive);
    return edit;
}

QWidget *makeLogBox(const ControlSpec &entry)
{
    auto *box = new QPlainTextEdit(QString::fromUtf8(entry.caption));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setReadOnly(entry.flags & Locked);
    box->setTabChangesFocus(true);
    setColour(box, QPalette::Base, entry.back);
    setColour(box, QPalette::Text, entry.fore);
    return box;
}

QWidget *makePanel(const ControlSpec &entry, const QString &caption)
{
    auto *panel = new Panel3D;
    panel->setCaption(caption);
    setColour(panel, QPalette::Window, entry.back);
    setColour(panel, QPalette::WindowText, entry.fore);
    return panel;
}

QWidget *makePictureBox(const ControlSpec &entry)
{
    auto *box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAutoFillBackground(true);
    setColour(box, QPalette::Window, entry.back);
    setColour(box, QPalette::WindowText, entry.fore);
    return box;
}

QWidget *makeControl(const ControlSpec &entry, const char *context)
{
    const auto translated = [&] { return QCoreApplication::translate(context, entry.caption); };
    switch (entry.kind) {
    case Kind::Button: return makeButton(entry, translated());
    case Kind::Label: return makeLabel(entry, translated());
    case Kind::Edit: return makeEdit(entry);
    case Kind::LogBox: return makeLogBox(entry);
    case Kind::Panel3D: return makePanel(entry, translated());
    case Kind::AniButton: {
        auto *button = new AniButton;
        useButtonKeys(button);
        return button;
    }
    case Kind::Image: return new ImageBox;
    case Kind::PictureBox: return makePictureBox(entry);
    }
    return new QWidget;
}

} // namespace

void setBoxColour(QWidget *box, Colour colour)
{
    setColour(box, QPalette::Base, colour);
}

void applyFormSpec(QWidget *window, QWidget *area, const FormSpec &form, const char *context)
{
    // Controls get palettes of their own; the style must draw them shared.
    useSharedPaletteStyle();
    window->setObjectName(QString::fromLatin1(form.name));
    window->setWindowTitle(QCoreApplication::translate(context, form.caption));
    // A screen reader says the caption without the blanks that pad it in the title bar.
    window->setAccessibleName(window->windowTitle().simplified());
    QPalette palette = window->palette();
    palette.setColor(QPalette::All, QPalette::Window, toColour(form.back, palette));
    palette.setColor(QPalette::All, QPalette::WindowText, toColour(form.fore, palette));
    window->setPalette(palette);
    // The window's font and its area's size, at the text size windows are drawn at.
    new DrawnDesign(window, area, QSize(form.width, form.height), toFont(form.font, window->font()));
    area->setAutoFillBackground(true);
}

void buildControls(QWidget *area, std::span<const ControlSpec> design, Controls &controls, const char *context)
{
    DrawnDesign *record = DrawnDesign::of(area->window());
    for (const ControlSpec &entry : design) {
        QWidget *control = makeControl(entry, context);
        control->setObjectName(QString::fromLatin1(entry.name));
        QWidget *container = entry.parent ? controls.widget(QString::fromLatin1(entry.parent)) : area;
        control->setParent(container);
        // Placed, with its font, at the window's text size; a caption too long for its label is fitted.
        record->add(control, entry, toFont(entry.font, record->designFontOf(container)));
        if (entry.tag)
            control->setProperty("Tag", QString::fromLatin1(entry.tag));
        control->setEnabled(!(entry.flags & Disabled));
        if (entry.flags & NoFocus)
            control->setFocusPolicy(Qt::NoFocus);
        control->setVisible(!(entry.flags & Hidden));
        controls.add(control);
    }
    record->coverShownControls();
}

} // namespace k04d
