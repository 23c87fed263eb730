#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Infrastructure::SceneTransition {

/// The look of a scene transition: covering and uncovering the screen.
class BaseSceneTransitionView : public engine::Component {
public:
    /// Back to uncovered and invisible, at once.
    virtual void Initialize() = 0;
    /// Completes once the screen is covered.
    virtual tasks::Task<> TransitionFirstStep() = 0;
    /// Completes once the screen is uncovered again.
    virtual tasks::Task<> TransitionSecondStep() = 0;
};

}  // namespace Infrastructure::SceneTransition
