#pragma once

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Meta::Shop::View {
class ShopWindowView;
}

namespace Meta::Shop::Services {

/// Where the shop window's taps would reach the tutorials; the shop passes none on yet.
class ShopActionTransmitter {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<>;

    void Configure(View::ShopWindowView& window) {}
};

}  // namespace Meta::Shop::Services
