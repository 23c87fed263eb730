#include "Meta/Talents/View/TalentNode.h"

#include "Meta/Talents/TalentsConstants.h"
#include "Meta/Talents/View/TalentInfoTexts.h"
#include "platform/engine/GameObject.h"

namespace Meta::Talents::View {

void TalentNode::Awake() { ConnectButton(); }

void TalentNode::ConnectButton() {
    auto* b = button.Get();
    if (_connected || !b) return;
    _connected = true;
    _listener = b->OnClick().AddListener([this] {
        // The root is always opened and has nothing to show.
        if (_interactable && _id != TalentsConstants::BASE_TALENT_ID) _onClick.Raise(_id);
    });
}

void TalentNode::OnDestroy() {
    if (auto* b = button.Get(); b && _connected) b->OnClick().RemoveListener(_listener);
}

void TalentNode::Setup(const std::string& id, TalentNodeState state, int index, size_t levels) {
    _id = id;
    _state = state;
    if (auto* text = levelText.Get()) {
        text->GetGameObject()->SetActive(id != TalentsConstants::BASE_TALENT_ID);
        text->SetText(TalentInfoTexts::BadgeText(index, levels));
    }
    if (auto* back = backImage.Get()) back->SetColor(stateColors[static_cast<size_t>(state)]);
    if (auto* outline = outlineImage.Get()) outline->SetEnabled(IsOpenedState(state));
}

void TalentNode::SetSelected(bool selected) {
    if (auto* image = selectedImage.Get()) image->GetGameObject()->SetActive(selected);
}

}  // namespace Meta::Talents::View
