#pragma once

#include "packages/analytics/Data/HolderItem.h"

#include <string>
#include <vector>

namespace Analytics::Services {

/// Events tracked before their network was ready, in arrival order.
class EventBuffer {
public:
    void Add(const std::string& eventName, const nlohmann::ordered_json& parameters);
    void ClearBuffer() { _buffer.clear(); }
    const std::vector<Data::HolderItem>& Buffer() const { return _buffer; }

private:
    friend class EventFlusher;
    std::vector<Data::HolderItem> _buffer;
};

}  // namespace Analytics::Services
