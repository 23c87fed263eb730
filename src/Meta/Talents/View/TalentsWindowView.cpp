/*
 * Turns the service's talents into a board of nodes and lines and keeps it in place while the
 * player scrolls. BuildTree does the whole set-up in a fixed order: clear, create nodes, fit the
 * layout, shift the nodes, draw lines, centre, listen. After that, click events from the root lead
 * to SelectNode and ShowInfo, and UpdateUi refreshes the looks without moving anything. LateUpdate
 * runs after the frame's scrolling, centres again on a new viewport size and applies the limits.
 * The id-to-node map is shared by all of these and is also lent to the tutorial.
 */
#include "Meta/Talents/View/TalentsWindowView.h"

#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/TalentsConstants.h"
#include "Meta/Talents/View/GrayscaleImage.h"
#include "Meta/Talents/View/LineBetweenObjects.h"
#include "Meta/Talents/View/NodeLevelView.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentInfoTexts.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsTutorialElements.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace Meta::Talents::View {

namespace {

using UI::Templates::TemplateParts;

// Back tints over the back sprites, in TalentNodeState order.
const std::array<engine::Color, 6> kStateColors{
    engine::Color::FromBytes(200, 200, 200), engine::Color::FromBytes(170, 255, 190),
    engine::Color::FromBytes(255, 225, 170), engine::Color::FromBytes(200, 225, 255),
    engine::Color::FromBytes(170, 190, 230), engine::Color::FromBytes(255, 220, 150)};

// Both EnoughResources states share green, while the two short of resources differ: amber when
// available, blue when opened. Closed is the one row given no colour of its own.
std::vector<TalentNodeStateData> StateLooks() {
    using S = TalentNodeState;
    const auto green = engine::Color::FromBytes(120, 230, 120), amber = engine::Color::FromBytes(240, 170, 60);
    const auto blue = engine::Color::FromBytes(110, 170, 255), gold = engine::Color::FromBytes(255, 215, 90);
    return {{S::Closed, true, true, true, false, {}},
            {S::AvailableEnoughResources, false, true, false, true, green},
            {S::AvailableNotEnoughResources, false, true, false, true, amber},
            {S::OpenedEnoughResources, false, true, false, true, green},
            {S::OpenedNotEnoughResources, false, true, false, true, blue},
            {S::MaxLevel, false, true, false, true, gold}};
}

// The child list is copied first, because destroying a child changes its parent's list during the
// loop. Destruction is immediate so that the old objects are gone before BuildTree adds new ones
// under the same root. A null root is ignored.
void DestroyChildren(engine::GameObject* root) {
    if (!root) return;
    const auto children = root->GetTransform()->Children();
    for (auto* child : children) engine::Object::DestroyImmediate(child->GetGameObject());
}

// A node view built in code: back, outline, selection frame and level badge.
TalentNode* CreateNode(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    auto* rect = TemplateParts::Child(parent, name.c_str(), {0.f, 1.f}, position, size);
    // With the pivot at the top-left, the anchored position is the node's corner, which is what
    // TalentsTreeLayout and the lines are given.
    rect->SetPivot({0.f, 1.f});
    auto& object = *rect->GetGameObject();
    auto* outlineRect = TemplateParts::Fill(object, "Outline");
    auto* outline = TemplateParts::Panel(*outlineRect, engine::Color::FromBytes(255, 230, 140));
    outline->SetRaycastTarget(false);
    // The back is 12 smaller than the node and created after the outline, so 6 of the outline
    // shows on every side. The outline, icon and selection bar take no raycasts, which leaves the
    // clicks to this button.
    auto* button = TemplateParts::Button(object, "Back", {0.5f, 0.5f}, {0.f, 0.f}, {size.x - 12, size.y - 12},
                                         engine::Color::White(), "", 20);
    auto* iconRect =
        TemplateParts::Child(*button->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.f, 12.f}, {size.x - 50, size.y - 50});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetRaycastTarget(false);
    auto* grey = iconRect->GetGameObject()->AddComponent<GrayscaleImage>();
    grey->image = icon;
    auto* selected =
        TemplateParts::Panel(*TemplateParts::Child(object, "Selected", {0.5f, 0.f}, {0.f, -14.f}, {size.x, 10.f}),
                             engine::Color::FromBytes(255, 255, 255));
    selected->SetRaycastTarget(false);
    // Under the icon, inside the node.
    auto* badge = TemplateParts::Label(object, "Level", {size.x, 30.f}, 24, "");
    // For a 120 node this is y = -40, so the 30-high badge spans -55 to -25. The 70-high icon,
    // raised by 12, ends at -23, just above it.
    engine::ui::RectTransform::Of(badge->GetGameObject())->SetAnchoredPosition({0.f, -size.y / 2 + 20});
    auto* levelView = badge->GetGameObject()->AddComponent<NodeLevelView>();
    levelView->root = badge->GetGameObject();
    levelView->levelText = badge;
    auto* node = object.AddComponent<TalentNode>();
    node->button = button;
    node->backImage = button->GetGameObject()->GetComponent<engine::ui::Image>();
    node->outlineImage = outline;
    node->selectedImage = selected;
    node->levelView = levelView;
    node->talentIcon = icon;
    node->iconGrayscale = grey;
    node->tutorialClick = rect;
    node->tutorialHighlight = outlineRect;
    node->stateData = StateLooks();
    node->stateColors = kStateColors;
    // Comes after selectedImage is set, so that a new node starts with its selection bar off.
    node->SetSelected(false);
    // The node woke up on AddComponent, before its button was set.
    node->ConnectButton();
    return node;
}

}  // namespace

