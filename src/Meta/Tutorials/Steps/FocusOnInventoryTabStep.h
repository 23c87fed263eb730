/*
 * Guides the player to one inventory tab through hooks that a derived step fills in. Run prepares
 * a hidden hand, locks the window except for the tab, listens for the click and starts Focus,
 * which brings in the shade at once and the hand after a delay. A click may come before the hand
 * appears, so Focus and Undo share the two handles: Undo clears them, and Focus looks at the hand
 * again after its wait. End and OnDispose both lead to Undo.
 */
#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Hud/Controllers/InventoryTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/ITutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Points the player at one of the inventory window's recipe tabs: the window is locked
/// but for that tab, which shows through the shade; after the focus time a hand fades in
/// on it. Completes on a click of that tab; End takes the shade, the hole and the hand away.
template <class TConfig>
class FocusOnInventoryTabStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                            std::shared_ptr<Hud::Controllers::InventoryTutorialHUDController>,
                            std::shared_ptr<Inventory::Services::InventoryActionTransmitter>>;
    FocusOnInventoryTabStep(std::shared_ptr<TConfig> config, std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                            std::shared_ptr<Hud::Controllers::InventoryTutorialHUDController> inventory,
                            std::shared_ptr<Inventory::Services::InventoryActionTransmitter> actions)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _shade(std::move(shade)),
          _hudFactory(std::move(hudFactory)), _inventory(std::move(inventory)), _actions(std::move(actions)) {
        if (!_shade || !_hudFactory || !_inventory || !_actions)
            throw std::invalid_argument("FocusOnInventoryTabStep needs the shade, the HUD factory and the inventory");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        _click = _hudFactory->CreateClickAnimation(TabClickAnchor());
        // Without a hand the step still works: the tab stays highlighted and clickable, and Focus
        // stops after its wait.
        if (auto* click = _click.Get()) {
            SetUpPointer(*click);
            // Hidden until Focus shows it, or the hand would be on screen during the whole fade of
            // the shade.
            click->Draw(false);
        }
        // Kept in a handle so that Undo closes the same hole that Focus opened, without asking the
        // derived step again.
        _area = TabHighlight();
        // The whole window is locked first and the one tab opened after it; in the other order the
        // lock would cover the tab too.
        _inventory->MakeInteractive(false);
        _inventory->MakeTabInteractable(Category(), true);
        this->Keep(TabClick().Subscribe([this] { this->SetCompleted(); }));
        Focus(this->StepToken()).Forget();
    }

    void End() override {
        Base::TutorialStepBase<TConfig>::End();
        Undo();
    }

protected:
    virtual Inventory::InventoryCategory Category() const = 0;
    virtual Hud::View::ITutorialClickAnchor* TabClickAnchor() const = 0;
    virtual Hud::View::TutorialHighlightArea* TabHighlight() const = 0;
    // Has to be the event of the tab that Category names. The step completes on each raise without
    // checking which tab it was, so an event shared by several tabs would let a wrong one finish
    // it.
    virtual core::Event<>& TabClick() const = 0;
    // Used both as the length of the shade's fade and as the wait before the hand.
    virtual float FocusDuration() const = 0;
    virtual float PointerFadeDuration() const = 0;
    /// The pointer's direction and angles; the base keeps the template's.
    virtual void SetUpPointer(Hud::View::TutorialClickAnimation&) {}

    Hud::Controllers::InventoryTutorialHUDController& InventoryHud() const { return *_inventory; }
    Inventory::Services::InventoryActionTransmitter& TabActions() const { return *_actions; }

    void OnDispose() override { Undo(); }

private:
    // With a FocusDuration of 0.5 and a PointerFadeDuration of 0.25, the shade fades in from 0 to
    // 0.5, the hand starts to appear at 0.5 and is fully visible at 0.75.
    tasks::Task<void> Focus(tasks::CancellationToken token) {
        _shade->FadeIn(FocusDuration());
        _shade->Highlight(_area.Get());
        co_await tasks::Delay(FocusDuration(), token);
        // Read after the wait, not before it: Undo may have disposed the hand in the meantime and
        // left the handle empty.
        auto* click = _click.Get();
        if (!click) co_return;
        click->Draw(true);
        click->FadeInFromZero(PointerFadeDuration());
        click->Run();
        _shade->Ignore(click);
    }

    // Also when the tutorial goes while the step runs: a tutorial leaves no shade, hole or hand behind.
    void Undo() {
        // Can run twice, from End and then from OnDispose. The cleared handle keeps the second
        // pass from disposing the hand again. The lock that Run put on the window is not lifted
        // here.
        _shade->FadeOut();
        _shade->NoHighlight(_area.Get());
        _area = {};
        if (auto* click = _click.Get()) click->Dispose();
        _click = {};
    }

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Hud::Controllers::InventoryTutorialHUDController> _inventory;
    std::shared_ptr<Inventory::Services::InventoryActionTransmitter> _actions;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
};

}  // namespace Meta::Tutorials::Steps
