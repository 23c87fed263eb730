/*
 * Carries the claim window's three collaborators from the container to the presenter, which reads
 * the claimed modules from the provider, looks up their configs in the database and passes the
 * factory on to the view. It holds no copy of the claim, so the window shows whatever the provider
 * contains when it is constructed.
 */
#pragma once

#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::RewardsClaim::Models {

class RewardClaimWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject =
        di::Args<std::shared_ptr<Services::RewardsClaimProvider>, std::shared_ptr<Modules::Configs::ModulesDatabase>,
                 std::shared_ptr<Modules::Factories::DraggableModulesViewFactory>>;
    RewardClaimWindowModel(std::shared_ptr<Services::RewardsClaimProvider> provider,
                           std::shared_ptr<Modules::Configs::ModulesDatabase> modulesDatabase,
                           std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> modulesFactory)
        : _provider(std::move(provider)), _modulesDatabase(std::move(modulesDatabase)),
          _modulesFactory(std::move(modulesFactory)) {
        // Checked once here, so the accessors below can dereference without a null test.
        if (!_provider || !_modulesDatabase || !_modulesFactory)
            throw std::invalid_argument("RewardClaimWindowModel needs the provider, the database and the card factory");
    }

    // Mutable although the method is const, because the presenter clears the claim through it when
    // the window is deconstructed.
    Services::RewardsClaimProvider& Provider() const { return *_provider; }
    const Modules::Configs::ModulesDatabase& ModulesDatabase() const { return *_modulesDatabase; }
    // Gives out the shared pointer itself, since the view keeps its own share of the factory.
    const std::shared_ptr<Modules::Factories::DraggableModulesViewFactory>& ModulesFactory() const {
        return _modulesFactory;
    }

private:
    std::shared_ptr<Services::RewardsClaimProvider> _provider;
    std::shared_ptr<Modules::Configs::ModulesDatabase> _modulesDatabase;
    std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> _modulesFactory;
};

}  // namespace Meta::RewardsClaim::Models
