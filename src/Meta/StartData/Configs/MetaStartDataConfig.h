/*
 * Holds the start data as four lists, filled through the constructor and read through const
 * references. Nothing is checked here: empty, repeated or unknown ids are kept as given.
 */
#pragma once

#include "Meta/Modules/Data/WalletUpdateData.h"

#include <string>
#include <utility>
#include <vector>

namespace Meta::StartData::Configs {

/// What a new player starts with: opened planets, talents besides "base_talent",
/// modules (each at its highest level) and currencies.
class MetaStartDataConfig {
public:
    // Leaves all four lists empty, the same result as an asset that has no members.
    MetaStartDataConfig() = default;
    // Takes the lists by value and moves them in, so passing temporaries copies no list.
    MetaStartDataConfig(std::vector<std::string> startPlanetIds, std::vector<std::string> startTalentIds,
                        std::vector<std::string> startModulesIds,
                        std::vector<Meta::Modules::Data::WalletUpdateData> startCurrencies)
        : _startPlanetIds(std::move(startPlanetIds)), _startTalentIds(std::move(startTalentIds)),
          _startModulesIds(std::move(startModulesIds)), _startCurrencies(std::move(startCurrencies)) {}

    // The returned references point into this object, so they must not outlive it.
    const std::vector<std::string>& StartPlanetIds() const { return _startPlanetIds; }
    const std::vector<std::string>& StartTalentIds() const { return _startTalentIds; }
    const std::vector<std::string>& StartModulesIds() const { return _startModulesIds; }
    const std::vector<Meta::Modules::Data::WalletUpdateData>& StartCurrencies() const { return _startCurrencies; }

private:
    std::vector<std::string> _startPlanetIds;
    std::vector<std::string> _startTalentIds;
    std::vector<std::string> _startModulesIds;
    std::vector<Meta::Modules::Data::WalletUpdateData> _startCurrencies;
};

}  // namespace Meta::StartData::Configs
