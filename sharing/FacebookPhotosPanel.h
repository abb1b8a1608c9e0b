#pragma once
// The pop-up that lists the user's Facebook albums and photos for an import.
// (Placeholder until the social network services are built: it opens, says what it is
// and closes, clearing the top bar's field.)

#include <QWidget>

class ZandrelPad;

class FacebookPhotosPanel : public QWidget {
    Q_OBJECT
public:
    explicit FacebookPhotosPanel(ZandrelPad* app);

    // Closes the pop-up and clears the top bar's facebookPhotosPanel.
    void thisCloser();

private:
    ZandrelPad* app_;
};
