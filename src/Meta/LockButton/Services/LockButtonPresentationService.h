#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "packages/windows/IWindowService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <vector>

namespace Meta::LockButton::Services {

/// Runs the popup that presents a newly opened feature. The tutorial's unlock step awaits
/// the presentation's end.
class LockButtonPresentationService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    explicit LockButtonPresentationService(std::shared_ptr<Windows::IWindowService> windowService);

    /// Shows the popup for `type` (not awaited) and completes when a presentation ends. A
    /// call while one runs keeps the earlier caller waiting too: every waiting caller
    /// completes at the end, none is left hanging.
    tasks::Task<void> ShowPresentation(FeatureType type);
    /// Completes every waiting caller and raises OnLockButtonPresentationFinished.
    void LockButtonPresentationFinished();

    FeatureType CurrentFeatureType() const { return _currentFeatureType; }
    bool IsPresenting() const { return !_waiting.empty(); }
    core::Event<>& OnLockButtonPresentationFinished() { return _onFinished; }

private:
    std::shared_ptr<Windows::IWindowService> _windowService;
    std::vector<tasks::CompletionSource<>> _waiting;
    FeatureType _currentFeatureType = FeatureType::Lobby;
    core::Event<> _onFinished;
};

}  // namespace Meta::LockButton::Services
