/*
 * Builds the setup for tests that grant shop packs: a content processor with its five commands,
 * working on one modules world's profile, wallet and modules service. Tests make packs with Pack,
 * and read the outcome from the profile, the wallet or the events recorded here.
 */
#pragma once

#include "Meta/Shop/Commands/AddChestCommand.h"
#include "Meta/Shop/Commands/AddCoinsCurrencyCommand.h"
#include "Meta/Shop/Commands/AddHardCurrencyCommand.h"
#include "Meta/Shop/Commands/AddLegendarySModuleCommand.h"
#include "Meta/Shop/Commands/AddNoAdsCommand.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ShopTests {

using Meta::Shop::Configs::CatalogPackage;
using Meta::Shop::Configs::PackageContent;

// key is copied into name first and moved into bundleId second; in the other order name would
// receive a moved-from string. Both fields end up with the same key.
inline std::shared_ptr<CatalogPackage> Pack(std::string key, std::vector<PackageContent> content) {
    auto pack = std::make_shared<CatalogPackage>();
    pack->name = key;
    pack->bundleId = std::move(key);
    pack->content = std::move(content);
    return pack;
}

/// The modules world's database with one pack-grantable module, "module_laser" (Speed, 5 levels).
inline std::shared_ptr<Meta::Modules::Configs::ModulesDatabase> PackModulesDatabase() {
    auto database = ModulesTests::Database();
    std::vector<Meta::Modules::Configs::ModuleLevelData> levels(5, ModulesTests::ModuleLevel(false));
    database->items.push_back(
        ModulesTests::Type("module_laser", Meta::Modules::Data::ModuleCategory::Speed, std::move(levels)));
    return database;
}

/// The pack grant over the modules world's profile, wallet and modules service; packs
/// granted are counted by key.
struct PackGrantWorld {
    // modules is already built when this body runs. The same noAds object goes to the processor
    // and to the listener, so no-ads grants made through the processor are counted. Both listeners
    // capture `this`, so the object must stay where it was constructed.
    PackGrantWorld() {
        auto& t = modules.talents;
        noAds = std::make_shared<Meta::Shop::Commands::AddNoAdsCommand>(t.world.profile);
        processor = std::make_shared<Meta::Shop::Services::TessarkContentProcessor>(
            std::make_shared<Meta::Shop::Commands::AddHardCurrencyCommand>(t.wallet),
            std::make_shared<Meta::Shop::Commands::AddCoinsCurrencyCommand>(t.wallet),
            std::make_shared<Meta::Shop::Commands::AddChestCommand>(t.world.profile), noAds,
            std::make_shared<Meta::Shop::Commands::AddLegendarySModuleCommand>(modules.modules));
        grantedListener =
            processor->OnPackGranted().Subscribe([this](const std::string& key) { granted.push_back(key); });
        noAdsListener = noAds->OnNoAdsGranted().Subscribe([this] { ++noAdsGrants; });
    }

    Infrastructure::UserProfile::ExtendedUserProfile& Profile() { return modules.Profile(); }
    Meta::Data::Providers::PlayerCurrencyProvider& Wallet() { return *modules.talents.wallet; }

    ModulesTests::ModulesWorld modules{PackModulesDatabase()};
    std::shared_ptr<Meta::Shop::Commands::AddNoAdsCommand> noAds;
    std::shared_ptr<Meta::Shop::Services::TessarkContentProcessor> processor;
    std::vector<std::string> granted;
    int noAdsGrants = 0;
    // The subscriptions are declared last so that they are destroyed first, before the vector and
    // the counter their callbacks write to.
    core::Subscription grantedListener;
    core::Subscription noAdsListener;
};

}  // namespace ShopTests
