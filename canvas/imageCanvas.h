#pragma once
// The photo view: shows one display-size picture at a time, changing pictures with a
// cross-fade between two buffers, and carries the swipe slider through which the tool
// panels take their amounts, the colour picker of the colour tool and the rotate and
// flip buttons. It renders no effect itself: the panels hand it their previews.

#include <cmath>
#include <limits>

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "canvas/DisplayBuffers.h"
#include "gfx/Bitmap.h"
#include "platform/Scheduler.h"

class ZandrelPad;
class QPushButton;

class imageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit imageCanvas(ZandrelPad* app, QWidget* parent = nullptr);
    ~imageCanvas() override;

    // Shows a copy of the bitmap, flattened onto white and fitted into the display box when
    // it is larger than the box; the caller keeps its bitmap. The flag is ignored.
    void setterToBitmap(const gfx::Bitmap& bitmap, bool flag = false);
    // The picture of the buffer shown now, or null. It stays the canvas's: copy it at once.
    const gfx::Bitmap* getterToBitmapData() const;
    // The same picture, shared, for a reader that keeps it past the next hand-over.
    gfx::SharedBitmap sharedBitmapData() const { return buffers_.shownShared(); }

    void initializeEvents();
    void removeAllEvents();
    void sliderTypeChange(const QString& type);
    // The crop box and the straighten preview are not built yet: nothing to close.
    void closeCropTool() {}
    void straighten_dispose() {}

    // ---- slider fields; whoever sets them calls initializeEvents() or update() after
    bool isEffect = true;
    double minimumSlide = -100;
    double maximumSlide = 100;
    double valueSlide = 100;
    bool isLiveDragging = true;
    QString labelValue;
    double snapInterval = 0;
    bool isOpenedColorPicker = false;
    quint32 selectedColor = 0;
    bool colorPickerVisibility = false;
    double _startXval = std::numeric_limits<double>::quiet_NaN();
    double _currentXval = std::numeric_limits<double>::quiet_NaN();
    double sliderCoordinate = 0;
    bool _slideOpened = false;
    bool _isSliderRotation = true;
    QString _sliderType = QStringLiteral("DEFAULT");
    static constexpr quint32 _sliderGlowColor = 0x00B1D1;

    // The rotate, flip-vertical and flip-horizontal buttons; hidden until the rotate tool shows them.
    QWidget* rotationPanel = nullptr;

    // ---- what the view shows, for tests and the layout
    DisplayBuffers::View viewState() const { return buffers_.view(); }
    const DisplayBuffers& displayBuffers() const { return buffers_; }
    QSizeF wrapperSize() const { return wrapper_; }
    // The key of the track picture in use ("slideEdit", "sliderDefRet", ...); empty before the first type change.
    QString trackPicture() const { return trackKey_; }
    // The delay of a slider announcement: the display's frame rate, taken as milliseconds.
    int announceDelayMs() const;
    // The touch area: its width scales a swipe, its size a colour pick.
    QRectF touchArea() const { return QRectF(rect()); }
    // The band along the bottom that holds the track, knob and caption.
    QRectF sliderBand() const;
    // The palette picture of the colour picker.
    const gfx::Bitmap& colorPalette() const { return palette_; }

    // The touch handlers, in canvas coordinates; mouse and touch input both arrive here.
    void pressAt(QPointF p);
    void moveTo(QPointF p);
    void releaseAt(QPointF p);

signals:
    // The value changed (read valueSlide) or a colour was picked (read selectedColor).
    void changeslide();
    void rotate();
    void flipvertical();
    void fliphorizontal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void calcSlideArea(double x);
    void sliderCoordinateCalc();
    void pickColor(QPointF p);
    void announceAfter(int ms);
    void announceNextFrame();
    void onFadeFrame();
    void placeRotationPanel();
    void paintSlider(QPainter& painter) const;
    void paintPalette(QPainter& painter) const;
    double metricScale() const;
    platform::Scheduler& scheduler() const;

    ZandrelPad* app_;
    DisplayBuffers buffers_;
    QSizeF wrapper_;
    platform::Scheduler::FrameId fadeFrame_ = 0;
    bool followingPresses_ = false;
    bool followingMoves_ = false;
    // The value the panels last heard of, so that a non-live release that changed the
    // value announces it even at the x of the previous announcement.
    double announcedValue_ = std::numeric_limits<double>::quiet_NaN();
    QString trackKey_;
    QImage track_;
    QImage trackBase_;
    gfx::Bitmap palette_;
    QImage paletteImage_;
    QPushButton* rotateButton_ = nullptr;
    QPushButton* flipVerticalButton_ = nullptr;
    QPushButton* flipHorizontalButton_ = nullptr;
};
