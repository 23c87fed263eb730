/*
 * Hands each chest shuttle to the shuttles provider with its star count unchanged; the constructor
 * refuses a null provider, so AddShuttle uses the pointer without a check.
 */
#include "Meta/Chests/Services/ShuttlesChestReceiver.h"

#include "Meta/Shuttles/Providers/ShuttlesProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Chests::Services {

ShuttlesChestReceiver::ShuttlesChestReceiver(std::shared_ptr<Shuttles::Providers::ShuttlesProvider> shuttles)
    : _shuttles(std::move(shuttles)) {
    if (!_shuttles) throw std::invalid_argument("ShuttlesChestReceiver needs the shuttles");
}

void ShuttlesChestReceiver::AddShuttle(int32_t stars) { _shuttles->AddShuttle(stars); }

}  // namespace Meta::Chests::Services
