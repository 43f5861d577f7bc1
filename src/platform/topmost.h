#pragma once
#include <cstdint>

class QWidget;

namespace k04d {

// Stand-in for the window manager's z-order call: only the topmost switch is
// supported, position and size never change.
enum class InsertAfter { HWND_TOPMOST, HWND_NOTOPMOST };
using InsertAfter::HWND_TOPMOST;
using InsertAfter::HWND_NOTOPMOST;
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;

// Returns nonzero on success, 0 when there is no window to change.
std::int16_t SetWindowPos(QWidget *window, InsertAfter insertAfter, int x, int y, int cx, int cy,
                          unsigned flags);

bool isTopmost(const QWidget *window);

} // namespace k04d
