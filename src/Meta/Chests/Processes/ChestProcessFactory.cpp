/*
 * Chooses the opening process by queue length and takes the drops out of the context, so a second
 * call without new drops returns null.
 */
#include "Meta/Chests/Processes/ChestProcessFactory.h"

#include "Meta/Chests/Processes/MultiOpeningProcess.h"
#include "Meta/Chests/Processes/OpeningProcess.h"
#include "Meta/Chests/Services/ChestWindowContext.h"

namespace Meta::Chests::Processes {

std::unique_ptr<IChestProcess> ChestProcessFactory::ForQueue(Services::ChestWindowContext& context,
                                                             std::shared_ptr<View::ChestPlaceholder> chest) {
    auto& drops = context.Drops();
    std::unique_ptr<IChestProcess> process;
    if (drops.size() > 1)
        process = std::make_unique<MultiOpeningProcess>(drops, std::move(chest));
    else if (drops.size() == 1)
        process = std::make_unique<OpeningProcess>(drops.front(), std::move(chest));
    // Both processes take their drops by value, so clearing after construction loses nothing.
    drops.clear();
    return process;
}

}  // namespace Meta::Chests::Processes
