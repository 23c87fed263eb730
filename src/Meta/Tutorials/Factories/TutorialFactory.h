#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Container.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Meta::Tutorials::Base {
class ITutorial;
}

namespace Meta::Tutorials::Factories {

/// Builds tutorials and their steps with the scene's container. A registry from config
/// class to the tutorial class that belongs to it, made with the game's scenarios.
class TutorialFactory {
public:
    explicit TutorialFactory(di::Container& container);

    /// Throws the tutorial channel's error "Фабрике не удалось создать туториал <id>" for a
    /// config class without a tutorial.
    std::shared_ptr<Base::ITutorial> CreateTutorial(const std::shared_ptr<Configs::TutorialConfig>& config);

    /// The tutorial gets the typed config as its one extra constructor argument.
    template <class TConfig, class TTutorial>
    void Register() {
        _creators[std::type_index(typeid(TConfig))] = [this](const std::shared_ptr<Configs::TutorialConfig>& config) {
            return std::static_pointer_cast<Base::ITutorial>(
                _container.Instantiate<TTutorial>(std::static_pointer_cast<TConfig>(config)));
        };
    }

    /// The step gets the config as its one extra constructor argument, typed as the step asks.
    template <class TStep>
    std::shared_ptr<TStep> CreateStep(int32_t id, const std::shared_ptr<Configs::TutorialConfig>& config) {
        using StepConfig = typename TStep::ConfigType;
        auto typed = std::dynamic_pointer_cast<StepConfig>(config);
        if (!typed) throw Error("the step of " + (config ? config->Id : std::string("?")) + " needs another config");
        auto step = _container.Instantiate<TStep>(std::move(typed));
        step->SetId(id);
        return step;
    }

    /// The tutorial channel's exception for the message; the caller throws it.
    static std::runtime_error Error(std::string_view message);

private:
    using Creator = std::function<std::shared_ptr<Base::ITutorial>(const std::shared_ptr<Configs::TutorialConfig>&)>;

    di::Container& _container;
    std::unordered_map<std::type_index, Creator> _creators;
};

}  // namespace Meta::Tutorials::Factories
