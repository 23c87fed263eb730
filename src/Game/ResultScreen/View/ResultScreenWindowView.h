#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace engine {
class Transform;
}
namespace UI::Components {
class CurrencyWidget;
}
namespace Game::ResultScreen::Configs {
struct ResultScreenData;
}

namespace Game::ResultScreen::View {

/// The popup over the run's window at the end of a run: how the run ended, the
/// resources and coins it brought, the wallet, and the ways out.
class ResultScreenWindowView : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<engine::ui::Button> multiplyButton;
    engine::Handle<engine::ui::Button> nextButton;
    engine::Handle<engine::ui::Button> restartButton;
    engine::Handle<engine::ui::Image> droneImage;
    engine::Handle<engine::ui::Text> resultTitleText;
    engine::Handle<engine::ui::Text> multiplyButtonText;
    engine::Handle<engine::ui::Text> planetNameText;
    engine::Handle<engine::Transform> resourceContainer;
    engine::Handle<engine::Transform> coreResourceContainer;
    engine::Handle<engine::Transform> rewardContainer;
    engine::Handle<engine::GameObject> rewardContainerObject;
    engine::Handle<UI::Components::CurrencyWidget> softWidget;
    engine::Handle<UI::Components::CurrencyWidget> hardWidget;

    core::Event<>& OnNextButtonClick() { return _onNext; }
    core::Event<>& OnMultiplyButtonClick() { return _onMultiply; }
    core::Event<>& OnRestartButtonClick() { return _onRestart; }

    /// "GET X<multiplier>" on the multiply button, the planet's name, and the result's
    /// picture and title (both empty without result data).
    void SetInfo(float multiplier, const std::string& planetName, const Configs::ResultScreenData* resultData);
    void SetRestartButtonState(bool visible);
    void SetCoreResourceContainerActive(bool active);
    void SetRewardContainerActive(bool active);
    /// All three buttons.
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void DrawCurrency(double soft, double hard);

    engine::Transform* SoftRoot() const;
    engine::Transform* HardRoot() const;
    engine::Transform* ResourceContainer() const { return resourceContainer.Get(); }
    engine::Transform* CoreResourceContainer() const { return coreResourceContainer.Get(); }
    engine::Transform* RewardContainer() const { return rewardContainer.Get(); }

    /// "GET X2", "GET X1.5": the multiplier in its shortest ordinary form.
    static std::string MultiplyText(float multiplier);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    core::Event<> _onNext;
    core::Event<> _onMultiply;
    core::Event<> _onRestart;
    engine::ui::UiEvent<>::ListenerId _nextListener{};
    engine::ui::UiEvent<>::ListenerId _multiplyListener{};
    engine::ui::UiEvent<>::ListenerId _restartListener{};
};

}  // namespace Game::ResultScreen::View
