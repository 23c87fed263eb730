/*
 * Connects the popup's parts to the code that drives it. Button clicks come in through listeners
 * made in Awake and go out as the view's own events, so subscribers never handle the buttons
 * themselves. Values go the other way, through setters that write straight to the handles and keep
 * no copy. A handle that is not set is skipped, so a popup lacking some parts still works with the
 * rest.
 */
#include "Game/ResultScreen/View/ResultScreenWindowView.h"

#include "Game/ResultScreen/Configs/ResultScreenData.h"
#include "UI/Components/CurrencyWidget.h"
#include "Utils/InvariantNumber.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Game::ResultScreen::View {

std::string ResultScreenWindowView::MultiplyText(float multiplier) {
    return "GET X" + Utils::InvariantNumber::General(multiplier);
}

void ResultScreenWindowView::Awake() {
    BaseWindow::Awake();
    // The lambdas capture this, so the ids are kept for OnDestroy to remove them; a listener
    // outliving the view would call into a dead object.
    if (auto* button = nextButton.Get()) _nextListener = button->OnClick().AddListener([this] { _onNext.Raise(); });
    if (auto* button = multiplyButton.Get())
        _multiplyListener = button->OnClick().AddListener([this] { _onMultiply.Raise(); });
    if (auto* button = restartButton.Get())
        _restartListener = button->OnClick().AddListener([this] { _onRestart.Raise(); });
}

// Undoes Awake with the same null tests, so a button that is already gone is passed over.
void ResultScreenWindowView::OnDestroy() {
    if (auto* button = nextButton.Get()) button->OnClick().RemoveListener(_nextListener);
    if (auto* button = multiplyButton.Get()) button->OnClick().RemoveListener(_multiplyListener);
    if (auto* button = restartButton.Get()) button->OnClick().RemoveListener(_restartListener);
}

void ResultScreenWindowView::SetInfo(float multiplier, const std::string& planetName,
                                     const Configs::ResultScreenData* resultData) {
    if (auto* text = multiplyButtonText.Get()) text->SetText(MultiplyText(multiplier));
    if (auto* text = planetNameText.Get()) text->SetText(planetName);
    // Without data the picture and the title stay empty rather than show a blank sprite.
    if (auto* image = droneImage.Get()) {
        // Set on each call, so a later call with data turns the picture back on after one without.
        image->SetEnabled(resultData != nullptr);
        if (resultData) image->SetSprite(engine::SpriteLibrary::Get(resultData->droneSprite));
    }
    if (auto* text = resultTitleText.Get()) text->SetText(resultData ? resultData->resultTitle : std::string());
}

// Hides the whole button object, whereas SetInteractable leaves it visible and only blocks clicks.
void ResultScreenWindowView::SetRestartButtonState(bool visible) {
    if (auto* button = restartButton.Get()) button->GetGameObject()->SetActive(visible);
}

void ResultScreenWindowView::SetCoreResourceContainerActive(bool active) {
    if (auto* container = coreResourceContainer.Get()) container->GetGameObject()->SetActive(active);
}

void ResultScreenWindowView::SetRewardContainerActive(bool active) {
    if (auto* object = rewardContainerObject.Get()) object->SetActive(active);
}

// Switches the buttons together, including a hidden Restart, which therefore has the right state
// when shown.
void ResultScreenWindowView::SetInteractable(bool interactable) {
    for (auto* button : {multiplyButton.Get(), nextButton.Get(), restartButton.Get()})
        if (button) button->SetInteractable(interactable);
}

// Next stands for all three, since SetInteractable sets them alike. Without a Next button the
// answer is false.
bool ResultScreenWindowView::IsInteractable() const {
    const auto* button = nextButton.Get();
    return button && button->IsInteractable();
}

void ResultScreenWindowView::DrawCurrency(double soft, double hard) {
    if (auto* widget = softWidget.Get()) widget->DrawCurrency(soft);
    if (auto* widget = hardWidget.Get()) widget->DrawCurrency(hard);
}

// Null when the widget or its target point is missing, so callers must test the result. HardRoot
// works the same way.
engine::Transform* ResultScreenWindowView::SoftRoot() const {
    const auto* widget = softWidget.Get();
    auto* point = widget ? widget->TargetPoint() : nullptr;
    return point ? point->GetTransform() : nullptr;
}

engine::Transform* ResultScreenWindowView::HardRoot() const {
    const auto* widget = hardWidget.Get();
    auto* point = widget ? widget->TargetPoint() : nullptr;
    return point ? point->GetTransform() : nullptr;
}

}  // namespace Game::ResultScreen::View
