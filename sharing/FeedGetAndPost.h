#pragma once
// The client of the maker's account service. What the shell relies on: reading and
// clearing the stored account ("androidData").

#include <QObject>

class ZandrelPad;

class FeedGetAndPost : public QObject {
    Q_OBJECT
public:
    explicit FeedGetAndPost(ZandrelPad* app);

    // Sets the application's zdUserID and zdUserNick from the stored account, if one is signed in.
    void getSharedObject();
    // Forgets the stored account and signs the application out of it.
    void clearSharedObject();

private:
    ZandrelPad* app_;
};
