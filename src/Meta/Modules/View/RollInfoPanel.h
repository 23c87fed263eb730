#pragma once

#include "Meta/Modules/Configs/RollModuleConfig.h"
#include "Meta/Modules/View/RollInfoView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <vector>

namespace Meta::Modules::View {

/// The chances of each rarity for a single roll and for a roll of ten.
class RollInfoPanel : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    static constexpr int RarityCount = 4;

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> okButton;
    std::vector<engine::Handle<RollInfoView>> rollX1Views;
    std::vector<engine::Handle<RollInfoView>> rollX10Views;

    void Show(const Configs::RollModuleConfig& single, const Configs::RollModuleConfig& ten);
    void Hide();
    void MakeInteractive(bool state) override;
    void Wire();

    /// The share of each level 0..3 in the table's weight (levels above 3 count to the total only).
    static std::array<float, RarityCount> Shares(const Configs::RollModuleConfig& table);
    static void Fill(const std::vector<engine::Handle<RollInfoView>>& views, const Configs::RollModuleConfig& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ui::UiEvent<>::ListenerId _close{};
    engine::ui::UiEvent<>::ListenerId _ok{};
    bool _wired = false;
};

}  // namespace Meta::Modules::View
