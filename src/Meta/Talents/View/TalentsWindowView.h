#pragma once

#include "Meta/Talents/View/TalentsTreeLayout.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"

#include <map>
#include <memory>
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
/// right-angled lines, and the info panel of the selected node.
class TalentsWindowView : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<engine::ui::Button> exitButton;
    engine::Handle<engine::ui::RectTransform> treeContainer;
    engine::Handle<engine::GameObject> nodesRoot, linesRoot;
    engine::Handle<TalentInfoPanel> talentInfoPanel;
    engine::Handle<engine::ui::ScrollRect> scroll;
    engine::Handle<TalentsTutorialElements> tutorial;
    TalentsTreeLayout::Margins freeBorderZone = TalentsTreeLayout::DefaultMargins;
    engine::Vector2 nodeSize{120, 120};

    core::Event<const std::string&>& OnTalentNodeClick() { return _onNodeClick; }
    /// Raised by the info panel with the id and the get-method.
    core::Event<const std::string&, const std::string&>& OnBuyTalentClick() { return _onBuyClick; }
    core::Event<>& OnExitClick() { return _onExit; }
    /// The info panel's close button.
    core::Event<>& OnCloseTalentInfo() { return _onCloseInfo; }

    /// Rebuilds the board from the service's tree and centres it on the focus node.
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
    void Awake() override;
    void OnDestroy() override;
    /// Lays the board out again when the viewport's size is new, and keeps it in its limits.
    void LateUpdate() override;

private:
    engine::ui::RectTransform* Viewport() const;
    void ApplyCentring();
    void KeepInLimits();

    void SetupNode(TalentNode& node, const std::string& id);
    void RenderLines();
    engine::Color LineColor(const TalentNode& node) const;

    std::shared_ptr<Services::TalentsService> _service;
    std::map<std::string, TalentNode*> _talentNodes;
    std::vector<std::string> _order;
    TalentsTreeLayout _layout;
    TalentNode* _lastNodeClicked = nullptr;
    core::Event<const std::string&> _onNodeClick;
    core::Event<const std::string&, const std::string&> _onBuyClick;
    core::Event<> _onExit;
    core::Event<> _onCloseInfo;
    engine::Vector2 _laidOutViewport{0, 0};
    std::string _focusId;
    engine::Vector2 _focusOffset{0, 0};
    engine::Vector2 _centredPosition{0, 0};
    std::vector<core::Subscription> _subscriptions;
    engine::ui::UiEvent<>::ListenerId _exitListener{};
};

}  // namespace Meta::Talents::View
