#pragma once

#include "packages/windows/Transitions/ITransition.h"
#include "packages/windows/Transitions/TransitionType.h"

#include <map>
#include <memory>

namespace Windows::Transitions {

/// One shared implementation per transition type.
class TransitionFactory {
public:
    TransitionFactory();

    /// Throws std::runtime_error "Not implemented for type: <name>" for a type it lacks.
    ITransition& Get(TransitionType type) const;

private:
    std::map<TransitionType, std::shared_ptr<ITransition>> _map;
};

}  // namespace Windows::Transitions
