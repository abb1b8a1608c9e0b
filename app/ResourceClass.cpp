/*
 * Builds one table of embedded pictures on first use and answers lookups from it. The two key
 * arrays drive the build: each icon base gives four entries, each frame a thumbnail and, where it
 * names one, a texture. get() and keys() read the finished table, while iconKey() only composes a
 * key, whose suffixes must match those used in the build.
 */
#include "app/ResourceClass.h"

#include <QHash>

// Each name is both a registry key and the file name of its source, so "cropIcon" is read from
// ":/edittools/cropIcon.svg". The order here is the order of the icon keys in keys().
const std::array<const char*, 16> ResourceClass::editToolIconBases = {
    "rotateIcon", "cropIcon", "enhanceIcon", "brightnessIcon", "contrastIcon", "fillLightIcon",
    "exposureIcon", "hueIcon", "saturationIcon", "temperatureIcon", "sharpenIcon", "smartSharpenIcon",
    "blurIcon", "colorIcon", "matteIcon", "vignetteIcon",
};

// An empty texture key adds no texture entry. The texture key is stored rather than derived from
// the thumbnail key, because the last three rows end in "_img_Ortada" and do not follow the plain
// "org_" pattern.
const std::array<ResourceClass::FrameKeys, 26> ResourceClass::frameKeys = {{
    {"basicBorder", ""},
    {"basicBorder_white", ""},
    {"rounded", ""},
    {"drop_shadow", ""},
    {"halftone_frame8_screen", "org_halftone_frame8_screen"},
    {"polaroid", ""},
    {"polaroid2_MASK", "org_polaroid2_MASK"},
    {"polaroid5_MASK", "org_polaroid5_MASK"},
    {"polaroid7_MASK", "org_polaroid7_MASK"},
    {"roundedCanvas2_MASK", "org_roundedCanvas2_MASK"},
    {"roundedCanvas4_MASK", "org_roundedCanvas4_MASK"},
    {"texture_polaroid10_MASK", "org_texture_polaroid10_MASK"},
    {"texture_polaroid11_MASK", "org_texture_polaroid11_MASK"},
    {"filmstrip_frame1_overlay_opacity50", "org_filmstrip_frame1_overlay_opacity50"},
    {"filmstrip_frame2_overlay", "org_filmstrip_frame2_overlay"},
    {"filmstrip_frame3_overlay", "org_filmstrip_frame3_overlay"},
    {"grunge_frame4_multiply", "org_grunge_frame4_multiply"},
    {"zndrlTC40_MASK", "org_zndrlTC40_MASK"},
    {"optima100y_multply", "org_optima100y_multply"},
    {"grunge_frame5_normal", "org_grunge_frame5_normal"},
    {"grunge_frame8_normal", "org_grunge_frame8_normal"},
    {"grunge_frame7_normal", "org_grunge_frame7_normal"},
    {"frame8", ""},
    {"classic_frames1", "org_classic_frames1_img_Ortada"},
    {"classic_frames3", "org_classic_frames3_img_Ortada"},
    {"classic_frames4", "org_classic_frames4_img_Ortada"},
}};

namespace {

// The frame pictures are not drawn yet: every frame key answers this stand-in at the
// size its picture will have, until the frames bring their own sources.
const QString kFramePlaceholder = QStringLiteral(":/frames/placeholder.svg");
constexpr QSize kFrameThumbSize(140, 140);
constexpr QSize kFrameTextureSize(1280, 960);

// The list keeps the order of insertion, which the hash does not have; the hash serves the
// lookups.
struct Registry {
    QStringList keys;
    QHash<QString, EmbeddedPicture> pictures;

    // Keys must be unique: a repeated one would stand twice in `keys`, while the hash would keep
    // just the later picture.
    void add(const QString& key, EmbeddedPicture picture)
    {
        keys << key;
        pictures.insert(key, std::move(picture));
    }
};

// The static is built once, on the first call, and stays constant afterwards. That is why get()
// can hand out pointers into the hash: no later insertion can move the entries.
const Registry& registry()
{
    static const Registry r = [] {
        Registry r;
        using Look = EmbeddedPicture::Look;
        // One source per icon; the selected look recolours it and the "Ret" forms draw it
        // at twice the side.
        for (const char* base : ResourceClass::editToolIconBases) {
            const QString key = QLatin1String(base);
            const QString source = QStringLiteral(":/edittools/%1.svg").arg(key);
            const QSize standard(ResourceClass::kIconSide, ResourceClass::kIconSide);
            r.add(key, EmbeddedPicture(source, standard));
            r.add(key + "Selected", EmbeddedPicture(source, standard, Look::Accent));
            // Twice the standard side of 48, so 96 by 96 from the same source.
            r.add(key + "Ret", EmbeddedPicture(source, standard * 2));
            r.add(key + "SelectedRet", EmbeddedPicture(source, standard * 2, Look::Accent));
        }
        for (const auto& frame : ResourceClass::frameKeys)
            r.add(QLatin1String(frame.thumb), EmbeddedPicture(kFramePlaceholder, kFrameThumbSize));
        // A second loop rather than one shared with the thumbnails, so that keys() lists all
        // thumbnails before the first texture.
        for (const auto& frame : ResourceClass::frameKeys)
            if (*frame.texture)
                r.add(QLatin1String(frame.texture), EmbeddedPicture(kFramePlaceholder, kFrameTextureSize));
        return r;
    }();
    return r;
}

} // namespace

// The pointer belongs to the registry, so the caller must not delete it.
const EmbeddedPicture* ResourceClass::get(const QString& key)
{
    const auto& pictures = registry().pictures;
    const auto it = pictures.constFind(key);
    return it == pictures.cend() ? nullptr : &it.value();
}

const QStringList& ResourceClass::keys()
{
    return registry().keys;
}

// The base is not checked against the registry. With "cropIcon", selected, a width of 1920 gives
// "cropIconSelectedRet" and a width of 1800 gives "cropIconSelected", since the limit itself
// counts as standard.
QString ResourceClass::iconKey(const QString& base, bool selected, double appWidth)
{
    const bool ret = appWidth > kRetWidth;
    return base + (selected ? (ret ? "SelectedRet" : "Selected") : (ret ? "Ret" : ""));
}
