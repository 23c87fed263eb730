#pragma once

#include "Meta/Talents/View/TalentNodeState.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <string>

namespace Meta::Talents::View {

class LineBetweenObjects;

/// One node of the talents board: its look for its state, its level badge and its
/// selection; a click is reported with the node's id.
class TalentNode : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> backImage, outlineImage, selectedImage;
    engine::Handle<engine::ui::Text> levelText;
    /// Back colour per state, in TalentNodeState order.
    std::array<engine::Color, 6> stateColors{};

    core::Event<const std::string&>& OnClick() { return _onClick; }

    /// Listens to `button`; for a node whose button is set after it woke up. Once only.
    void ConnectButton();
    void Setup(const std::string& id, TalentNodeState state, int index, size_t levels);
    TalentNodeState State() const { return _state; }
    const std::string& Id() const { return _id; }
    void SetSelected(bool selected);
    void MakeInteractive(bool interactive) { _interactable = interactive; }
    LineBetweenObjects* InputLine() const { return _inputLine; }
    void SetInputLine(LineBetweenObjects* line) { _inputLine = line; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _id;
    TalentNodeState _state = TalentNodeState::Closed;
    bool _interactable = true;
    LineBetweenObjects* _inputLine = nullptr;
    core::Event<const std::string&> _onClick;
    engine::ui::UiEvent<>::ListenerId _listener{};
    bool _connected = false;
};

}  // namespace Meta::Talents::View
