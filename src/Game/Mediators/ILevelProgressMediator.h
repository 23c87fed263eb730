#pragma once

#include "platform/core/Event.h"

namespace Game::Mediators {

/// Reports a level's progress, 0..1, to the bars that show it.
class ILevelProgressMediator {
public:
    virtual ~ILevelProgressMediator() = default;
    virtual core::Event<float>& OnUpdateProgress() = 0;
};

}  // namespace Game::Mediators
