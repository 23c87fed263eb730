#pragma once

#include "Meta/RecipeExecution/View/RecipeLockedView.h"
#include "Meta/RecipeExecution/View/RecipeOpenedView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Meta::RecipeExecution::View {

/// One recipe card, open or locked. Writes its recipe id into the start and open events
/// passing up from its parts.
class RecipeView : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    std::string id;
    engine::Handle<RecipeOpenedView> openedView;
    engine::Handle<RecipeLockedView> lockedView;
    engine::Handle<engine::ui::RectTransform> tutorialClick;
    engine::Handle<engine::ui::RectTransform> tutorialHighlight;

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    /// The open part shown for an open recipe, the locked part otherwise.
    void SetOpened(bool open);
    /// Both parts' duration labels.
    void SetDurationLabel(const std::string& text);
    RecipeOpenedView* OpenedView() const { return openedView.Get(); }
    RecipeLockedView* LockedView() const { return lockedView.Get(); }
    engine::ui::RectTransform* TutorialClick() const { return tutorialClick.Get(); }
    engine::ui::RectTransform* TutorialHighlight() const { return tutorialHighlight.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Meta::RecipeExecution::View