// The listeners capture this view, so they must be gone before it is: the root could otherwise
// call into a destroyed object.
void TalentsWindowView::OnDestroy() { StopListening(); }

// Drops the earlier listeners first, so building the tree again doesn't handle each click twice.
// Without a root there is nothing to listen on and the board stays silent.
void TalentsWindowView::ListenOnRoot() {
    StopListening();
    auto* r = root.Get();
    if (!r) return;
    _nodeClick = r->AddEventListener<Events::TalentNodeClickEvent>(
        [this](Events::TalentNodeClickEvent& e) { SelectNode(e.Id); });
    _buyClick =
        r->AddEventListener<Events::BuyTalentClickEvent>([this](Events::BuyTalentClickEvent& e) { ShowInfo(e.Id); });
}

// Resetting the optionals makes a second call do nothing, so both a rebuild and the destruction
// may call it in any state.
void TalentsWindowView::StopListening() {
    if (_nodeClick) _nodeClick->Dispose();
    if (_buyClick) _buyClick->Dispose();
    _nodeClick.reset();
    _buyClick.reset();
}

// Can be called again at any time to replace the board. A null service, or no nodes root, leaves
// the node map empty and stops before anything is created.
void TalentsWindowView::BuildTree(std::shared_ptr<Services::TalentsService> talents) {
    _service = std::move(talents);
    DestroyChildren(nodesRoot.Get());
    DestroyChildren(linesRoot.Get());
    _talentNodes.clear();
    _order.clear();
    // This pointed at one of the nodes just destroyed, and the next SelectNode would otherwise
    // call into it. The focus id goes as well, so centring can't look for a node of the former
    // tree.
    _lastNodeClicked = nullptr;
    _focusId.clear();
    if (!_service || !nodesRoot.Get()) return;

    std::vector<engine::Vector2> positions;
    for (const auto& data : _service->GetAllTalents()) {
        // Null entries are skipped, and for a repeated id the first entry wins, so each id has one
        // node.
        if (!data || _talentNodes.count(data->id)) continue;
        // The data's y grows downwards and the UI's upwards: a talent at (300, 200) gets the
        // position (300, -200).
        const engine::Vector2 position{data->position.x, -data->position.y};
        auto* node = CreateNode(*nodesRoot.Get(), data->id, position, nodeSize);
        node->SetData(data);
        SetupNode(*node, data->id);
        _talentNodes.emplace(data->id, node);
        // The map sorts by id, so the service's own order is kept apart, for drawing the lines.
        _order.push_back(data->id);
        positions.push_back(position);
    }

    // The tutorial gets the address of a member map, which a rebuild refills in place, so the
    // pointer holds for as long as this view lives.
    if (auto* elements = tutorial.Get()) elements->Nodes = &_talentNodes;
    auto* container = treeContainer.Get();
    // Before the first frame the viewport may have no size yet; LateUpdate lays out again.
    const auto* viewport = Viewport();
    _laidOutViewport = viewport ? viewport->Size() : engine::Vector2{};
    _layout.Fit(positions, nodeSize.x, freeBorderZone, _laidOutViewport.y);
    if (container) {
        container->SetSizeDelta(_layout.ContainerSize());
        container->SetAnchoredPosition({0, 0});
    }
    // The shift is added to the current position, so it must run once per build. It has to precede
    // the lines and the centring, as both read the shifted positions.
    for (const auto& [id, node] : _talentNodes) {
        auto* rect = engine::ui::RectTransform::Of(node->GetGameObject());
        const auto p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({p.x + _layout.NodeOffset().x, p.y + _layout.NodeOffset().y});
    }
    RenderLines();

    // Without a start focus node the base talent is centred. If that is not on the board either,
    // no focus is set and just the limits place the container.
    if (const auto& focus = _service->GetStartFocusNode())
        CenterOnNode(focus->id, {0, 0});
    else if (_talentNodes.count(TalentsConstants::BASE_TALENT_ID))
        CenterOnNode(TalentsConstants::BASE_TALENT_ID, {0, 0});
    ListenOnRoot();
}

