#pragma once

#include "Meta/Trophies/Models/TrophyWindowModel.h"
#include "Meta/Trophies/View/TrophyWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Offers::Services {
class OfferProvider;
}
namespace Meta::Ranks::Services {
class RankService;
}
namespace Meta::Trophies::Factories {
class TrophyFactory;
}
namespace Meta::Trophies::Services {
class TrophyContentProcessor;
class TrophyService;
}  // namespace Meta::Trophies::Services

namespace Meta::Trophies::Presenters {

/// Runs the trophy window: the meter, the rank and the cards follow the track while it is
/// open, and a card's button collects its trophy and grants the reward. A trophy tied to an
/// offer presents the offer instead, and is collected once that offer has been obtained.
class TrophyWindowPresenter : public Windows::Common::BasePresenter<Models::TrophyWindowModel, View::TrophyWindowView> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Services::TrophyService>,
                 std::shared_ptr<Factories::TrophyFactory>, std::shared_ptr<Services::TrophyContentProcessor>,
                 std::shared_ptr<Offers::Services::OfferProvider>, std::shared_ptr<Ranks::Services::RankService>>;
    TrophyWindowPresenter(std::shared_ptr<Models::TrophyWindowModel> model, View::TrophyWindowView* window,
                          Windows::IWindowService& windowService, std::shared_ptr<Services::TrophyService> service,
                          std::shared_ptr<Factories::TrophyFactory> factory,
                          std::shared_ptr<Services::TrophyContentProcessor> contentProcessor,
                          std::shared_ptr<Offers::Services::OfferProvider> offerProvider,
                          std::shared_ptr<Ranks::Services::RankService> ranks);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    /// A card's button.
    void OnCollectRequest(View::TrophyCard& card);
    /// Collects the trophy and grants what the track hands back (nothing when it refuses).
    void CollectTrophy(const std::string& trophyId);
    /// Collects every opened trophy whose offer has been obtained; those collected before
    /// are refused by the track and grant nothing.
    void OnPackObtained();

private:
    void UpdateExperience();
    void UpdateLevels();
    void UpdateRank();
    void CreateCards();
    void RebuildCards();

    std::shared_ptr<Services::TrophyService> _service;
    std::shared_ptr<Factories::TrophyFactory> _factory;
    std::shared_ptr<Services::TrophyContentProcessor> _contentProcessor;
    std::shared_ptr<Offers::Services::OfferProvider> _offerProvider;
    std::shared_ptr<Ranks::Services::RankService> _ranks;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Trophies::Presenters
