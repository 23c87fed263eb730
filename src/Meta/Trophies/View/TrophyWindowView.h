#pragma once

#include "Meta/Ranks/View/RankWidget.h"
#include "Meta/Trophies/View/ExperienceMeter.h"
#include "Meta/Trophies/View/TrophyCard.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Meta::Ranks::Configs {
struct RankDescriptor;
}
namespace Meta::Trophies::Configs {
struct TrophyDescriptor;
}

namespace Meta::Trophies::View {

/// The trophy window: the experience meter, the rank and a column of trophy cards.
class TrophyWindowView : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<engine::ui::RectTransform> trophyContainer;
    engine::Handle<ExperienceMeter> experienceMeter;
    engine::Handle<Ranks::View::RankWidget> rankWidget;
    engine::Handle<engine::ui::Button> closeButton;

    /// The close button raises OnCloseRequest while the window is open.
    tasks::Task<void> Construct() override;
    tasks::Task<void> Deconstruct() override;

    /// Starts an empty list of cards.
    void Initialize();
    /// Puts the card at the column's end and passes its collect request on.
    void AddTrophy(TrophyCard& card);
    /// Returns every card to its pool.
    void ClearTrophies();
    /// The listed cards that still exist, in column order.
    std::vector<TrophyCard*> GetTrophies() const;

    void SetExperience(int32_t experience);
    void SetExperienceProgress(float progress);
    /// The descriptor's level number and threshold.
    void SetCurrentLevel(const Configs::TrophyDescriptor& level);
    void SetNextLevel(const Configs::TrophyDescriptor& level);
    void SetRank(const Ranks::Configs::RankDescriptor& rank);

    core::Event<>& OnCloseRequest() { return _onCloseRequest; }
    core::Event<TrophyCard&>& OnCollectRequest() { return _onCollectRequest; }

private:
    struct ShownCard {
        engine::Handle<TrophyCard> card;
        core::Subscription collect;
    };

    std::vector<ShownCard> _cards;
    std::optional<engine::ui::UiEvent<>::ListenerId> _close;
    core::Event<> _onCloseRequest;
    core::Event<TrophyCard&> _onCollectRequest;
};

}  // namespace Meta::Trophies::View
