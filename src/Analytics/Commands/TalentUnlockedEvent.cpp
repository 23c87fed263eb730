/*
 * Reports an unlocked talent by placing its details after the keys of the payload given at
 * construction; both constructors end in the same base setup.
 */
#include "Analytics/Commands/TalentUnlockedEvent.h"

#include "Analytics/Constants/Parameters.h"
#include "Analytics/Payloads/TalentsUnlockedPayload.h"

#include <utility>

namespace Analytics::Commands {

TalentUnlockedEvent::TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsService> service,
                                         std::shared_ptr<IPayload> payload)
    : SendEventCommand(std::move(service), std::move(payload)) {}

// Takes the profile first, the reverse of the other constructor's service-first order; the
// argument types select the overload, and the profile is handed on to the payload and not kept
// here.
TalentUnlockedEvent::TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                                         std::shared_ptr<Services::IAnalyticsService> service)
    : TalentUnlockedEvent(std::move(service), std::make_shared<Payloads::TalentsUnlockedPayload>(std::move(profile))) {}

void TalentUnlockedEvent::Execute(const std::string& id, int32_t level, const std::string& method) {
    using Constants::Parameters;
    auto parameters = NewParameters();
    parameters[Parameters::Id] = id;
    parameters[Parameters::Level] = level;
    parameters[Parameters::Method] = method;
    Send(EventName, std::move(parameters), false);
}

}  // namespace Analytics::Commands
