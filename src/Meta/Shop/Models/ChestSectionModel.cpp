/*
 * Stands between the chest section and the wallet, the chest services and the modules database.
 * The constructor subscribes to three service events and raises the model's own events in
 * response, so listeners need to know only the model. Questions about a chest are passed on by its
 * id, mostly to the condition provider. Dispose ends the forwarding.
 */
#include "Meta/Shop/Models/ChestSectionModel.h"

#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Chests/Services/ChestTimeManager.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Data/ModuleData.h"

#include <stdexcept>

namespace Meta::Shop::Models {

ChestSectionModel::ChestSectionModel(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                     std::shared_ptr<Chests::Services::ChestService> chests,
                                     std::shared_ptr<Chests::Services::ChestTimeManager> timeManager,
                                     std::shared_ptr<Chests::Services::ChestConditionProvider> conditions,
                                     std::shared_ptr<Chests::Services::ChestWindowContext> windowContext,
                                     std::shared_ptr<Chests::Services::ChestContentProcessor> content,
                                     std::shared_ptr<const Modules::Configs::ModulesDatabase> modules)
    : _chests(std::move(chests)), _conditions(std::move(conditions)), _windowContext(std::move(windowContext)),
      _content(std::move(content)), _modules(std::move(modules)) {
    // The wallet and the time manager are needed only to subscribe and are not stored, so they are
    // checked as parameters. The others are checked through the members, because a moved-from
    // shared_ptr is empty.
    if (!wallet || !_chests || !timeManager || !_conditions || !_windowContext || !_content || !_modules)
        throw std::invalid_argument("ChestSectionModel needs the wallet, the chest services and the modules");
    // This member holds the subscription, not the wallet. The callbacks capture a plain `this`, so
    // none of the three subscriptions may outlive the model.
    _wallet = wallet->OnWalletUpdate().Subscribe([this] { _onWalletUpdate.Raise(); });
    _chestsUpdate = _chests->OnUpdate().Subscribe([this] { _onChestsUpdate.Raise(); });
    // The chest id is dropped here: listeners learn that some cooldown ended and have to ask about
    // each chest themselves.
    _cooldownOver =
        timeManager->OnCooldownOver().Subscribe([this](const std::string&) { _onChestCooldownOver.Raise(); });
}

bool ChestSectionModel::HasAtLeastOneChest(const std::string& id) const { return _conditions->GetChestsCount(id) > 0; }
bool ChestSectionModel::IsRVCooldownActive(const std::string& id) const { return _conditions->IsRVCooldownActive(id); }
float ChestSectionModel::GetRVCooldown(const std::string& id) const { return _conditions->GetRVCooldown(id); }
int32_t ChestSectionModel::GetPrice(const std::string& id) const { return _conditions->GetPrice(id); }
int32_t ChestSectionModel::GetBundlePrice(const std::string& id) const { return _conditions->GetBundlePrice(id); }
Chests::TierId ChestSectionModel::GetChestTier(const std::string& id) const { return _conditions->GetTier(id); }

const std::vector<Chests::Configs::ChestContentGroup>& ChestSectionModel::GetChestContentGroups(
    const std::string& id) const {
    // Passed on by reference without a copy, so the list is not the caller's to keep beyond the
    // chest service.
    return _chests->GetChestContentGroups(id);
}

std::shared_ptr<Modules::Data::ModuleData> ChestSectionModel::GetModuleData(const std::string& moduleId,
                                                                            int32_t level) const {
    const auto module = _modules->GetItem(moduleId);
    // An id that the database does not know gives null, which callers have to check for.
    if (!module) return nullptr;
    // Builds a new object on each call, with the level taken as given and the category stored as
    // its integer value.
    return std::make_shared<Modules::Data::ModuleData>(module->ID, level, static_cast<int32_t>(module->category));
}

void ChestSectionModel::AddContent(const Chests::Data::DropResult& drop) {
    // The content is granted before the drop is queued for the window. If granting throws, nothing
    // is queued, so the window does not present a drop that failed.
    _content->AddContent(drop);
    _windowContext->Enqueue(drop);
}

void ChestSectionModel::Dispose() {
    // The subscriptions end before the base class is disposed, so a late service event cannot
    // reach a half-closed model.
    _wallet.Reset();
    _chestsUpdate.Reset();
    _cooldownOver.Reset();
    BaseWindowModel::Dispose();
}

}  // namespace Meta::Shop::Models
