#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <utility>

namespace Meta::Talents::Services {
class TalentsService;
}

namespace Meta::Talents::Models {

/// The talents window's model: the service whose tree and rules it shows.
class TalentsWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::TalentsService>>;
    explicit TalentsWindowModel(std::shared_ptr<Services::TalentsService> talents) : _talents(std::move(talents)) {}

    const std::shared_ptr<Services::TalentsService>& Talents() const { return _talents; }

private:
    std::shared_ptr<Services::TalentsService> _talents;
};

}  // namespace Meta::Talents::Models
