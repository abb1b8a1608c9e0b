#pragma once
// An SVG source of the app's resources drawn at the size a screen needs; one source gives
// the standard and the high-density picture.

#include <QIcon>
#include <QImage>
#include <QString>

namespace skins {

// The picture of `resource` (":/..."), scaled to `size`; transparent when the source is missing.
QImage renderSvg(const QString& resource, QSize size);
QIcon svgIcon(const QString& resource, QSize size);

} // namespace skins
