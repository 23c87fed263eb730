/*
 * Explains merging in a dialogue while the shade covers the rest of the screen. Run starts the
 * dialogue, fades the shade in, exempts the dialogue window and highlights the merge area. The end
 * of the dialogue calls OnDialogueEnd, which completes the step and swaps that highlight for a
 * wider one that stays on for the steps that follow.
 */
#include "Meta/Tutorials/Scenarios/ModuleMerge/StartMergeDialogStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

StartMergeDialogStep::StartMergeDialogStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                                           std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                           std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                                           std::shared_ptr<Hud::Services::TutorialShadeService> shade)
    : DialogableStep(std::move(config), std::move(dialogues)), _modules(std::move(modules)), _shade(std::move(shade)) {
    if (!_modules || !_shade)
        throw std::invalid_argument("StartMergeDialogStep needs the modules window and the shade");
}

void StartMergeDialogStep::Run() {
    DialogableStep::Run();
    Say(Config().StartMergeDialog, [this] { OnDialogueEnd(); });
    _shade->FadeIn();
    _shade->Ignore(Dialogues().GetWindow());
    // Kept in a handle so that OnDialogueEnd takes off the very area highlighted here.
    _mergeArea = _modules->GetMergeHighlight();
    _shade->Highlight(_mergeArea.Get());
}

void StartMergeDialogStep::OnDialogueEnd() {
    SetCompleted();
    // The merge step works in this area; it takes the highlight away when it ends.
    _shade->Highlight(_modules->GetMergeAndInventoryHighlight());
    // Dropped only after the wider area is highlighted, so the shade is not left without a
    // highlight in between.
    _shade->NoHighlight(_mergeArea.Get());
}

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
