/*
 * Mirrors the progress events of a mediator in the fill image until it is disposed or given
 * another mediator.
 */
#include "UI/Components/ProgressBar.h"

namespace UI::Components {

void ProgressBar::Initialize(std::shared_ptr<Game::Mediators::ILevelProgressMediator> progressMediator) {
    SetProgressValue(0);
    // Dropped before the mediator is replaced, so the old one no longer moves this bar. A null
    // mediator leaves it empty.
    _subscription.Reset();
    _progressMediator = std::move(progressMediator);
    if (_progressMediator)
        _subscription =
            _progressMediator->OnUpdateProgress().Subscribe([this](float value) { SetProgressValue(value); });
}

void ProgressBar::SetProgressValue(float value) {
    if (fill) fill->SetFillAmount(value);
}

void ProgressBar::Dispose() {
    _subscription.Reset();
    _progressMediator.reset();
}

}  // namespace UI::Components
