#pragma once
// The arithmetic of the canvas's swipe slider, free of any view so that every
// rounding and snapping case can be checked on its own.

namespace slide {

// Nearest whole number, halves toward plus infinity (-2.5 gives -2, 2.5 gives 3).
double roundHalfUp(double v);

// Snaps `value` to the grid of `interval` (> 0) laid from `minimum`, within the range.
// A fractional interval is scaled to whole numbers first, so 0.01 steps do not drift.
double snapToInterval(double value, double minimum, double maximum, double interval);

// One step of a swipe: the value moves by the range times the finger's travel from
// `startX` to `x` over `areaWidth`, is held to the range and is then rounded
// (`snapInterval` 0) or snapped.
double stepValue(double value, double startX, double x, double areaWidth, double minimum, double maximum,
                 double snapInterval);

// The knob position: -100 to 100 on a centred slider (minimum below 0), 0 to 100 on a
// one-sided one. The minimum is not subtracted, so the knob stands at the value itself on
// 0..100 and -100..100. A range of width 0 (the colour picker) gives 0.
double knobCoordinate(double value, double minimum, double maximum);

} // namespace slide
