/*
 * Turns a design line's colours into a palette for one control or for the window, using the ground
 * and ink the scheme in use gives them. paintControl starts from an empty QPalette, fills only the
 * roles the control's kind draws with, and sets it on the control. It is called again after a
 * change of scheme, so it always rebuilds the palette rather than editing the old one.
 */
#include "forms/designcolours.h"

#include "forms/schemecolours.h"

#include <QPalette>
#include <QWidget>

namespace k04d {

namespace {

enum ColourGroups { AllGroups, ActiveAndInactive };

// Every colour group by default, so that a disabled control keeps its designed
// ground; a text colour can leave the Disabled group to the greyed text.
void set(QPalette &palette, QPalette::ColorRole role, const QColor &colour, ColourGroups groups = AllGroups)
{
    // An invalid colour, as groundColour and inkColour give for kDefault, leaves the role
    // unresolved, so the control inherits it from its window.
    if (!colour.isValid())
        return;
    if (groups == AllGroups) {
        palette.setColor(QPalette::All, role, colour);
    } else {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
}

} // namespace

void paintControl(QWidget *control, Kind kind, Colour back, Colour fore, unsigned flags)
{
    QPalette palette;
    const QColor ground = groundColour(back);
    const QColor ink = inkColour(fore, back);
    switch (kind) {
    case Kind::Button:
        set(palette, QPalette::Button, ground);
        set(palette, QPalette::ButtonText, ink);
        break;
    case Kind::Label:
        // Labels are transparent unless the design gives them a ground.
        if (back != kDefault || (flags & Opaque)) {
            control->setAutoFillBackground(true);
            set(palette, QPalette::Window, ground);
        }
        set(palette, QPalette::WindowText, ink);
        break;
    case Kind::Edit:
        // The greyed ink is set on the Disabled group first; Text is then set only for Active and
        // Inactive, so a read-only piece or closed gap keeps this grey.
        palette.setColor(QPalette::Disabled, QPalette::Text, greyedInkColour(back));
        set(palette, QPalette::Base, ground);
        set(palette, QPalette::Text, ink, ActiveAndInactive);
        break;
    case Kind::LogBox:
        set(palette, QPalette::Base, ground);
        set(palette, QPalette::Text, ink);
        break;
    case Kind::Panel3D:
    case Kind::PictureBox:
        set(palette, QPalette::Window, ground);
        set(palette, QPalette::WindowText, ink);
        break;
    case Kind::AniButton:
    case Kind::Image:
        break;
    }
    // An empty palette is still set on a control that had one before, so roles filled under the
    // previous scheme are dropped rather than kept.
    if (palette.resolveMask() != 0 || control->testAttribute(Qt::WA_SetPalette))
        control->setPalette(palette);
}

void paintWindow(QWidget *window, Colour back, Colour fore)
{
    QPalette palette;
    set(palette, QPalette::Window, groundColour(back));
    set(palette, QPalette::WindowText, inkColour(fore, back));
    window->setPalette(palette);
}

} // namespace k04d
