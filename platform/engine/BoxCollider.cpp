#include "platform/engine/BoxCollider.h"

#include <algorithm>

namespace engine {

namespace {

// Never destroyed: colliders of the world torn down at exit unregister after every
// other static is gone.
std::vector<BoxCollider*>& Registry() {
    static auto* all = new std::vector<BoxCollider*>;
    return *all;
}

}  // namespace

BoxCollider::BoxCollider() { Registry().push_back(this); }

BoxCollider::~BoxCollider() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<BoxCollider*>& BoxCollider::All() { return Registry(); }

}  // namespace engine
