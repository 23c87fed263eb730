#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>
#include <string>

namespace Meta::Chests::Configs {
struct ChestDatabase;
}
namespace Meta::Chests::Services {
class ChestConditionProvider;
}

namespace Meta::Shop::Services {

/// Whether some chest can be opened without paying (one held, or its video ready), for
/// the lobby's shop badge; asks again every `ChestDatabase::indicatorTimer` seconds.
class FreeChestsAvailableProvider final : public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::ITickable>;
    using Inject = di::Args<std::shared_ptr<Chests::Services::ChestConditionProvider>,
                            std::shared_ptr<Chests::Configs::ChestDatabase>>;
    using DeltaTimeSource = std::function<float()>;

    FreeChestsAvailableProvider(std::shared_ptr<Chests::Services::ChestConditionProvider> conditions,
                                std::shared_ptr<const Chests::Configs::ChestDatabase> database);

    void SetDeltaTimeSource(DeltaTimeSource deltaTime) { _deltaTime = std::move(deltaTime); }

    /// True as soon as a chest of the database, in order, is held or has its video ready.
    bool CheckHaveFreeChests() const;
    bool HasAtLeastOneChest(const std::string& id) const;
    bool CanOpenForRV(const std::string& id) const;
    void FireFreeChestAvailable() { _onChestsAvailableChanges.Raise(); }
    void Tick() override;

    core::Event<>& OnChestsAvailableChanges() { return _onChestsAvailableChanges; }

private:
    std::shared_ptr<Chests::Services::ChestConditionProvider> _conditions;
    std::shared_ptr<const Chests::Configs::ChestDatabase> _database;
    DeltaTimeSource _deltaTime;
    float _accumulated = 0;
    core::Event<> _onChestsAvailableChanges;
};

}  // namespace Meta::Shop::Services
