/*
 * Keeps the program's colours in three file-level values: the learner's choice, the desktop's last
 * wish and the scheme the palette is in. startColours fills the first two from the kept settings
 * before the application exists, and only records the scheme. applyColoursToApplication then
 * paints it, and each later change goes through applyScheme, which repaints the open windows only
 * when the scheme differs from the one already applied.
 */
#include "shell/colours.h"

#include "forms/drawndesign.h"
#include "forms/schemecolours.h"
#include "platform/sharedpalettestyle.h"
#include "store/preferences.h"

#include <QApplication>
#include <QWidget>

namespace k04d {

namespace {

ColoursChoice g_choice = ColoursChoice::FollowDesktop;
ColourScheme g_desktop = ColourScheme::Light;
// The scheme the application's palette is in; Light until one is applied.
ColourScheme g_applied = ColourScheme::Light;

const char *choiceName(ColoursChoice choice)
{
    switch (choice) {
    case ColoursChoice::FollowDesktop: return "desktop";
    case ColoursChoice::Light: return "light";
    case ColoursChoice::Dark: return "dark";
    case ColoursChoice::HighContrast: return "high-contrast";
    }
    return "desktop";
}

ColoursChoice choiceOf(ColourScheme scheme)
{
    switch (scheme) {
    case ColourScheme::Light: return ColoursChoice::Light;
    case ColourScheme::Dark: return ColoursChoice::Dark;
    case ColourScheme::HighContrast: return ColoursChoice::HighContrast;
    }
    return ColoursChoice::Light;
}

ColourScheme chosenScheme()
{
    switch (g_choice) {
    case ColoursChoice::FollowDesktop: return g_desktop;
    case ColoursChoice::Light: return ColourScheme::Light;
    case ColoursChoice::Dark: return ColourScheme::Dark;
    case ColoursChoice::HighContrast: return ColourScheme::HighContrast;
    }
    return ColourScheme::Light;
}

// The application's palette and frames in the scheme, and every open window's
// colours again.
void applyScheme(ColourScheme scheme)
{
    setColourScheme(scheme);
    // The shared scheme is set even when the palette already matches; calling again with the same
    // scheme repaints nothing.
    if (scheme == g_applied)
        return;
    g_applied = scheme;
    QApplication::setPalette(schemePalette(scheme));
    setStrongFrames(schemeFrames(scheme));
    // Qt tells the open windows of a new palette only from within its event loop.
    QEvent change(QEvent::ApplicationPaletteChange);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QCoreApplication::sendEvent(window, &change);
        if (DrawnDesign *design = DrawnDesign::of(window))
            design->recolour();
        window->update(); // the frames drawn over the style's
    }
}

} // namespace

ColoursChoice coloursChoice()
{
    return g_choice;
}

ColourScheme desktopScheme()
{
    return g_desktop;
}

QString schemeName(ColourScheme scheme)
{
    return QString::fromLatin1(choiceName(choiceOf(scheme)));
}

std::optional<ColourScheme> schemeNamed(const QString &name)
{
    // Only these three names match: a kept "desktop" gives nullopt here, and startColours then
    // follows the desktop.
    for (ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark, ColourScheme::HighContrast})
        if (name == schemeName(scheme))
            return scheme;
    return std::nullopt;
}

void startColours(std::optional<ColourScheme> forThisStart)
{
    // A missing or unknown kept name falls back to Light.
    g_desktop = schemeNamed(store::keptDesktopColours()).value_or(ColourScheme::Light);
    const std::optional<ColourScheme> kept = schemeNamed(store::keptColours());
    // --colours changes g_choice without keeping it, so the next start reads the kept choice
    // again.
    if (forThisStart)
        g_choice = choiceOf(*forThisStart);
    else
        g_choice = kept ? choiceOf(*kept) : ColoursChoice::FollowDesktop;
    // Only recorded here: the palette waits for applyColoursToApplication, as there is no
    // application yet.
    setColourScheme(chosenScheme());
}

void applyColoursToApplication()
{
    // Nothing at all in Light: the first window comes as quickly as before.
    if (colourScheme() != ColourScheme::Light)
        applyScheme(colourScheme());
}

void setColoursChoice(ColoursChoice choice)
{
    g_choice = choice;
    applyScheme(chosenScheme());
}

void chooseColours(ColoursChoice choice)
{
    setColoursChoice(choice);
    store::keepColours(QString::fromLatin1(choiceName(choice)));
}

void setDesktopScheme(ColourScheme scheme)
{
    // Written only when the wish changed or the kept text differs from it, e.g. when no name was
    // kept before.
    if (scheme != g_desktop || store::keptDesktopColours() != schemeName(scheme))
        store::keepDesktopColours(schemeName(scheme));
    g_desktop = scheme;
    if (g_choice == ColoursChoice::FollowDesktop)
        applyScheme(scheme);
}

} // namespace k04d
