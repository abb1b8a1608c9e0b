#pragma once
// The five output sizes that every imported photo is fitted into, and the size a
// first launch chooses for its device.

#include <array>

#include <QString>

struct OutputSize {
    const char* name; // "5MP" ... "1MP"
    int width;
    int height;
};

// Largest first; the index of a size is its row in the settings panel's list.
const std::array<OutputSize, 5>& outputSizes();

// The index of `name` in outputSizes(), or -1 when it names none of them.
int outputSizeIndex(const QString& name);

// The size a first launch stores: "2MP" without a camera, else chosen by the
// application's width.
QString defaultOutputSize(bool hasCamera, int appWidth);