// Reads the state from the service on each call, so a change there shows on the node only once
// this runs again.
void TalentsWindowView::SetupNode(TalentNode& node, const std::string& id) {
    node.Setup(id, TalentInfoTexts::StateOf(*_service, id), _service->GetTalentIndex(id),
               _service->GetTalent(id).talentData.size());
}

// The colour follows the node the line leads into, not its prerequisite, so a line lights up when
// the later talent is opened.
engine::Color TalentsWindowView::LineColor(const TalentNode& node) const {
    const auto& data = _service->GetTalent(node.Id());
    return IsOpenedState(node.State()) ? data.lineColor : data.lockedLineColor;
}

void TalentsWindowView::RenderLines() {
    auto* lines = linesRoot.Get();
    if (!lines) return;
    for (const auto& id : _order) {
        auto* node = _talentNodes.at(id);
        for (const auto& prerequisite : _service->GetTalent(id).prerequisites) {
            const auto it = _talentNodes.find(prerequisite);
            // A prerequisite with no node on the board gets no line.
            if (it == _talentNodes.end()) continue;
            auto* rect = TemplateParts::Child(*lines, "Line", {0.f, 1.f}, {0, 0}, {0, 0});
            auto* line = rect->GetGameObject()->AddComponent<LineBetweenObjects>();
            node->SetInputLine(line);
            // The positions are top-left corners, so the node size goes with them for the line to
            // find its ends.
            line->SetObjects(engine::ui::RectTransform::Of(node->GetGameObject())->AnchoredPosition(),
                             engine::ui::RectTransform::Of(it->second->GetGameObject())->AnchoredPosition(), nodeSize);
            line->SetColor(LineColor(*node), IsOpenedState(node->State()));
        }
    }
}

void TalentsWindowView::UpdateUi() {
    if (!_service) return;
    for (const auto& [id, node] : _talentNodes) {
        // Must come before the line is coloured, since LineColor reads the state that this sets on
        // the node. A node without a drawn prerequisite has no input line.
        SetupNode(*node, id);
        if (auto* line = node->InputLine()) line->SetColor(LineColor(*node), IsOpenedState(node->State()));
    }
}

void TalentsWindowView::SelectNode(const std::string& id) {
    const auto it = _talentNodes.find(id);
    if (it == _talentNodes.end()) return;
    // Deselecting comes first so that a second click on the same node leaves it selected; the
    // other way round would switch it off. An unknown id keeps the present selection.
    if (_lastNodeClicked) _lastNodeClicked->SetSelected(false);
    it->second->SetSelected(true);
    _lastNodeClicked = it->second;
    ShowInfo(id);
}

