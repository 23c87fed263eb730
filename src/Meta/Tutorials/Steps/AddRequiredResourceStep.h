#pragma once

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Tops the player's count of a resource up to exactly what the tutorial needs; takes
/// nothing from a player who has enough. Completes at once.
template <class TConfig>
class AddRequiredResourceStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>>;
    AddRequiredResourceStep(std::shared_ptr<TConfig> config,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _resources(std::move(resources)) {
        if (!_resources) throw std::invalid_argument("AddRequiredResourceStep needs the player's resources");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        const std::string id = ResourceId();
        // Whole units count: 5.9 of 5 is enough, 4.9 of 5 gets 1.
        const auto count = static_cast<int64_t>(_resources->GetResourceCount(id));
        const int64_t required = Required();
        if (count < required) _resources->AddResource(id, static_cast<double>(required - count));
        this->SetCompleted();
    }

protected:
    virtual std::string ResourceId() const = 0;
    virtual int32_t Required() const = 0;

private:
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
};

}  // namespace Meta::Tutorials::Steps
