#pragma once
#include <QPointF>
#include <QString>
#include <cstdint>

class QWidget;

// The values every window shares, and the procedures that centre a window and
// load the message texts. A value nothing has assigned yet is empty: 0 or "".
namespace k04d::Common {

inline std::int16_t OnTopResult = 0;
inline QString MsgWrong;
inline QString Title;
inline QString MsgAccomplished;
inline QString MsgCapitals;
inline QString MsgFullStop;
inline QString MsgSolutionIs;
inline QString NewLine;
inline int PictureItem = 0;
inline int PictureCount = 0;
inline int AboutSeen = 0;

// Centres the window's outer frame on the screen: single-precision arithmetic
// in twips, no rounding. A window drawn larger than the screen is first drawn at
// a text size that fits (textsize.h), and the frame is kept within the screen's
// work area, so that its title bar and menu bar can be reached.
void CenterForm(QWidget &form);

// The position CenterForm computes, in twips.
QPointF centredPosition(float screenWidth, float screenHeight, float formWidth, float formHeight);

// Loads the six message texts and the base title.
void InitMessages();

// Empties every shared value, as at program start.
void resetSharedValues();

} // namespace k04d::Common
