#include "forms/drawndesign.h"

#include "forms/designcolours.h"
#include "forms/looks.h"
#include "forms/units.h"
#include "platform/frameextents.h"
#include "platform/screen.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <cmath>

namespace k04d {

namespace {

const char kRecordName[] = "k04d_drawnDesign";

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
        if (fitted.size() > 2048) // the designs have a few hundred captions, at five sizes
            fitted.clear();
        found = fitted.insert(key, fittedPointSize(label->text(), font, area));
    }
    if (*found != font.pointSizeF()) {
        font.setPointSizeF(*found);
        label->setFont(font);
    }
}

QSize scaledTwips(QSize twips, double scale)
{
    return {twipsToPixels(twips.width() * scale), twipsToPixels(twips.height() * scale)};
}

} // namespace

DrawnDesign::DrawnDesign(QWidget *window, QWidget *area, const FormSpec &form, const QFont &windowFont)
    : QObject(window)
    , m_window(window)
    , m_area(area)
    , m_formTwips(form.width, form.height)
    , m_windowFont(windowFont)
    , m_back(form.back)
    , m_fore(form.fore)
    , m_scale(designScale())
{
    setObjectName(QLatin1String(kRecordName));
    paintWindow(window, m_back, m_fore);
    window->setFont(scaledFont(windowFont, m_scale));
    area->setFixedSize(scaledTwips(m_formTwips, m_scale));
}

DrawnDesign *DrawnDesign::of(const QWidget *window)
{
    return window ? window->findChild<DrawnDesign *>(QLatin1String(kRecordName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void DrawnDesign::add(QWidget *control, const ControlSpec &entry, const QFont &designFont)
{
    // Drawn frames (panels, bordered labels) thicken with the design; the style's own do not.
    auto *frame = qobject_cast<QFrame *>(control);
    const bool drawnFrame = frame && (frame->frameShape() == QFrame::Panel || frame->frameShape() == QFrame::Box);
    m_controls.push_back({control, QRect(entry.left, entry.top, entry.width, entry.height), designFont,
                          drawnFrame ? frame->lineWidth() : 0,
                          entry.kind == Kind::Label && entry.caption && *entry.caption,
                          !(entry.flags & Hidden) && control->parentWidget() == m_area,
                          entry.kind, entry.back, entry.fore, entry.flags});
    paintControl(control, entry.kind, entry.back, entry.fore, entry.flags);
    place(m_controls.back());
}

void DrawnDesign::recolour()
{
    paintWindow(m_window, m_back, m_fore);
    for (const Control &control : m_controls)
        if (control.widget)
            paintControl(control.widget, control.kind, control.back, control.fore, control.flags);
}

void DrawnDesign::setGround(QWidget *widget, Colour back)
{
    for (Control &control : m_controls)
        if (control.widget == widget) {
            control.back = back;
            paintControl(widget, control.kind, back, control.fore, control.flags);
        }
}

QFont DrawnDesign::designFontOf(const QWidget *container) const
{
    for (const Control &control : m_controls)
        if (control.widget == container)
            return control.font;
    return m_windowFont;
}

void DrawnDesign::place(const Control &control) const
{
    QWidget *widget = control.widget;
    if (!widget)
        return;
    widget->setFont(scaledFont(control.font, m_scale));
    const QRect &t = control.twips;
    widget->setGeometry(twipsToRect(t.x(), t.y(), t.width(), t.height(), m_scale));
    if (control.lineWidth > 0)
        static_cast<QFrame *>(widget)->setLineWidth(std::max(1, static_cast<int>(std::lround(control.lineWidth * m_scale))));
    // Fitted to what the label shows now, which may have changed since it was built.
    if (control.fitCaption)
        fitCaption(static_cast<QLabel *>(widget));
}

QSize DrawnDesign::areaSizeAt(double scale) const
{
    // Nothing the learner sees may be cut by the window's edge: the design size
    // grows to the bounding box of the controls shown.
    QSize size = scaledTwips(m_formTwips, scale);
    for (const Control &control : m_controls) {
        if (!control.covered)
            continue;
        const QRect &t = control.twips;
        const QRect place = twipsToRect(t.x(), t.y(), t.width(), t.height(), scale);
        size = size.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    return size;
}

void DrawnDesign::coverShownControls()
{
    if (!hasFixedSize())
        return;
    const QSize needed = areaSizeAt(m_scale);
    if (needed != m_area->size() || needed != m_area->minimumSize())
        m_area->setFixedSize(needed);
}

bool DrawnDesign::hasFixedSize() const
{
    return m_area->minimumSize() == m_area->maximumSize();
}

void DrawnDesign::apply(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_window->setFont(scaledFont(m_windowFont, scale));
    for (const Control &control : m_controls)
        place(control);
    coverShownControls();
    // A main window takes the size of its area and its menu bar at once.
    if (QLayout *layout = m_window->layout())
        layout->activate();
}

QSize DrawnDesign::outerSizeAt(double scale) const
{
    const QSize area = areaSizeAt(scale);
    // The menu bar's height follows its font, roughly in proportion.
    const QSize chrome = m_window->size() - m_area->size();
    const QSize grownChrome(static_cast<int>(std::ceil(chrome.width() * scale / m_scale)),
                            static_cast<int>(std::ceil(chrome.height() * scale / m_scale)));
    const QMargins frame = frameMarginsOf(m_window);
    return area + grownChrome + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

} // namespace k04d
