#pragma once
// One picture in several resolutions, declared by the view that shows it; the view asks for
// the version that suits the width it is laid out for.

#include "app/EmbeddedPicture.h"

struct MultiBitmapSourceZd {
    // Widths above this get the high-density picture. The edit-tool icon variants switch at
    // a different width (1800, see ResourceClass); the two rules stand side by side.
    static constexpr double kHighDensityWidth = 1500;

    EmbeddedPicture source1024; // standard screens
    EmbeddedPicture source2048; // high-density screens
    EmbeddedPicture source1280; // screens 1280 wide; kept for the help overlay, never chosen here

    // source2048 when width is greater than 1500, otherwise source1024; the height is not used.
    const EmbeddedPicture& getSource(double width, double height = 0) const;
};
