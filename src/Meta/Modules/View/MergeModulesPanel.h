#pragma once

#include "Meta/Modules/Data/SetupModuleData.h"
#include "Meta/Modules/View/BaseModuleView.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Modules::View {

/// The merge tab: three slots, the preview of the result and the merge button.
class MergeModulesPanel : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    std::vector<engine::Handle<MergeModuleSlot>> slots;
    engine::Handle<engine::ui::Text> mergeResultText;
    engine::Handle<BaseModuleView> finalModule;
    engine::Handle<engine::ui::Button> tryMergeButton;
    engine::Handle<engine::ui::Text> mergeText;
    engine::Color normalTextColor = engine::Color::White();
    engine::Color lockTextColor = engine::Color(1.f, 1.f, 1.f, 0.5f);
    std::shared_ptr<engine::Sprite> normalButtonSprite;
    std::shared_ptr<engine::Sprite> lockButtonSprite;

    core::Event<> TryMergeButtonClick;
    core::Event<ModuleSlot*> OnClickModule;

    bool IsActive() const { return _active; }
    /// Orders the slots, wires the clicks and disables the panel; runs once, at the latest on Start.
    void Wire();
    void EnablePanel();
    void DisablePanel();
    void SetMergeButtonState(bool state);
    void SetupSlots(const std::vector<Data::SetupModuleData>& pairs);
    void MakeInteractive(bool state) override;

    /// The short text of the level a merge of `level` gives, clamped to the type's levels.
    static std::string ResultText(const Configs::ModuleDataConfig& config, int32_t level);

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    std::vector<core::Subscription> _clicks;
    engine::ui::UiEvent<>::ListenerId _merge{};
    bool _wired = false;
    bool _active = false;
};

}  // namespace Meta::Modules::View
