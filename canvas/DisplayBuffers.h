#pragma once
// The canvas's two display buffers and the cross-fade between them. View "One" shows
// imageOriginal, "Two" shows imageOriginal1; every switch fades the incoming buffer in
// while the outgoing one fades out, and the outgoing picture is released when its fade
// ends. Plain Gui code: it paints with QPainter but knows no widget.

#include <cstdint>

#include <QImage>

#include "gfx/Bitmap.h"

class QPainter;
class QRectF;

class DisplayBuffers {
public:
    enum class View { One, Two };
    static constexpr int kFadeMs = 250;

    struct Buffer {
        gfx::SharedBitmap bitmap;
        // The picture in the painter's premultiplied form; for an opaque picture it views
        // the bitmap's own pixels, so nothing is copied per frame.
        QImage paintImage;
        double opacity = 0;
        bool empty() const { return !bitmap; }
    };

    View view() const { return view_; }
    // 0 is imageOriginal, 1 is imageOriginal1.
    const Buffer& buffer(int index) const { return buffers_[index]; }

    // Puts the picture into the hidden buffer and switches the view, starting a fade at
    // `nowMs`. A fade still running is taken over from where it stands: the buffer that
    // was fading out receives the new picture, and the one on screen fades out from its
    // present opacity, so neither a running fade's end nor this call frees the picture shown.
    void fadeTo(gfx::Bitmap picture, std::int64_t nowMs);
    // Replaces the shown buffer's picture at once; no fade, no change of view.
    void replaceShown(gfx::Bitmap picture);
    // Moves a running fade to `nowMs`; returns true on the call that ends it.
    bool advance(std::int64_t nowMs);
    bool fading() const { return fading_; }

    // The picture of the buffer the view shows, or null; it stays this object's.
    const gfx::Bitmap* shown() const { return buffers_[shownIndex()].bitmap.get(); }
    gfx::SharedBitmap shownShared() const { return buffers_[shownIndex()].bitmap; }

    // Draws the outgoing then the incoming buffer, each centred in `area` at its opacity,
    // scaled by `scale` (display pixels to canvas pixels).
    void paint(QPainter& painter, const QRectF& area, double scale = 1) const;

private:
    int shownIndex() const { return view_ == View::One ? 0 : 1; }
    static void fill(Buffer& buffer, gfx::Bitmap picture);

    Buffer buffers_[2];
    View view_ = View::One;
    bool fading_ = false;
    std::int64_t fadeStart_ = 0;
    double outgoingFrom_ = 1;
};
