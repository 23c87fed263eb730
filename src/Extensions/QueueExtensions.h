#pragma once

#include <stdexcept>
#include <utility>

namespace Extensions {

class QueueExtensions {
public:
    /// Removes `count` entries from the front and returns the last one removed; a
    /// count of 0 or less removes nothing and returns a default value. A queue that
    /// runs empty first throws std::runtime_error "Queue empty." (entries removed so
    /// far stay removed) instead of popping an empty queue.
    template <class Queue>
    static typename Queue::value_type DequeueSome(Queue& queue, int count) {
        typename Queue::value_type last{};
        for (int i = 0; i < count; ++i) {
            if (queue.empty()) throw std::runtime_error("Queue empty.");
            last = std::move(queue.front());
            if constexpr (requires { queue.pop(); })
                queue.pop();  // std::queue
            else
                queue.pop_front();  // std::deque, std::list
        }
        return last;
    }
};

}  // namespace Extensions
