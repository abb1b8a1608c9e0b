#pragma once
// The registry of the pictures that code looks up by a key held in data: the edit-tool icons
// with their selected and high-density forms, the frame thumbnails and the frame textures.

#include <array>

#include <QString>
#include <QStringList>

#include "app/EmbeddedPicture.h"

class ResourceClass {
public:
    ResourceClass() = delete;

    // Side of a standard edit-tool icon; the "Ret" forms are drawn at twice the side.
    static constexpr int kIconSide = 48;
    // The edit-tool list shows the "Ret" forms on applications wider than this.
    static constexpr double kRetWidth = 1800;

    // The icon bases the tool table names; each exists as base, base + "Selected",
    // base + "Ret" and base + "SelectedRet".
    static const std::array<const char*, 16> editToolIconBases;

    // A frame's thumbnail key and its texture key (empty for frames drawn in code).
    struct FrameKeys {
        const char* thumb;
        const char* texture;
    };
    static const std::array<FrameKeys, 26> frameKeys;

    // The embedded picture of `key`, or null when the registry has no such key.
    static const EmbeddedPicture* get(const QString& key);
    // Every key of the registry: the 64 icon keys, then the 26 thumbnails and the 20 textures.
    static const QStringList& keys();

    // The key of the icon an edit-tool row of base key `base` shows on an application
    // `appWidth` wide, in its normal or its selected look.
    static QString iconKey(const QString& base, bool selected, double appWidth);
};
