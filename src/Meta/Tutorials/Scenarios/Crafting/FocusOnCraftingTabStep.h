/*
 * Supplies the crafting tab's category, anchor, highlight, click event and timings to the shared
 * inventory tab step, which asks for them through these overrides.
 */
#pragma once

#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnInventoryTabStep.h"

namespace Meta::Tutorials::Scenarios::Crafting {

/// Points at the inventory's crafting tab with a mirrored hand; completes on its click.
class FocusOnCraftingTabStep final : public Steps::FocusOnInventoryTabStep<Configs::CraftingTutorialConfig> {
public:
    using FocusOnInventoryTabStep::FocusOnInventoryTabStep;

protected:
    Inventory::InventoryCategory Category() const override { return Inventory::InventoryCategory::Crafting; }
    Hud::View::ITutorialClickAnchor* TabClickAnchor() const override {
        return InventoryHud().GetCraftingTabClickAnchor();
    }
    Hud::View::TutorialHighlightArea* TabHighlight() const override { return InventoryHud().GetCraftingTabHighlight(); }
    core::Event<>& TabClick() const override { return TabActions().OnCraftTabClick(); }
    float FocusDuration() const override { return Config().CraftingTabFocusDuration; }
    // The fade uses the tutorial's general click animation time, while the focus above has a
    // duration of its own for this tab.
    float PointerFadeDuration() const override { return Config().ClickAnimationFadeDuration; }
    void SetUpPointer(Hud::View::TutorialClickAnimation& animation) override {
        animation.ReversePointer();
        // Since the hand is mirrored, the configured start angle is set as the angle the motion
        // ends at.
        animation.EndAngle = Config().ClickAnimationStartAngle;
    }
};

}  // namespace Meta::Tutorials::Scenarios::Crafting
