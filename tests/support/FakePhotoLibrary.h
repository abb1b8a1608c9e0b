#pragma once
// A scriptable photo library: records every picture added and answers each addition with
// complete or error, at once or when the test says.

#include <vector>

#include <QPointer>

#include "platform/PhotoLibrary.h"

class FakePhotoLibraryHost final : public platform::PhotoLibraryHost {
public:
    bool canBrowse = true;
    bool canAdd = true;
    // false: create() answers null, as when the library cannot be reached.
    bool reachable = true;
    // How additions end: at once with success, at once with an error, or held for answer().
    enum class Answer { Complete, Error, Hold } answer = Answer::Complete;
    std::vector<gfx::SharedBitmap> added;

    bool supportsBrowseForImage() const override { return canBrowse; }
    bool supportsAddBitmapData() const override { return canAdd; }
    std::unique_ptr<platform::PhotoLibrary> create() override
    {
        if (!reachable)
            return nullptr;
        auto library = std::make_unique<Library>(*this);
        last_ = library.get();
        return library;
    }

    // Ends a held addition.
    void answerHeld(bool ok)
    {
        if (last_)
            ok ? emit last_->complete(QStringLiteral("held.jpg")) : emit last_->error(QStringLiteral("held"));
    }

private:
    class Library final : public platform::PhotoLibrary {
    public:
        explicit Library(FakePhotoLibraryHost& host) : host_(host) {}
        void addBitmapData(gfx::SharedBitmap picture) override
        {
            host_.added.push_back(picture);
            if (host_.answer == Answer::Complete)
                emit complete(QStringLiteral("fake.jpg"));
            else if (host_.answer == Answer::Error)
                emit error(QStringLiteral("disk full"));
        }

    private:
        FakePhotoLibraryHost& host_;
    };
    QPointer<platform::PhotoLibrary> last_;
};
