#pragma once

#include <QColor>

/// A colour written as 0xBBGGRR: blue, green, red.
constexpr QColor bgr(int colour)
{
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

/// The colours that more than one window uses.
namespace colours {

inline constexpr QColor transparent{0, 0, 0, 0};
inline constexpr QColor black = bgr(0x000000);
inline constexpr QColor darkGrey = bgr(0x404040);
inline constexpr QColor grey = bgr(0x808080);
inline constexpr QColor lightGrey = bgr(0xF0F0F0);
inline constexpr QColor white = bgr(0xFFFFFF);
inline constexpr QColor red = bgr(0x0000FF);
inline constexpr QColor darkRed = bgr(0x0000C0);
inline constexpr QColor orange = bgr(0x0080FF);
inline constexpr QColor paleOrange = bgr(0xC0E0FF);
inline constexpr QColor yellow = bgr(0x00FFFF);
inline constexpr QColor green = bgr(0x00C000);
inline constexpr QColor brightGreen = bgr(0x00FF00);

} // namespace colours
