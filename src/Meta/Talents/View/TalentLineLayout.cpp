/*
 * Works out where a prerequisite lies relative to its dependent node and which bars connect them.
 * Position reduces the two points to one of nine cells, and Bars picks one straight bar or a
 * vertical and a horizontal one from that cell. Nothing is stored between calls.
 */
#include "Meta/Talents/View/TalentLineLayout.h"

#include <array>

namespace Meta::Talents::View {

RelativePosition TalentLineLayout::Position(float a, float b, float t, float c) {
    const int column = a > t ? 0 : (a < t ? 2 : 1);
    const int row = b < c ? 0 : (b > c ? 2 : 1);
    // Relies on the enumerators being numbered row by row. A node at (200, 0) with its
    // prerequisite at (0, 200) gives column 0 and row 0, so UpLeft.
    return static_cast<RelativePosition>(row * 3 + column);
}

std::string TalentLineLayout::Name(RelativePosition position) {
    static const std::array<const char*, 9> names{"UpLeft",   "UpCenter",   "UpRight",      "MidLeft",    "MidCenter",
                                                  "MidRight", "BottomLeft", "BottomCenter", "BottomRight"};
    const auto index = static_cast<size_t>(position);
    // A value cast from outside the enumeration gives an empty name instead of reading past the
    // array.
    return index < names.size() ? names[index] : "";
}

std::vector<LineBarLayout> TalentLineLayout::Bars(float a, float b, float t, float c, float h, float lw) {
    // Each bar is a centre, a length and an angle. For (200, 0) to (0, 200) with h 50 and lw 10,
    // the vertical bar is centred at (200, 125) with length 160, covering y 45 to 205. The extra
    // lw lets both bars overrun the corner by 5, which fills it.
    const LineBarLayout upVertical{a, (c + b + h) / 2, c - (b + h) + lw, 90};
    const LineBarLayout bottomVertical{a, (c + b - h) / 2, (b - h) - c + lw, 90};
    const LineBarLayout leftHorizontal{(a + t + h) / 2, c, a - (t + h) + lw, 0};
    const LineBarLayout rightHorizontal{(a + t - h) / 2, c, (t - h) - a + lw, 0};
    switch (Position(a, b, t, c)) {
        case RelativePosition::UpCenter:
            // Straight bars run from node edge to node edge: from (0, 0) to (0, 200) with h 50 and
            // lw 10 the length is 150 - 50 + 10 = 110.
            return {{a, (b + c) / 2, (c - h) - (b + h) + lw, 90}};
        case RelativePosition::BottomCenter:
            return {{a, (b + c) / 2, (b - h) - (c + h) + lw, 90}};
        case RelativePosition::MidLeft:
            return {{(a + t) / 2, b, (a - h) - (t + h) + lw, 0}};
        case RelativePosition::MidRight:
            return {{(a + t) / 2, b, (t - h) - (a + h) + lw, 0}};
        case RelativePosition::UpLeft:
            return {upVertical, leftHorizontal};
        case RelativePosition::UpRight:
            return {upVertical, rightHorizontal};
        case RelativePosition::BottomLeft:
            return {bottomVertical, leftHorizontal};
        case RelativePosition::BottomRight:
            return {bottomVertical, rightHorizontal};
        case RelativePosition::MidCenter:
            break;
    }
    return {};
}

}  // namespace Meta::Talents::View
