/*
 * Draws one board node and reports clicks on it. SetData supplies the id and sprites, and Setup
 * then applies a state through the matching stateData entry. Setup should follow SetData, since
 * ApplyLooks takes its sprites from the stored data and SetData puts the unlocked ones back.
 * Clicking and pulsing run independently of the state.
 */
#include "Meta/Talents/View/TalentNode.h"

#include "Meta/Talents/Configs/TalentNodeData.h"
#include "Meta/Talents/Events/TalentNodeClickEvent.h"
#include "Meta/Talents/TalentsConstants.h"
#include "Meta/Talents/View/GrayscaleImage.h"
#include "Meta/Talents/View/TalentInfoTexts.h"
#include "UI/Animations/ScaleTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

namespace Meta::Talents::View {

namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseHalfPeriod = 0.45f;

std::shared_ptr<engine::Sprite> SpriteOr(const std::string& name, const char* fallback) {
    return engine::SpriteLibrary::Get(name.empty() ? std::string(fallback) : name);
}

}  // namespace

void TalentNode::Awake() {
    UiElement::Awake();
    ConnectButton();
}

// May be called repeatedly: without a button it does nothing and can be tried again later, and
// _connected prevents a second listener, which would send each click twice.
void TalentNode::ConnectButton() {
    auto* b = button.Get();
    if (_connected || !b) return;
    _connected = true;
    _listener = b->OnClick().AddListener([this] {
        // The root is always opened and has nothing to show.
        if (_interactable && _id != TalentsConstants::BASE_TALENT_ID) DispatchEvent(Events::TalentNodeClickEvent{_id});
    });
}

// The tween works on this node's transform and the listener captures `this`, so both must end with
// the node.
void TalentNode::OnDestroy() {
    _pulse.Kill();
    if (auto* b = button.Get(); b && _connected) b->OnClick().RemoveListener(_listener);
}

// Null data clears the stored pointer but keeps the id and the sprites already drawn.
void TalentNode::SetData(std::shared_ptr<const Configs::TalentNodeData> data) {
    _data = std::move(data);
    if (!_data) return;
    _id = _data->id;
    GetGameObject()->SetName(_data->id);
    if (auto* icon = talentIcon.Get()) icon->SetSprite(engine::SpriteLibrary::Get(_data->icon));
    if (auto* back = backImage.Get()) back->SetSprite(SpriteOr(_data->backIcon, DefaultBackIcon));
}

// The first matching entry wins if a state is listed twice.
const TalentNodeStateData* TalentNode::StateDataOf(TalentNodeState state) const {
    for (const auto& entry : stateData)
        if (entry.state == state) return &entry;
    return nullptr;
}

void TalentNode::Setup(const std::string& id, TalentNodeState state, int index, size_t levels) {
    _id = id;
    _state = state;
    const auto* looks = StateDataOf(state);
    if (auto* level = levelView.Get()) {
        // The root never shows a badge; for other nodes a state without an entry shows it by
        // default.
        level->Show(id != TalentsConstants::BASE_TALENT_ID && (!looks || looks->isShowLevel));
        level->SetText(TalentInfoTexts::BadgeText(index, levels));
    }
    // The tint is applied even when the state has no entry. The state's number is the index, so
    // stateColors must keep one slot per enumerator.
    if (auto* back = backImage.Get()) back->SetColor(stateColors[static_cast<size_t>(state)]);
    if (looks) ApplyLooks(*looks);
}

void TalentNode::ApplyLooks(const TalentNodeStateData& looks) {
    if (auto* outline = outlineImage.Get()) {
        outline->SetEnabled(looks.needOutline);
        if (looks.needOutline) outline->SetColor(looks.outlineColor);
    }
    // The outline needs no node data, but the sprites do, so a node without data stops here.
    if (!_data) return;
    if (auto* back = backImage.Get())
        back->SetSprite(looks.isBackLockedState ? SpriteOr(_data->lockedBackIcon, DefaultLockedBackIcon)
                                                : SpriteOr(_data->backIcon, DefaultBackIcon));
    auto* icon = talentIcon.Get();
    if (!icon) return;
    // Without a lock icon of its own the node's icon is drawn grey.
    const bool ownLockIcon = !_data->lockIcon.empty();
    // With the grey flag on, a node that has a lock icon shows it ungreyed, while one without
    // keeps its own icon and has it greyed.
    icon->SetSprite(engine::SpriteLibrary::Get(looks.isIconGrayscaleOn && ownLockIcon ? _data->lockIcon : _data->icon));
    if (auto* grey = iconGrayscale.Get()) grey->SetGrayscale(looks.isIconGrayscaleOn && !ownLockIcon);
}

void TalentNode::SetSelected(bool selected) {
    if (auto* image = selectedImage.Get()) image->GetGameObject()->SetActive(selected);
}

void TalentNode::Pulsate(bool pulsate) {
    // Skips a request that matches the current condition, so a running pulse isn't restarted.
    if (pulsate == _pulse.IsActive()) return;
    auto* transform = GetTransform();
    if (!pulsate) {
        _pulse.Kill();
        // Killing the tween can leave the scale anywhere between 1 and 1.12, so it is reset by
        // hand.
        transform->SetLocalScale({1, 1, 1});
        return;
    }
    _pulse = UI::Animations::ScaleTween::To(transform, kPulseScale, kPulseHalfPeriod);
    _pulse.SetEase(tween::Ease::InOutSine).SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace Meta::Talents::View
