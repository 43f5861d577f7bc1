#include "forms/looks.h"

namespace k04d {

namespace {
double g_designScale = 1.0;
} // namespace

double designScale()
{
    return g_designScale;
}

void setDesignScale(double scale)
{
    g_designScale = scale;
}

} // namespace k04d
