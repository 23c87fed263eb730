/*
 * Creates every transition once, up front, and looks them up by type. The instances can be shared
 * because each run keeps its state in its own call. Get hands out a reference while the map keeps
 * ownership, so callers must not use it after the factory is gone.
 */
#include "packages/windows/Transitions/TransitionFactory.h"

#include "packages/windows/Transitions/Implementation/BlockTransition.h"
#include "packages/windows/Transitions/Implementation/FadeTransition.h"
#include "packages/windows/Transitions/Implementation/MoveToPointTransition.h"
#include "packages/windows/Transitions/Implementation/MoveTransition.h"
#include "packages/windows/Transitions/Implementation/NoneTransition.h"
#include "packages/windows/Transitions/Implementation/ScaleTransition.h"

#include <stdexcept>

namespace Windows::Transitions {

TransitionFactory::TransitionFactory() {
    using namespace Implementation;
    _map.emplace(TransitionType::None, std::make_shared<NoneTransition>());
    _map.emplace(TransitionType::Move, std::make_shared<MoveTransition>());
    _map.emplace(TransitionType::Fade, std::make_shared<FadeTransition>());
    _map.emplace(TransitionType::Scale, std::make_shared<ScaleTransition>());
    _map.emplace(TransitionType::MoveToPoint, std::make_shared<MoveToPointTransition>());
    // Block is registered too, so Get succeeds for it and the failure comes from Execute.
    _map.emplace(TransitionType::Block, std::make_shared<BlockTransition>());
}

ITransition& TransitionFactory::Get(TransitionType type) const {
    auto it = _map.find(type);
    // Met by a type outside the enumeration, such as 9.
    if (it == _map.end()) throw std::runtime_error("Not implemented for type: " + ToString(type));
    return *it->second;
}

}  // namespace Windows::Transitions
