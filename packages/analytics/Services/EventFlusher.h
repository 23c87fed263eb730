#pragma once

namespace Analytics::Services {

class EventBuffer;
class IAnalyticsNetwork;

/// Hands a buffer's events to its network in order.
class EventFlusher {
public:
    /// Tracks every buffered event with `sendBuffer` false, then removes them. When a
    /// Track throws, the exception passes on and the buffer keeps its events. Events the
    /// network buffers again while it is flushed stay in the buffer.
    void FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network) const;
};

}  // namespace Analytics::Services
