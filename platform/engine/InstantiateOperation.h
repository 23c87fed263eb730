#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Prefab;
class Transform;

/// Many copies of a template in one request, built on a later frame in batches, so
/// warming a pool does not stall the frame that asks for it.
class InstantiateOperation {
public:
    /// Starts building `count` copies under `parent`, at most `perFrame` a frame
    /// (from the next frame on). The template must outlive the operation.
    static std::shared_ptr<InstantiateOperation> Start(std::shared_ptr<Prefab> prefab, int count,
                                                       Transform* parent = nullptr, int perFrame = 1 << 30);

    bool IsDone() const { return _done; }
    float Progress() const { return _count ? static_cast<float>(_result.size()) / _count : 1.f; }
    /// The copies made so far, in order; complete once IsDone.
    const std::vector<Handle<GameObject>>& Result() const { return _result; }

private:
    void Advance();
    std::shared_ptr<Prefab> _prefab;
    Handle<Transform> _parent;
    bool _hasParent = false;
    int _count = 0;
    int _perFrame = 0;
    bool _done = false;
    std::vector<Handle<GameObject>> _result;
    core::Subscription _tick;
};

}  // namespace engine
