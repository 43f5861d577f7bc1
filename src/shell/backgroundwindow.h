#pragma once

class QWidget;

namespace k04d {

// The window "hatter": an empty window that stands maximised behind all others.
QWidget *createBackgroundWindow();

} // namespace k04d
