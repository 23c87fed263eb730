#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

namespace Meta::Shop::Models {

/// The currency packs' model; no pack rules yet.
class CurrencySectionModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<>;
};

}  // namespace Meta::Shop::Models
