/*
 * Declares a stateless front to the talents window for tutorial steps: it stores the keeper and
 * the container and looks the window up again on every call. That is why all the methods can be
 * const although they change what the window shows.
 */
#pragma once

#include "platform/di/Args.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <string>

namespace Windows {
// Names are enough for the types declared here, as the header uses them just through pointers and
// shared_ptr; callers that use the results include the full types.
class WindowsContainer;
}
namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::Talents::Presenters {
class TalentsTutorialPresenter;
}
namespace Meta::Talents::View {
class TalentInfoPanel;
class TalentNode;
}  // namespace Meta::Talents::View
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the talents window; nothing while it is closed.
class TalentsTutorialHUDController {
public:
    using Inject =
        di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>, std::shared_ptr<Windows::WindowsContainer>>;
    TalentsTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper,
                                 std::shared_ptr<Windows::WindowsContainer> windowsContainer);

    void CenterOnTalentsNode(const std::string& talentId, engine::Vector2 offset) const;
    /// An empty tween while the window is closed.
    tween::Tween ZoomTalentsTree(float scale, float duration) const;
    // Null while the window is closed, so check the result before use. The same holds for the
    // other getters that return pointers.
    Talents::View::TalentNode* GetNode(const std::string& id) const;
    Talents::View::TalentInfoPanel* GetInfoPanel() const;
    View::TutorialHighlightArea* GetInfoPanelHighlight() const;
    View::ITutorialClickAnchor* GetInfoPanelBuyButtonTutorialClickAnchor() const;
    void MakeInteractable(bool state) const;
    void MakeBuyButtonInteractable(bool state) const;
    void MakeScrollable(bool state) const;
    void PlayInfoPanelBuyButtonShine(bool state) const;
    View::ITutorialClickAnchor* GetExitButtonTutorialClickAnchor() const;
    /// A talents window is among the windows container's children.
    bool IsTalentsWindowOnScreen() const;

private:
    // The one place that asks the keeper for the presenter; null means there is no window to act
    // on.
    Talents::Presenters::TalentsTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
    // May be null, unlike the keeper, which the constructor insists on.
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
};

}  // namespace Meta::Tutorials::Hud::Controllers
