#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Meta::Shop::View {

class ChestRollInfoPanel;
class ChestSection;
class CurrencySection;
class OfferSection;
class ShopTutorialElements;

/// The shop popup: the wallet on top and a vertical list of sections (offers, currency
/// packs, chests). It stays transparent until its list is laid out and scrolled.
class ShopWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    engine::Handle<View::OfferSection> offerSection;
    engine::Handle<View::CurrencySection> currencySection;
    engine::Handle<View::ChestSection> chestSection;
    engine::Handle<engine::ui::Button> settingsButton;
    engine::Handle<UI::Components::CurrencyWidget> softWidget;
    engine::Handle<UI::Components::CurrencyWidget> hardWidget;
    engine::Handle<ChestRollInfoPanel> chestRollInfoPanel;
    engine::Handle<ShopTutorialElements> tutorial;
    engine::Handle<UI::Components::CloseWindowButton> exitButton;
    engine::Handle<engine::ui::ScrollRect> scrollRect;

    /// Every frame while the view lives.
    core::Event<>& OnUpdate() { return _onUpdate; }
    /// Once the first layout pass is done.
    core::Event<>& OnLayoutRebuilded() { return _onLayoutRebuilded; }

    tasks::Task<void> Construct() override;
    /// Lays the list out again over two frames, then raises OnLayoutRebuilded and shows the window.
    tasks::Task<void> RebuildLayout();
    void MakeInteractive(bool state);
    void SetVerticalNormalizedPosition(float position);
    void DrawSoftCurrency(double amount);
    void DrawHardCurrency(double amount);
    void ShowChestRollInfoPanel(const std::vector<Chests::Configs::ChestContentGroup>& content);
    void HideChestRollInfoPanel();

    ShopTutorialElements* Tutorial() const { return tutorial.Get(); }
    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    View::OfferSection* OfferSection() const { return offerSection.Get(); }
    View::CurrencySection* CurrencySection() const { return currencySection.Get(); }
    View::ChestSection* ChestSection() const { return chestSection.Get(); }
    bool IsInitialized() const { return _initialized; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static tasks::Task<void> RebuildLayout(engine::Handle<ShopWindowView> self);
    void SetAlpha(float alpha);

    core::Event<> _onUpdate;
    core::Event<> _onLayoutRebuilded;
    bool _initialized = false;
    engine::ui::UiEvent<>::ListenerId _settingsListener = 0;
};

}  // namespace Meta::Shop::View
