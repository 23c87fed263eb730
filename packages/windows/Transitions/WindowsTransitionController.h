#pragma once

#include "packages/windows/Transitions/TransitionContainer.h"
#include "packages/windows/Transitions/TransitionData.h"
#include "packages/windows/Transitions/TransitionFactory.h"
#include "packages/windows/Transitions/WindowTransitionControllerData.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Windows::Common {
class IWindow;
}

namespace Windows::Transitions {

/// Plays a window's opening or hiding transition with the canvas measures taken once.
class WindowsTransitionController {
public:
    using Inject = di::Args<std::shared_ptr<TransitionFactory>>;
    explicit WindowsTransitionController(std::shared_ptr<TransitionFactory> transitionFactory);

    /// Stores the reference resolution and canvas rectangle and computes the coefficients
    /// (half of what the canvas exceeds the reference by). Called once by the container.
    void Initialize(const WindowTransitionControllerData& data);

    /// Runs the opening (`show`) or hiding setting of `transitionContainer` on the window.
    /// Fails when the container or that setting is missing.
    tasks::Task<void> Apply(bool show, Common::IWindow& window, const TransitionContainer* transitionContainer);

    float CoefficientWidth() const { return _coefficientWidth; }
    float CoefficientHeight() const { return _coefficientHeight; }
    const TransitionData& Data() const { return _transitionData; }

private:
    std::shared_ptr<TransitionFactory> _transitionFactory;
    float _referenceResolutionX = 0.f;
    float _referenceResolutionY = 0.f;
    engine::Handle<const engine::ui::RectTransform> _canvasRect;
    float _coefficientWidth = 0.f;
    float _coefficientHeight = 0.f;
    TransitionData _transitionData;
};

}  // namespace Windows::Transitions
