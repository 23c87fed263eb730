#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

namespace RateUs::Models {

/// The rate-us popup's model; the popup needs no data.
class RateUsModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<>;
};

}  // namespace RateUs::Models
