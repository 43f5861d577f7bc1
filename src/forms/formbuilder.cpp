#include "forms/formbuilder.h"

#include "forms/buttonkeys.h"
#include "forms/units.h"
#include "platform/anibutton.h"
#include "platform/imagebox.h"
#include "platform/panel3d.h"
#include "platform/screen.h"
#include "platform/sharedpalettestyle.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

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

// A caption that would wrap beyond its label's height gets a slightly smaller
// font rather than lose its last line. Measured the way the label lays it out,
// once per caption, font and size: windows are rebuilt at every opening.
double fittedPointSize(const QString &text, QFont font, QSize area)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPlainText(text);
    document.setTextWidth(area.width());
    for (double size = font.pointSizeF(); size > 6.0; size -= 0.25) {
        font.setPointSizeF(size);
        document.setDefaultFont(font);
        if (document.size().height() <= area.height())
            break;
    }
    return font.pointSizeF();
}

void fitCaption(QLabel *label)
{
    if (label->text().isEmpty())
        return;
    QFont font = label->font();
    const QSize area = label->contentsRect().size();
    static QHash<QString, double> fitted;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(font.key(), QString::number(area.width()),
                                                          QString::number(area.height()), label->text());
    auto found = fitted.constFind(key);
    if (found == fitted.constEnd()) {
        if (fitted.size() > 2048) // the designs have a few hundred captions
            fitted.clear();
        found = fitted.insert(key, fittedPointSize(label->text(), font, area));
    }
    if (*found != font.pointSizeF())
        font.setPointSizeF(*found);
    label->setFont(font);
}

// Nothing the learner sees may be cut by the window's edge: the design size
// grows to the bounding box of the controls shown.
void coverShownControls(QWidget *area)
{
    QRect shown;
    for (QWidget *control : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            shown |= control->geometry();
    const QSize needed = area->minimumSize().expandedTo(QSize(shown.right() + 1, shown.bottom() + 1));
    if (needed != area->minimumSize())
        area->setFixedSize(needed);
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
    window->setFont(toFont(form.font, window->font()));
    QPalette palette = window->palette();
    palette.setColor(QPalette::All, QPalette::Window, toColour(form.back, palette));
    palette.setColor(QPalette::All, QPalette::WindowText, toColour(form.fore, palette));
    window->setPalette(palette);
    area->setFixedSize(twipsToPixels(form.width), twipsToPixels(form.height));
    area->setAutoFillBackground(true);
}

void buildControls(QWidget *area, std::span<const ControlSpec> design, Controls &controls, const char *context)
{
    for (const ControlSpec &entry : design) {
        QWidget *control = makeControl(entry, context);
        control->setObjectName(QString::fromLatin1(entry.name));
        QWidget *container = entry.parent ? controls.widget(QString::fromLatin1(entry.parent)) : area;
        control->setParent(container);
        control->setFont(toFont(entry.font, container->font()));
        control->setGeometry(twipsToRect(entry.left, entry.top, entry.width, entry.height));
        if (entry.kind == Kind::Label)
            fitCaption(static_cast<QLabel *>(control));
        if (entry.tag)
            control->setProperty("Tag", QString::fromLatin1(entry.tag));
        control->setEnabled(!(entry.flags & Disabled));
        if (entry.flags & NoFocus)
            control->setFocusPolicy(Qt::NoFocus);
        control->setVisible(!(entry.flags & Hidden));
        controls.add(control);
    }
    coverShownControls(area);
}

} // namespace k04d
