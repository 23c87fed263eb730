#include "packages/analytics/Services/EventFlusher.h"

#include "packages/analytics/Services/EventBuffer.h"
#include "packages/analytics/Services/IAnalyticsNetwork.h"

namespace Analytics::Services {

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network) const {
    // A copy: a network that is not ready yet appends to the same buffer while we walk it.
    const auto items = buffer.Buffer();
    for (const auto& item : items) network.Track(item.EventName, item.Parameters, false);
    auto& list = buffer._buffer;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(items.size()));
}

}  // namespace Analytics::Services
