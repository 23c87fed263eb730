#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/TierId.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Chests::Services {
class ChestConditionProvider;
class ChestContentProcessor;
class ChestService;
class ChestTimeManager;
class ChestWindowContext;
}  // namespace Meta::Chests::Services
namespace Meta::Modules::Configs {
struct ModulesDatabase;
}
namespace Meta::Modules::Data {
class ModuleData;
}

namespace Meta::Shop::Models {

/// The shop's chest cards: what each chest costs and whether it is held or its video is
/// ready, the tutorial's opening modes, and the grant of a drop.
class ChestSectionModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<
        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>, std::shared_ptr<Chests::Services::ChestService>,
        std::shared_ptr<Chests::Services::ChestTimeManager>, std::shared_ptr<Chests::Services::ChestConditionProvider>,
        std::shared_ptr<Chests::Services::ChestWindowContext>, std::shared_ptr<Chests::Services::ChestContentProcessor>,
        std::shared_ptr<Modules::Configs::ModulesDatabase>>;
    ChestSectionModel(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                      std::shared_ptr<Chests::Services::ChestService> chests,
                      std::shared_ptr<Chests::Services::ChestTimeManager> timeManager,
                      std::shared_ptr<Chests::Services::ChestConditionProvider> conditions,
                      std::shared_ptr<Chests::Services::ChestWindowContext> windowContext,
                      std::shared_ptr<Chests::Services::ChestContentProcessor> content,
                      std::shared_ptr<const Modules::Configs::ModulesDatabase> modules);

    bool HasAtLeastOneChest(const std::string& id) const;
    bool CanOpenForRV(const std::string& id) const { return !IsRVCooldownActive(id); }
    bool IsRVCooldownActive(const std::string& id) const;
    float GetRVCooldown(const std::string& id) const;
    int32_t GetPrice(const std::string& id) const;
    int32_t GetBundlePrice(const std::string& id) const;
    Chests::TierId GetChestTier(const std::string& id) const;
    const std::vector<Chests::Configs::ChestContentGroup>& GetChestContentGroups(const std::string& id) const;

    bool IsFreeOpeningMode() const { return _freeOpeningMode; }
    void SetFreeOpeningMode(bool value) { _freeOpeningMode = value; }
    bool IsConcreteModuleChestDropMode() const { return _concreteModuleDropMode; }
    const std::string& GetConcreteModuleId() const { return _concreteModuleId; }
    void SetConcreteModuleChestDropMode(bool value, std::string moduleId) {
        _concreteModuleDropMode = value;
        _concreteModuleId = std::move(moduleId);
    }

    /// Null for a module id the catalogue does not know.
    std::shared_ptr<Modules::Data::ModuleData> GetModuleData(const std::string& moduleId, int32_t level) const;
    /// Grants the drop and queues it for the chest window.
    void AddContent(const Chests::Data::DropResult& drop);

    void Dispose() override;

    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }
    core::Event<>& OnChestsUpdate() { return _onChestsUpdate; }
    core::Event<>& OnChestCooldownOver() { return _onChestCooldownOver; }

private:
    std::shared_ptr<Chests::Services::ChestService> _chests;
    std::shared_ptr<Chests::Services::ChestConditionProvider> _conditions;
    std::shared_ptr<Chests::Services::ChestWindowContext> _windowContext;
    std::shared_ptr<Chests::Services::ChestContentProcessor> _content;
    std::shared_ptr<const Modules::Configs::ModulesDatabase> _modules;
    bool _freeOpeningMode = false;
    bool _concreteModuleDropMode = false;
    std::string _concreteModuleId;
    core::Event<> _onWalletUpdate;
    core::Event<> _onChestsUpdate;
    core::Event<> _onChestCooldownOver;
    core::Subscription _wallet;
    core::Subscription _chestsUpdate;
    core::Subscription _cooldownOver;
};

}  // namespace Meta::Shop::Models
