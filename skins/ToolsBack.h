#pragma once
// The background of a tool panel: an outer frame, an inner frame and the list's well, with
// two small triangles on the top edge pointing up at the top bar. It reacts to nothing and
// lets every input through to the list above it.

#include <QWidget>

class ToolsBack : public QWidget {
    Q_OBJECT
public:
    explicit ToolsBack(QWidget* parent = nullptr);

    static constexpr int kTriangleWidth = 18;
    static constexpr int kTriangleHeight = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
};
