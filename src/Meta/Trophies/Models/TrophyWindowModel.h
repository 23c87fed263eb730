#pragma once

#include "Meta/Offers/OfferId.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Trophies::Services {
class TrophyProvider;
class TrophyService;
}  // namespace Meta::Trophies::Services

namespace Meta::Trophies::Models {

/// The trophy track as the trophy window reads it, and the track's events passed on while
/// the window lives.
class TrophyWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TrophiesConfig>, std::shared_ptr<Services::TrophyProvider>,
                            std::shared_ptr<Services::TrophyService>>;

    TrophyWindowModel(std::shared_ptr<Configs::TrophiesConfig> config,
                      std::shared_ptr<Services::TrophyProvider> provider,
                      std::shared_ptr<Services::TrophyService> service);

    int32_t TrophyWindowLimit() const { return _config->TrophiesInWindowLimit; }
    /// The experience gathered in the current level.
    int32_t Experience() const;
    const Configs::TrophiesConfig& GetConfig() const { return *_config; }

    const std::vector<std::string>& GetOpened() const;
    const std::vector<std::string>& GetCollected() const;
    bool IsAvailable(const std::string& trophyId) const;
    bool IsNotAvailable(const std::string& trophyId) const;
    bool IsTrophyContainsOffer(const std::string& trophyId) const;
    Offers::OfferId GetTrophyOfferId(const std::string& trophyId) const;

    const Configs::TrophyDescriptor& GetCurrentLevel() const;
    /// The empty descriptor, with the track's warning, at the last level.
    const Configs::TrophyDescriptor& GetNextLevel() const;

    /// How far the current level is done: its experience over its own threshold, the one
    /// the track moves on, within 0 and 1; 0 at the last level, where nothing is added.
    float GetExperienceProgress() const;
    /// The available trophies in the order of opening, those tied to an offer last, at
    /// most TrophyWindowLimit of them.
    std::vector<std::string> GetFiltered() const;

    core::Event<>& OnExperienceUpdate() { return _onExperienceUpdate; }
    core::Event<>& OnLevelUp() { return _onLevelUp; }
    core::Event<std::string>& OnTrophyCollect() { return _onTrophyCollect; }

    void Dispose() override;

private:
    std::shared_ptr<Configs::TrophiesConfig> _config;
    std::shared_ptr<Services::TrophyProvider> _provider;
    std::shared_ptr<Services::TrophyService> _service;
    core::Event<> _onExperienceUpdate;
    core::Event<> _onLevelUp;
    core::Event<std::string> _onTrophyCollect;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Trophies::Models
