#pragma once
// A toast: a short message that slides in and leaves by itself.
// (Placeholder; the full toast replaces it.)

#include <QString>
#include <QWidget>

class MessageAlert : public QWidget {
    Q_OBJECT
public:
    explicit MessageAlert(QWidget* parent = nullptr);
    QString text;
    bool trueIcon = true;
};