void TalentsWindowView::ShowInfo(const std::string& id) {
    if (auto* panel = talentInfoPanel.Get()) panel->Show(id);
}

engine::ui::RectTransform* TalentsWindowView::Viewport() const {
    auto* container = treeContainer.Get();
    return container ? container->ParentRect() : nullptr;
}

// An unknown id changes nothing: the earlier focus and its offset stay in force.
void TalentsWindowView::CenterOnNode(const std::string& id, engine::Vector2 offset) {
    if (!_talentNodes.count(id)) return;
    _focusId = id;
    _focusOffset = offset;
    ApplyCentring();
}

void TalentsWindowView::ApplyCentring() {
    auto* container = treeContainer.Get();
    const auto it = _talentNodes.find(_focusId);
    if (!container || it == _talentNodes.end()) return;
    const auto* viewport = Viewport();
    auto* rect = engine::ui::RectTransform::Of(it->second->GetGameObject());
    auto position =
        _layout.CenterOn(rect->AnchoredPosition(), nodeSize, viewport ? viewport->Size() : engine::Vector2{});
    // CenterOn has already clamped, so the offset counts from the limited position. With x limits
    // 0 to 260 and a node that would need 400, an offset of -50 gives 210, not 260.
    position = _layout.Clamp({position.x + _focusOffset.x, position.y + _focusOffset.y});
    container->SetAnchoredPosition(position);
    _centredPosition = position;
    // A fling still running would carry the board away from the node just centred.
    if (auto* area = scroll.Get()) area->StopMovement();
}

void TalentsWindowView::LateUpdate() {
    if (_talentNodes.empty()) return;
    const auto* viewport = Viewport();
    const engine::Vector2 size = viewport ? viewport->Size() : engine::Vector2{};
    // Centring again on a new size gives up the place the player had scrolled to. Only the height
    // enters the limits, but the width also moves the centred position.
    if (size != _laidOutViewport) {
        _laidOutViewport = size;
        _layout.SetViewportHeight(size.y);
        ApplyCentring();
    }
    KeepInLimits();
}

void TalentsWindowView::KeepInLimits() {
    auto* container = treeContainer.Get();
    if (!container) return;
    const auto position = container->AnchoredPosition();
    auto clamped = _layout.Clamp(position);
    // A board smaller than its viewport has crossed limits on that axis, between which
    // the clamp would flip every frame: it stays where the centring put it.
    const auto again = _layout.Clamp(clamped);
    // Take a board 720 high in a viewport of 1000: top is -360 and bottom 360 - 1000 = -640.
    // Clamping -360 gives -640, and clamping that gives -360 again. A second clamp that differs
    // reveals this, and the axis is then held at the centred position, so dragging can't move it.
    if (again.x != clamped.x) clamped.x = _centredPosition.x;
    if (again.y != clamped.y) clamped.y = _centredPosition.y;
    // Within the limits nothing is written, so an ordinary drag or fling keeps its speed.
    if (clamped == position) return;
    container->SetAnchoredPosition(clamped);
    // Drop the fling along the axis that hit its limit.
    if (auto* area = scroll.Get()) {
        auto velocity = area->Velocity();
        if (clamped.x != position.x) velocity.x = 0;
        if (clamped.y != position.y) velocity.y = 0;
        area->SetVelocity(velocity);
    }
}

// Covers the exit button, the nodes and the panel. The scroll area is not touched, so this doesn't
// stop the board from being dragged.
void TalentsWindowView::MakeInteractive(bool interactive) {
    if (auto* button = exitButton.Get()) button->SetInteractable(interactive);
    for (const auto& [id, node] : _talentNodes) node->MakeInteractive(interactive);
    if (auto* panel = talentInfoPanel.Get()) panel->MakeInteractive(interactive);
}

}  // namespace Meta::Talents::View
