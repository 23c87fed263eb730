#pragma once

#include "Infrastructure/Commands/CommandType.h"
#include "platform/di/TypeName.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Infrastructure::Commands {

/// Builds one command, turning the container's error into one that also names the command.
template <class TBase>
std::shared_ptr<TBase> CreateCommand(const CommandType<TBase>& type, di::Container& instantiator) {
    try {
        return type.build(instantiator);
    } catch (const std::exception& e) {
        throw std::runtime_error("commands: cannot create '" + di::TypeName(type.type) + "': " + e.what());
    }
}

}  // namespace Infrastructure::Commands
