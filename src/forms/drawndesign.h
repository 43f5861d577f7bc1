#pragma once
#include "forms/controlspec.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

namespace k04d {

// What the form builder drew a window from: each control's place, font and
// colours as designed, and the window's design size, font and colours. Kept
// with the window, so that a new text size or colour scheme draws the same
// widgets again in place: the learner's texts, the run's state, what is shown,
// enabled and focused stay as they are.
class DrawnDesign : public QObject
{
    Q_OBJECT
public:
    // Made once per window by applyFormSpec, in the looks new windows are drawn with.
    DrawnDesign(QWidget *window, QWidget *area, const FormSpec &form, const QFont &windowFont);

    // The record of a window the form builder made, or nullptr.
    static DrawnDesign *of(const QWidget *window);

    // A control of the design with its font as designed; placed at the current scale.
    void add(QWidget *control, const ControlSpec &entry, const QFont &designFont);
    // The designed font of the window's area or of a control added before.
    QFont designFontOf(const QWidget *container) const;
    // The area grows to cover every control the design shows.
    void coverShownControls();

    double scale() const { return m_scale; }
    // Draws the window at `scale` times its design.
    void apply(double scale);
    // Gives the window and every control their colours in the scheme in use.
    void recolour();
    // A box's ground changes while the window is open (a gap closes); it is
    // drawn in that design colour's counterpart, now and after a change of scheme.
    void setGround(QWidget *control, Colour back);

    // The window's size with its frame if it were drawn at `scale`: the area
    // exactly, the menu bar and frame as they are now, the menu bar grown with its font.
    QSize outerSizeAt(double scale) const;
    // Its area cannot be resized (the background window's can).
    bool hasFixedSize() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect twips;
        QFont font;
        int lineWidth;    // of a framed control, as designed
        bool fitCaption;  // a label whose caption is fitted to it
        bool covered;     // the area covers it
        Kind kind;
        Colour back, fore;
        unsigned flags;
    };
    void place(const Control &control) const;
    QSize areaSizeAt(double scale) const;

    QWidget *m_window;
    QWidget *m_area;
    QSize m_formTwips;
    QFont m_windowFont;
    Colour m_back, m_fore;
    double m_scale;
    std::vector<Control> m_controls;
};

} // namespace k04d
