/*
 * Shows trophy cards in one column and passes taps on them and on the close button out as the
 * window's own events. AddTrophy keeps a card beside its subscription in _cards, and ClearTrophies
 * empties that list and hands the cards back. Widgets set up by the template are reached through
 * handles that are checked at the time of use, so a setter whose widget is gone does nothing.
 */
#include "Meta/Trophies/View/TrophyWindowView.h"

#include "Meta/Ranks/Configs/RankDescriptor.h"
#include "Meta/Trophies/Configs/TrophyDescriptor.h"
#include "Meta/Trophies/Pools/TrophyCardPool.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

namespace Meta::Trophies::View {

namespace {
// Space reserved up front, not a limit: an eleventh card still goes in and the vector grows.
constexpr size_t CardsRoom = 10;
}

tasks::Task<void> TrophyWindowView::Construct() {
    // The test of _close keeps a second Construct from adding a second listener, which would raise
    // the request twice per tap.
    if (auto* button = closeButton.Get(); button && !_close)
        _close = button->OnClick().AddListener([this] { _onCloseRequest.Raise(); });
    return BaseWindow::Construct();
}

tasks::Task<void> TrophyWindowView::Deconstruct() {
    if (auto* button = closeButton.Get(); button && _close) button->OnClick().RemoveListener(*_close);
    // Reset even when the button is already gone, so that the next Construct registers again.
    _close.reset();
    return BaseWindow::Deconstruct();
}

void TrophyWindowView::Initialize() {
    _cards.clear();
    _cards.reserve(CardsRoom);
}

void TrophyWindowView::AddTrophy(TrophyCard& card) {
    auto* transform = card.GetTransform();
    transform->SetParent(trophyContainer ? trophyContainer->GetTransform() : nullptr, false);
    transform->SetLocalScale({1.f, 1.f, 1.f});
    transform->SetLocalPosition({0.f, 0.f, 0.f});
    // The subscription sits next to the handle, so dropping the entry also ends the forwarding,
    // whose lambda holds this view.
    _cards.push_back({engine::Handle<TrophyCard>(&card), card.OnCollectRequest().Subscribe([this](TrophyCard& pressed) {
                          _onCollectRequest.Raise(pressed);
                      })});
}

void TrophyWindowView::ClearTrophies() {
    // Taken out first: a card's own tap may have led here.
    auto cards = std::move(_cards);
    // A moved-from vector has no promised content, so it is cleared before it is used again.
    _cards.clear();
    _cards.reserve(CardsRoom);
    for (auto& shown : cards) {
        // Unsubscribed before the card goes back, or its next user's taps would still reach this
        // window.
        shown.collect = {};
        auto* card = shown.card.Get();
        if (!card) continue;
        if (auto pool = card->Pool.lock())
            pool->Return(card);
        else
            engine::Object::Destroy(card->GetGameObject());
    }
}

std::vector<TrophyCard*> TrophyWindowView::GetTrophies() const {
    std::vector<TrophyCard*> cards;
    for (const auto& shown : _cards)
        if (auto* card = shown.card.Get()) cards.push_back(card);
    return cards;
}

void TrophyWindowView::SetExperience(int32_t experience) {
    if (auto* meter = experienceMeter.Get()) meter->SetExperience(experience);
}

void TrophyWindowView::SetExperienceProgress(float progress) {
    if (auto* meter = experienceMeter.Get()) meter->SetProgress(progress);
}

void TrophyWindowView::SetCurrentLevel(const Configs::TrophyDescriptor& level) {
    if (auto* meter = experienceMeter.Get()) {
        meter->SetCurrentLevel(level.Level);
        meter->SetCurrentExperience(level.Experience);
    }
}

void TrophyWindowView::SetNextLevel(const Configs::TrophyDescriptor& level) {
    if (auto* meter = experienceMeter.Get()) {
        meter->SetNextLevel(level.Level);
        meter->SetNextExperience(level.Experience);
    }
}

void TrophyWindowView::SetRank(const Ranks::Configs::RankDescriptor& rank) {
    if (auto* widget = rankWidget.Get()) {
        widget->SetTitle(rank.Name);
        widget->SetIcon(rank.Icon.empty() ? nullptr : engine::SpriteLibrary::Get(rank.Icon));
    }
}

}  // namespace Meta::Trophies::View
