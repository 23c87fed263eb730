#pragma once

#include "Game/Mediators/ILevelProgressMediator.h"

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

#include <memory>

namespace UI::Components {

/// A fill bar that follows a level's progress.
class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::ui::Image> fill;

    /// Empties the bar and follows the mediator's progress from now on.
    void Initialize(std::shared_ptr<Game::Mediators::ILevelProgressMediator> progressMediator);
    void SetProgressValue(float value);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<Game::Mediators::ILevelProgressMediator> _progressMediator;
    core::Subscription _subscription;
};

}  // namespace UI::Components
