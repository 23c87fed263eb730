#include "platform/engine/BoxCollider.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> all;
    return all;
}

}  // namespace

BoxCollider::BoxCollider() { Registry().push_back(this); }

BoxCollider::~BoxCollider() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<BoxCollider*>& BoxCollider::All() { return Registry(); }

}  // namespace engine
