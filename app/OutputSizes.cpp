/*
 * Holds the fixed table of output sizes, finds a size by its exact, case-sensitive name and picks
 * a device's default.
 */
#include "app/OutputSizes.h"

const std::array<OutputSize, 5>& outputSizes()
{
    static const std::array<OutputSize, 5> sizes{{
        {"5MP", 2560, 1920},
        {"4MP", 2240, 1680},
        {"3MP", 2048, 1536},
        {"2MP", 1600, 1200},
        {"1MP", 1280, 960},
    }};
    return sizes;
}

int outputSizeIndex(const QString& name)
{
    const auto& sizes = outputSizes();
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (name == QLatin1String(sizes[i].name))
            return int(i);
    return -1;
}

QString defaultOutputSize(bool hasCamera, int appWidth)
{
    if (!hasCamera)
        return QStringLiteral("2MP");
    if (appWidth == 1024 || appWidth == 1280)
        return QStringLiteral("3MP");
    if (appWidth == 1536)
        return QStringLiteral("4MP");
    // Width 1024 was answered above, so 800 gives 1MP, while unlisted larger widths such as 1920
    // fall through to 2MP.
    if (appWidth < 1024)
        return QStringLiteral("1MP");
    return QStringLiteral("2MP");
}
