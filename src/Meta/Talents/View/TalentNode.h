#pragma once

#include "Meta/Talents/View/NodeLevelView.h"
#include "Meta/Talents/View/TalentNodeState.h"
#include "Meta/Talents/View/TalentNodeStateData.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Talents::Configs {
struct TalentNodeData;
}

namespace Meta::Talents::View {

class GrayscaleImage;
class LineBetweenObjects;

/// One node of the talents board: its look for its state, its level badge and its
/// selection; a click sends a TalentNodeClickEvent with the node's id up to the window.
class TalentNode : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    /// Backs for nodes whose data names none.
    static constexpr const char* DefaultBackIcon = "talents/node_back";
    static constexpr const char* DefaultLockedBackIcon = "talents/node_back_locked";

    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> backImage, outlineImage, selectedImage, talentIcon;
    engine::Handle<GrayscaleImage> iconGrayscale;
    engine::Handle<NodeLevelView> levelView;
    engine::Handle<engine::ui::RectTransform> tutorialClick, tutorialHighlight;
    /// One entry per state; a state without an entry keeps the node's last look.
    std::vector<TalentNodeStateData> stateData;
    /// Back tint per state, in TalentNodeState order.
    std::array<engine::Color, 6> stateColors{};

    /// Listens to `button`; for a node whose button is set after it woke up. Once only.
    void ConnectButton();
    /// The node's data: its id and its sprites.
    void SetData(std::shared_ptr<const Configs::TalentNodeData> data);
    void Setup(const std::string& id, TalentNodeState state, int index, size_t levels);
    TalentNodeState State() const { return _state; }
    const std::string& Id() const { return _id; }
    void SetSelected(bool selected);
    void MakeInteractive(bool interactive) { _interactable = interactive; }
    bool IsInteractive() const { return _interactable; }
    /// A tutorial's pulsing of the node; stopping puts its scale back.
    void Pulsate(bool pulsate);
    bool IsPulsating() const { return _pulse.IsActive(); }
    LineBetweenObjects* InputLine() const { return _inputLine; }
    void SetInputLine(LineBetweenObjects* line) { _inputLine = line; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const TalentNodeStateData* StateDataOf(TalentNodeState state) const;
    void ApplyLooks(const TalentNodeStateData& looks);

    std::string _id;
    std::shared_ptr<const Configs::TalentNodeData> _data;
    TalentNodeState _state = TalentNodeState::Closed;
    bool _interactable = true;
    LineBetweenObjects* _inputLine = nullptr;
    engine::ui::UiEvent<>::ListenerId _listener{};
    bool _connected = false;
    tween::Tween _pulse;
};

}  // namespace Meta::Talents::View
