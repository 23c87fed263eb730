/*
 * Measures the canvas once and starts the transition that a window's settings ask for. Initialize
 * must come before Apply, and again after a canvas resize, because Apply passes on the stored
 * measurements.
 */
#include "packages/windows/Transitions/WindowsTransitionController.h"

#include <stdexcept>
#include <utility>

namespace Windows::Transitions {

WindowsTransitionController::WindowsTransitionController(std::shared_ptr<TransitionFactory> transitionFactory)
    : _transitionFactory(std::move(transitionFactory)) {}

void WindowsTransitionController::Initialize(const WindowTransitionControllerData& data) {
    _referenceResolutionX = data.ReferenceResolutionX;
    _referenceResolutionY = data.ReferenceResolutionY;
    _canvasRect = data.CanvasRect;
    const engine::Vector2 canvas = data.CanvasRect ? data.CanvasRect->Size() : engine::Vector2{};
    // Half the extra width on each side: a canvas of 2400 against a reference of 1920 gives 240,
    // and a narrower canvas gives a negative value.
    _coefficientWidth = (canvas.x - _referenceResolutionX) * 0.5f;
    _coefficientHeight = (canvas.y - _referenceResolutionY) * 0.5f;
    _transitionData =
        TransitionData{_referenceResolutionX, _referenceResolutionY, _coefficientWidth, _coefficientHeight};
}

tasks::Task<void> WindowsTransitionController::Apply(bool show, Common::IWindow& window,
                                                     const TransitionContainer* transitionContainer) {
    // Apply is not a coroutine, so these errors are thrown from the call itself and not through
    // the task.
    if (!transitionContainer) throw std::runtime_error("The window has no transitions and no defaults are set");
    auto setting = transitionContainer->GetTransition(show);
    if (!setting)
        throw std::runtime_error(show ? "The transitions have no open setting"
                                      : "The transitions have no hide setting");
    // Since C++17 the Get call is evaluated before the arguments, so Type is read before setting
    // is moved away.
    return _transitionFactory->Get(setting->Type).Execute(show, window, std::move(setting), _transitionData);
}

}  // namespace Windows::Transitions
