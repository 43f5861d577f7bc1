#include "forms/schemecolours.h"

#include "forms/units.h"

#include <QApplication>

namespace k04d {

namespace {

// A ground of the designs and its counterparts; an ink of 0 leaves the text
// to the scheme's usual counterpart of the designed one.
struct GroundCounterpart {
    Colour design;
    QRgb darkGround, darkInk;
    QRgb contrastGround, contrastInk;
};

// clang-format off
constexpr GroundCounterpart kGrounds[] = {
    {0x00C0C0C0, 0x3a3a3a, 0,        0x000000, 0},        // the 3-D grey: splash, main menu, panels
    {0x00E0E0E0, 0x2b2b2b, 0,        0x000000, 0},        // the light grey of 3, 4, 5 and the background
    {0x00BBCCDD, 0x3a3226, 0,        0x000000, 0},        // the beige of 1a and 1b
    {0x00DDEEEE, 0x30332a, 0,        0x000000, 0},        // the pale green of 2a, 2b, 2c
    {0x00FFFFFF, 0x1e1e1e, 0,        0x000000, 0},        // white boxes, the key line
    {0x00BBFFFF, 0x5a5200, 0,        0x000000, 0xffff00}, // the yellow question and answer boxes
    {0x00EEFFFF, 0x3b3922, 0,        0x000000, 0},        // the pale yellow of the Plus invitation
    {0x00DDEEFF, 0x3e3229, 0,        0x000000, 0},        // the pale peach of the Plus invitation
    {0x006698CC, 0x6b4423, 0,        0x000000, 0xffb347}, // the brown -ba/-be boxes
    {0x006699CC, 0x6b4423, 0,        0x000000, 0xffb347}, // the brown -ra/-re boxes
    {0x00FFFFC0, 0x1d3a3c, 0,        0x000000, 0},        // the frame of exercise 3's scenes
    {0x0000FF00, 0x17621f, 0,        0x000000, 0x00ff00}, // the green box of the person
    {0x00C0FFFF, 0x3d3800, 0,        0x000000, 0xffff00}, // an open accusative gap
    {0x0000FFFF, 0x6e6100, 0xf5f5f5, 0x3d3a00, 0xffff00}, // a closed accusative gap
    {0x0088BBEE, 0x4a3318, 0,        0x000000, 0xffb347}, // an open place-suffix gap
    {0x0080C0FF, 0x7a4a00, 0xf5f5f5, 0x3d2600, 0xffb347}, // a closed place-suffix gap
    {0x00C0E0FF, 0x4d3b2b, 0,        0x000000, 0},        // the peach go-to button of 1b
};

struct InkCounterpart {
    Colour design;
    QRgb dark, contrast;
};

constexpr InkCounterpart kInks[] = {
    {0x00000000, 0xececec, 0xffffff},
    {0x00FFFFFF, 0xffffff, 0xffffff},
    {0x00808080, 0xb4b4b4, 0xffffff}, // the key line
    {0x00C0E0FF, 0xf3d9bf, 0xffffff}, // exercise 5's window
};
// clang-format on

const GroundCounterpart *groundCounterpart(Colour design)
{
    for (const GroundCounterpart &counterpart : kGrounds)
        if (counterpart.design == design)
            return &counterpart;
    return nullptr;
}

bool isSystemColour(Colour colour)
{
    return colour == kWindowBackground || colour == kWindowText;
}

// The ink a scheme gives any text on that ground, or 0.
QRgb groundInk(Colour ground)
{
    const GroundCounterpart *counterpart = groundCounterpart(ground);
    if (!counterpart)
        return 0;
    return colourScheme() == ColourScheme::Dark ? counterpart->darkInk : counterpart->contrastInk;
}

} // namespace

QColor groundColour(Colour design)
{
    if (design == kDefault)
        return QColor();
    const ColourScheme scheme = colourScheme();
    if (scheme == ColourScheme::Light || isSystemColour(design))
        return toColour(design, QApplication::palette());
    if (const GroundCounterpart *counterpart = groundCounterpart(design))
        return QColor(scheme == ColourScheme::Dark ? counterpart->darkGround : counterpart->contrastGround);
    return QApplication::palette().color(QPalette::Window);
}

QColor inkColour(Colour ink, Colour ground)
{
    const ColourScheme scheme = colourScheme();
    if (scheme == ColourScheme::Light)
        return ink == kDefault ? QColor() : toColour(ink, QApplication::palette());
    if (const QRgb onGround = groundInk(ground))
        return QColor(onGround);
    if (ink == kDefault)
        return QColor();
    if (isSystemColour(ink))
        return toColour(ink, QApplication::palette());
    for (const InkCounterpart &counterpart : kInks)
        if (counterpart.design == ink)
            return QColor(scheme == ColourScheme::Dark ? counterpart.dark : counterpart.contrast);
    return QApplication::palette().color(QPalette::Text);
}

QColor greyedInkColour(Colour ground)
{
    switch (colourScheme()) {
    case ColourScheme::Light:
        // Grey, so that pieces and closed gaps differ from the boxes a learner
        // types into, yet dark enough to read on every ground they stand on
        // (white, the yellow and the light orange of closed gaps: 4.6:1 or more).
        return QColor(0x55, 0x55, 0x55);
    case ColourScheme::Dark:
        return QColor(groundInk(ground) ? groundInk(ground) : 0xc8c8c8);
    case ColourScheme::HighContrast:
        return QColor(groundInk(ground) ? groundInk(ground) : 0xffffff);
    }
    return QColor();
}

QPalette schemePalette(ColourScheme scheme)
{
    if (scheme == ColourScheme::Light)
        return QPalette();
    const bool dark = scheme == ColourScheme::Dark;
    const auto all = [](QPalette &palette, QPalette::ColorRole role, QRgb colour) {
        palette.setColor(QPalette::All, role, QColor(colour));
    };
    QPalette palette;
    all(palette, QPalette::Window, dark ? 0x2b2b2b : 0x000000);
    all(palette, QPalette::WindowText, dark ? 0xececec : 0xffffff);
    all(palette, QPalette::Base, dark ? 0x1e1e1e : 0x000000);
    all(palette, QPalette::AlternateBase, dark ? 0x2a2a2a : 0x1a1a1a);
    all(palette, QPalette::Text, dark ? 0xececec : 0xffffff);
    all(palette, QPalette::Button, dark ? 0x383838 : 0x000000);
    all(palette, QPalette::ButtonText, dark ? 0xececec : 0xffffff);
    all(palette, QPalette::BrightText, 0xffffff);
    all(palette, QPalette::ToolTipBase, dark ? 0x383838 : 0x000000);
    all(palette, QPalette::ToolTipText, dark ? 0xececec : 0xffffff);
    all(palette, QPalette::PlaceholderText, dark ? 0xa0a0a0 : 0xc0c0c0);
    all(palette, QPalette::Highlight, dark ? 0x3b6ea8 : 0x1aebff);
    all(palette, QPalette::HighlightedText, dark ? 0xffffff : 0x000000);
    all(palette, QPalette::Link, dark ? 0x8cb4ff : 0xffff00);
    all(palette, QPalette::LinkVisited, dark ? 0xc8a0ff : 0xff9cff);
    // The bevels of panels and bordered boxes: 3-D in dark, strong lines in high contrast.
    all(palette, QPalette::Light, dark ? 0x8a8a8a : 0xffffff);
    all(palette, QPalette::Midlight, dark ? 0x5a5a5a : 0xffffff);
    all(palette, QPalette::Mid, dark ? 0x444444 : 0xc0c0c0);
    all(palette, QPalette::Dark, dark ? 0x161616 : 0xffffff);
    all(palette, QPalette::Shadow, dark ? 0x000000 : 0xffffff);
    // What is greyed still reads, but looks greyed.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(dark ? 0x9a9a9a : 0xc0c0c0));
    return palette;
}

StrongFrames schemeFrames(ColourScheme scheme)
{
    switch (scheme) {
    case ColourScheme::Light:
        return {};
    case ColourScheme::Dark:
        return {QColor(0x8c8c8c), QColor(0xffd24d), 1, 2};
    case ColourScheme::HighContrast:
        return {QColor(0xffffff), QColor(0x1aebff), 2, 3};
    }
    return {};
}

} // namespace k04d
