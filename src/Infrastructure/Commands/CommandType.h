#pragma once

#include "platform/di/Container.h"

#include <concepts>
#include <memory>
#include <typeindex>

namespace Infrastructure::Commands {

/// A command class as a value: its runtime type (the cache key) and how a container
/// builds one. Lets the services and factories stay behind plain virtual interfaces.
template <class TBase>
struct CommandType {
    using Builder = std::shared_ptr<TBase> (*)(di::Container&);

    std::type_index type;
    Builder build;

    template <class TCommand>
    requires std::derived_from<TCommand, TBase>
    static CommandType Of() { return CommandType{typeid(TCommand), &Build<TCommand>}; }

private:
    template <class TCommand>
    static std::shared_ptr<TBase> Build(di::Container& container) {
        return container.Instantiate<TCommand>();
    }
};

}  // namespace Infrastructure::Commands
