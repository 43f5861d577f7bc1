#pragma once
#include "forms/controls.h"
#include "forms/controlspec.h"
#include "frame/framelayout.h"

#include <vector>

namespace k04d {

// The frame's controls of one window, as design lines: those above the
// exercise's own controls (top row, go-to block, labels) and those below
// (Next, Char, Assist, Plus, hint line). The frame's captions are in the
// "ExerciseWindow" translation context, the heading in the window's own.
std::vector<ControlSpec> frameDesignTop(const FrameLayout &layout);
std::vector<ControlSpec> frameDesignHeading(const FrameLayout &layout); // built right after the top
std::vector<ControlSpec> frameDesignBottom(const FrameLayout &layout);

// What the frame's buttons do, for screen readers; their captions are their names.
void describeFrameControls(const Controls &controls, const FrameLayout &layout);
// The go-to buttons' descriptions; while a run is in progress they say that it is left.
void describeGoToButtons(const Controls &controls, const FrameLayout &layout, bool running);
// The hint line as it is heard: each letter with the key that gives it, in words.
QString spokenHintLine();

} // namespace k04d
