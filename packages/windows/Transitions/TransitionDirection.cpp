/*
 * Gives each direction the name that the settings reader matches against assets, so changing a
 * string here changes what assets must contain.
 */
#include "packages/windows/Transitions/TransitionDirection.h"

namespace Windows::Transitions {

std::string ToString(TransitionDirection direction) {
    switch (direction) {
        case TransitionDirection::Left:
            return "Left";
        case TransitionDirection::Top:
            return "Top";
        case TransitionDirection::Right:
            return "Right";
        case TransitionDirection::Bottom:
            return "Bottom";
        case TransitionDirection::Center:
            return "Center";
    }
    // A value of 7, for example, gives "7".
    return std::to_string(static_cast<std::int32_t>(direction));
}

}  // namespace Windows::Transitions
