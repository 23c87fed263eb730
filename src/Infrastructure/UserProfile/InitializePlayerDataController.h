#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/IStartItemsCatalog.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {

/// Seeds a new player's profile once from the start data: the database's first planet
/// selected, the start planets opened, "levelFinishIsSent" true, "base_talent" and the
/// start talents, the start modules at their highest level (get method "start") and
/// the start currencies. Every start id is checked before anything is granted. Each
/// record that holds start data is seeded on its own: a record that was lost (absent or
/// unreadable) gets its share back, and what the surviving records hold is never
/// granted twice. The player record's mark (its install time) goes last.
class InitializePlayerDataController : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr const char* StartGetMethod = "start";
    static constexpr const char* SeedingWarning =
        "Please, Initialize your custom data structures before building game!";

    using Inject =
        di::Args<std::shared_ptr<ExtendedUserProfile>, std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                 std::shared_ptr<Meta::StartData::Configs::MetaStartDataConfig>, di::All<IStartItemsCatalog>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;

    InitializePlayerDataController(std::shared_ptr<ExtendedUserProfile> userProfile,
                                   std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase,
                                   std::shared_ptr<Meta::StartData::Configs::MetaStartDataConfig> metaStartDataConfig,
                                   std::vector<std::shared_ptr<IStartItemsCatalog>> catalogs,
                                   std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider);

    /// Does nothing on a seeded profile. Start data naming an id that does not exist
    /// is refused with an error log and nothing granted; the profile stays unseeded.
    void Initialize() override;

private:
    struct LostRecords {
        bool playerData = false;
        bool metaData = false;
        bool inventory = false;
        bool Any() const { return playerData || metaData || inventory; }
        bool All() const { return playerData && metaData && inventory; }
    };
    LostRecords FindLostRecords();
    // Every problem of the start data, one text each; empty when it can be granted.
    std::vector<std::string> Validate() const;
    bool KnowsTalent(const std::string& id) const;
    std::optional<int32_t> ModuleLevelsCount(const std::string& id) const;
    // Talents and currencies (UserInventory).
    void GrantInventory();
    // Opened planets, start modules and the selected planet (MetaData).
    void GrantMetaData();

    std::shared_ptr<ExtendedUserProfile> _userProfile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planetsDataBase;
    std::shared_ptr<Meta::StartData::Configs::MetaStartDataConfig> _metaStartDataConfig;
    // The talent side and the module side each answer for their own ids.
    std::vector<std::shared_ptr<IStartItemsCatalog>> _catalogs;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencyProvider;
};

}  // namespace Infrastructure::UserProfile
