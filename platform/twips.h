#pragma once

#include <QRect>

inline constexpr double twipsPerInch = 1440;
inline constexpr double twipsPerPixel = 15;

constexpr int toPixels(double twips)
{
    return qRound(twips / twipsPerPixel);
}

constexpr double toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

struct TwipSize {
    double width;
    double height;

    constexpr QSize pixels() const { return {toPixels(width), toPixels(height)}; }
};

/// Where a control stands in its parent, in twips. A label may leave out its size.
struct Place {
    double left;
    double top;
    double width = 0;
    double height = 0;

    constexpr QRect pixels() const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
};
