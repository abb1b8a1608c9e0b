#pragma once
// The ways an upper picture is combined with what lies under it.

namespace gfx {

// Per channel, with l the lower level and u the upper level (0..255):
//   Normal u; Multiply l*u/255; Screen l+u-l*u/255;
//   Overlay  l<=127 ? 2lu/255 : 255-2(255-l)(255-u)/255 (keyed on the lower level);
//   HardLight the same keyed on the upper level; Lighten max; Darken min;
//   Add min(255, l+u); Subtract max(0, l-u); Difference |l-u|.
// Layer: a group is flattened into one transparent picture first, then composited as Normal.
// Erase: the lower alpha is multiplied by (1 - upper coverage); the lower colour is kept.
// The mode's value B is then mixed in by coverage; see blendRow() in gfx/Blend.h.
enum class BlendMode {
    Normal,
    Multiply,
    Screen,
    Overlay,
    HardLight,
    Lighten,
    Darken,
    Add,
    Subtract,
    Difference,
    Layer,
    Erase,
};

} // namespace gfx
