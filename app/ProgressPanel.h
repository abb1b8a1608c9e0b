#pragma once
// The busy overlay: one line of text under a spinning indicator, shown while long work runs.
// (Placeholder; the full overlay replaces it.)

#include <QString>
#include <QWidget>

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);
    QString text;
};
