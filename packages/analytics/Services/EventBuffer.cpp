/*
 * Appends each event with its own copy of the parameters.
 */
#include "packages/analytics/Services/EventBuffer.h"

namespace Analytics::Services {

void EventBuffer::Add(const std::string& eventName, const nlohmann::ordered_json& parameters) {
    _buffer.push_back({eventName, parameters});
}

}  // namespace Analytics::Services
