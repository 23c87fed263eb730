#pragma once

#include "Meta/Talents/View/LineBarLayout.h"
#include "Meta/Talents/View/RelativePosition.h"

#include <string>
#include <vector>

namespace Meta::Talents::View {

/// The right-angled bars joining a dependent node at (a, b) to its prerequisite at
/// (t, c), anchored positions of the board.
class TalentLineLayout {
public:
    static RelativePosition Position(float a, float b, float t, float c);
    /// Its enumerator's name, which every bar of the line is named after.
    static std::string Name(RelativePosition position);
    /// `halfNode` is half the node width, `lineWidth` the bars' thickness. None for
    /// two nodes at the same place.
    static std::vector<LineBarLayout> Bars(float a, float b, float t, float c, float halfNode, float lineWidth);
};

}  // namespace Meta::Talents::View
