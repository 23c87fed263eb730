/*
 * Leads the player to open one chest under temporary shop rules. Run subscribes to openings, finds
 * the card, switches the rules on and starts Focus, which waits for the shade before it shows the
 * hand, unlocks the card and speaks. End removes the visuals and the dialogue, then calls Restore,
 * which OnDispose also reaches. The _restored flag ties the two together, so the shop's rules are
 * put back once for each Run.
 */
#include "Meta/Tutorials/Scenarios/FreeModule/FocusOnChestStep.h"

#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Scenarios::FreeModule {

FocusOnChestStep::FocusOnChestStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                                   std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                   std::shared_ptr<Chests::Services::ChestService> chests,
                                   std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> shop,
                                   std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                   std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                   std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory)
    : DialogableStep(std::move(config), std::move(dialogues)), _chests(std::move(chests)), _shop(std::move(shop)),
      _lobby(std::move(lobby)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)) {
    if (!_chests || !_shop || !_lobby || !_shade || !_hudFactory)
        throw std::invalid_argument("FocusOnChestStep needs the chests, the shop, the shade and the HUD factory");
}

void FocusOnChestStep::Run() {
    DialogableStep::Run();
    // An opening of that chest, not any change of the chests (a chest granted, a cooldown).
    Keep(_chests->OnOpened().Subscribe([this](const std::string& chestId) {
        // Other chests can be opened while the step runs; their ids do not match and are passed
        // over.
        if (chestId == Config().ChestId) SetCompleted();
    }));
    _card = _shop->GetChestCard(Config().ChestId);
    // A missing card is logged, not thrown: the hand is then made with a null anchor, and the step
    // can still complete if the chest is opened.
    if (!_card) Log("no chest card \"" + Config().ChestId + "\" in the shop");
    _hand = _hudFactory->CreateClickAnimation(_card ? _card->TutorialClick() : nullptr);
    // The hand stays hidden until the shade has closed in; Focus draws it.
    if (auto* hand = _hand.Get()) hand->Draw(false);
    // Set just before the shop's rules change, so that from here on either way out puts them back.
    _restored = false;
    _shop->UseFreeChestOpeningMode(true);
    _shop->UseOnlyFixedModuleChestDropMode(Config().ModuleId);
    Focus(StepToken()).Forget();
}

tasks::Task<void> FocusOnChestStep::Focus(tasks::CancellationToken token) {
    _shade->FadeIn(Config().ChestFocusDuration);
    _shade->Highlight(_card.Get());
    // The shade fades for the same duration, so the hand and the dialogue come when it is done;
    // cancelling the token ends the wait.
    co_await tasks::Delay(Config().ChestFocusDuration, token);
    // The handles are read again after the wait, because the views may have gone in the meantime.
    if (auto* hand = _hand.Get()) {
        hand->Draw(true);
        hand->Run();
        _shade->Ignore(hand);
    }
    // Only this card is opened to taps; the rest of the shop keeps the lock it came in with until
    // Restore.
    if (auto* card = _card.Get()) card->MakeInteractive(true);
    Say(Config().FreeRewardDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        _shade->Ignore(window);
        // The dialogue's blocker would stop the tap the hand asks for.
        if (auto* card = _card.Get()) window->AddRaycastHole(engine::ui::RectTransform::Of(card->GetGameObject()));
    }
}

void FocusOnChestStep::End() {
    DialogableStep::End();
    Dialogues().Cancel();
    _shade->NoHighlight(_card.Get());
    _shade->FadeOut();
    if (auto* hand = _hand.Get()) hand->Dispose();
    _hand = {};
    Restore();
}

// Covers a step dropped before its End.
void FocusOnChestStep::OnDispose() { Restore(); }

void FocusOnChestStep::Restore() {
    // The flag starts as true, so disposing of a step that never ran does not unlock windows or
    // reset the chest rules. After End it is true again, and a later OnDispose changes nothing.
    if (_restored) return;
    _restored = true;
    _shop->MakeInteractive(true);
    _lobby->MakeInteractive(true);
    _shop->UseFreeChestOpeningMode(false);
    _shop->UseDefaultChestDrop();
}

}  // namespace Meta::Tutorials::Scenarios::FreeModule
