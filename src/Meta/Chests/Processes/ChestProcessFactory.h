#pragma once

#include "Meta/Chests/Processes/IChestProcess.h"

#include <memory>

namespace Meta::Chests::Services {
class ChestWindowContext;
}
namespace Meta::Chests::View {
class ChestPlaceholder;
}

namespace Meta::Chests::Processes {

/// What the chest window plays for the queued drops: several in turn, one alone, or
/// nothing. Empties the queue.
class ChestProcessFactory {
public:
    static std::unique_ptr<IChestProcess> ForQueue(Services::ChestWindowContext& context,
                                                   std::shared_ptr<View::ChestPlaceholder> chest);
};

}  // namespace Meta::Chests::Processes
