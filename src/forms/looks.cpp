/*
 * Holds the text size and colour scheme as process-wide values; setting them only stores, so drawn
 * windows change when redrawn.
 */
#include "forms/looks.h"

namespace k04d {

namespace {
double g_designScale = 1.0;
ColourScheme g_colourScheme = ColourScheme::Light;
} // namespace

double designScale()
{
    return g_designScale;
}

void setDesignScale(double scale)
{
    g_designScale = scale;
}

ColourScheme colourScheme()
{
    return g_colourScheme;
}

void setColourScheme(ColourScheme scheme)
{
    g_colourScheme = scheme;
}

} // namespace k04d
