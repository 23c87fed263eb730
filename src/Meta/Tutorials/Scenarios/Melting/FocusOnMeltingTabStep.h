/*
 * Fits the generic inventory tab step to the melting tab. The base class runs the pointing and
 * calls these overrides for the tab's category, anchor, highlight, click event and timings.
 */
#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnInventoryTabStep.h"

namespace Meta::Tutorials::Scenarios::Melting {

/// Points at the inventory's melting tab; completes on its click.
class FocusOnMeltingTabStep final : public Steps::FocusOnInventoryTabStep<Configs::MeltingTutorialConfig> {
public:
    using FocusOnInventoryTabStep::FocusOnInventoryTabStep;

protected:
    Inventory::InventoryCategory Category() const override { return Inventory::InventoryCategory::Melting; }
    // Anchor, highlight, category and click event must all mean the same tab, or the hand would
    // point at one tab while the step waits for another.
    Hud::View::ITutorialClickAnchor* TabClickAnchor() const override {
        return InventoryHud().GetMeltingTabClickAnchor();
    }
    Hud::View::TutorialHighlightArea* TabHighlight() const override { return InventoryHud().GetMeltingTabHighlight(); }
    core::Event<>& TabClick() const override { return TabActions().OnMeltTabClick(); }
    float FocusDuration() const override { return Config().MeltingTabFocusDuration; }
    float PointerFadeDuration() const override { return Config().ClickAnimationFadeDuration; }
};

}  // namespace Meta::Tutorials::Scenarios::Melting
