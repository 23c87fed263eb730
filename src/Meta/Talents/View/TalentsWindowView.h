#pragma once

#include "Meta/Talents/Events/BuyTalentClickEvent.h"
#include "Meta/Talents/Events/TalentNodeClickEvent.h"
#include "Meta/Talents/View/TalentsTreeLayout.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Meta::Talents::Services {
class TalentsService;
}

namespace Meta::Talents::View {

class TalentNode;
class TalentInfoPanel;
class LineBetweenObjects;
class TalentsTutorialElements;

/// The talents popup: the whole tree as a scrollable board of nodes joined by
/// right-angled lines, and the info panel of the selected node. Its nodes and panel
/// send their clicks up to `root` as UI events.
class TalentsWindowView : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<UI::Components::RootUIElement> root;
    engine::Handle<UI::Components::CloseWindowButton> exitButton;
    engine::Handle<engine::ui::RectTransform> treeContainer;
    engine::Handle<engine::GameObject> nodesRoot, linesRoot;
    engine::Handle<TalentInfoPanel> talentInfoPanel;
    engine::Handle<engine::ui::ScrollRect> scroll;
    engine::Handle<TalentsTutorialElements> tutorial;
    TalentsTreeLayout::Margins freeBorderZone = TalentsTreeLayout::DefaultMargins;
    engine::Vector2 nodeSize{120, 120};

    UI::Components::RootUIElement* Root() const { return root.Get(); }

    /// Rebuilds the board from the service's tree, centres it on the focus node, then
    /// listens on the root: a node click selects the node, a buy click shows the panel
    /// again (after the presenter's purchase, which listens first).
    void BuildTree(std::shared_ptr<Services::TalentsService> talents);
    /// Every node's look again, and its input line's colour, after a purchase.
    void UpdateUi();
    void SelectNode(const std::string& id);
    void ShowInfo(const std::string& id);
    /// Kept as the board's focus: done again once the viewport has its size, or a new one.
    void CenterOnNode(const std::string& id, engine::Vector2 offset);
    void MakeInteractive(bool interactive);

    const std::map<std::string, TalentNode*>& Nodes() const { return _talentNodes; }
    const TalentsTreeLayout& Layout() const { return _layout; }

protected:
    void OnDestroy() override;
    /// Lays the board out again when the viewport's size is new, and keeps it in its limits.
    void LateUpdate() override;

private:
    engine::ui::RectTransform* Viewport() const;
    void ApplyCentring();
    void KeepInLimits();

    void SetupNode(TalentNode& node, const std::string& id);
    void ListenOnRoot();
    void StopListening();
    void RenderLines();
    engine::Color LineColor(const TalentNode& node) const;

    std::shared_ptr<Services::TalentsService> _service;
    std::map<std::string, TalentNode*> _talentNodes;
    std::vector<std::string> _order;
    TalentsTreeLayout _layout;
    TalentNode* _lastNodeClicked = nullptr;
    engine::Vector2 _laidOutViewport{0, 0};
    std::string _focusId;
    engine::Vector2 _focusOffset{0, 0};
    engine::Vector2 _centredPosition{0, 0};
    template <class T>
    using Listener = com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<T>;
    std::optional<Listener<Events::TalentNodeClickEvent>> _nodeClick;
    std::optional<Listener<Events::BuyTalentClickEvent>> _buyClick;
};

}  // namespace Meta::Talents::View
