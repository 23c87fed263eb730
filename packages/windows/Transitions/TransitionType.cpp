/*
 * Gives each transition type the name that the settings reader matches against assets and that the
 * factory puts in its error, so a changed string affects both.
 */
#include "packages/windows/Transitions/TransitionType.h"

namespace Windows::Transitions {

std::string ToString(TransitionType type) {
    switch (type) {
        case TransitionType::None:
            return "None";
        case TransitionType::Move:
            return "Move";
        case TransitionType::Fade:
            return "Fade";
        case TransitionType::Scale:
            return "Scale";
        case TransitionType::MoveToPoint:
            return "MoveToPoint";
        case TransitionType::Block:
            return "Block";
    }
    // A value of 9, for example, gives "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Windows::Transitions
