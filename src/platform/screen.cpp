/*
 * Converts between twips and logical pixels at 15 twips per pixel, rounding to the nearest pixel,
 * and measures the primary screen.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace k04d {

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

static QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, 640 × 480 is assumed, which is 9600 × 7200 twips.
    return screen ? screen->geometry().size() : QSize(640, 480);
}

double screenWidthTwips()
{
    return pixelsToTwips(screenSize().width());
}

double screenHeightTwips()
{
    return pixelsToTwips(screenSize().height());
}

} // namespace k04d
