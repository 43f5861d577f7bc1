#pragma once

namespace k04d {

// 1440 twips are one logical inch; Qt's logical pixel is 1/96 inch.
constexpr double kTwipsPerPixel = 15.0;

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// The primary screen's size in twips.
double screenWidthTwips();
double screenHeightTwips();

} // namespace k04d
