#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/InstantiateOperation.h"
#include "platform/engine/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FramePhase.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Extensions {

/// Awaitable forms of the engine's batched instantiation. T is engine::GameObject or a
/// component type looked up on each copy.
class InstantiateExtensions {
public:
    /// `count` copies of `prefab`, built on later frames; checked once per tick of
    /// `timing`. Cancelling the token ends the wait at once with the copies made so far
    /// and stops the building; it is not a failure.
    template <class T>
    static tasks::Task<std::vector<engine::Handle<T>>> Async(std::shared_ptr<engine::Prefab> prefab, int count,
                                                             tasks::FramePhase timing, tasks::CancellationToken token) {
        if (!prefab) throw std::invalid_argument("InstantiateExtensions.Async: parameter 'prefab' is null");
        return Run<T>(engine::InstantiateOperation::Start(std::move(prefab), count), timing, std::move(token));
    }

    /// One copy placed at `position` with `rotation`, checked every frame; null when the
    /// token was cancelled before it was built.
    template <class T>
    static tasks::Task<engine::Handle<T>> AsyncSingle(std::shared_ptr<engine::Prefab> prefab, engine::Vector3 position,
                                                      engine::Quaternion rotation, tasks::CancellationToken token) {
        if (!prefab) throw std::invalid_argument("InstantiateExtensions.AsyncSingle: parameter 'prefab' is null");
        return Single<T>(Async<T>(std::move(prefab), 1, tasks::FramePhase::Update, std::move(token)), position,
                         rotation);
    }

private:
    template <class T>
    static engine::Handle<T> Of(const engine::Handle<engine::GameObject>& copy) {
        engine::GameObject* object = copy.Get();
        if (!object) return {};
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return object;
        else
            return object->GetComponent<T>();
    }

    template <class T>
    static tasks::Task<std::vector<engine::Handle<T>>> Run(std::shared_ptr<engine::InstantiateOperation> operation,
                                                           tasks::FramePhase timing, tasks::CancellationToken token) {
        while (!operation->IsDone() && !token.IsCancellationRequested()) {
            try {
                co_await tasks::NextFrame(timing, token);
            } catch (const tasks::OperationCanceled&) {
                break;  // answered at once, with what exists so far
            }
        }
        std::vector<engine::Handle<T>> result;
        result.reserve(operation->Result().size());
        for (const auto& copy : operation->Result()) result.push_back(Of<T>(copy));
        co_return result;
    }

    template <class T>
    static tasks::Task<engine::Handle<T>> Single(tasks::Task<std::vector<engine::Handle<T>>> copies,
                                                 engine::Vector3 position, engine::Quaternion rotation) {
        auto result = co_await copies;
        if (result.empty() || !result.front()) co_return engine::Handle<T>();
        result.front()->GetTransform()->SetPositionAndRotation(position, rotation);
        co_return result.front();
    }
};

}  // namespace Extensions
