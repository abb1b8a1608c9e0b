/*
 * Picks a picture by layout width; exactly 1500 still gives source1024.
 */
#include "app/MultiBitmapSourceZd.h"

const EmbeddedPicture& MultiBitmapSourceZd::getSource(double width, double /*height*/) const
{
    return width > kHighDensityWidth ? source2048 : source1024;
}
