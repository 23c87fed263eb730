/*
 * Builds a timeline by moving tweens into a SequenceCore. Adding methods first call Open, which
 * accepts only a live, top-level sequence that has not started. Tweens then pass through Take,
 * which checks them and detaches them from their runner, and Place inserts them. A refused step is
 * skipped and the method still returns the handle, so a chain of calls carries on.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>
#include <utility>

namespace tween {
namespace {

constexpr std::string_view kChannel = "Tween";

/// A zero-length child whose on-complete is the callback.
class CallbackCore final : public TweenCore {
public:
    explicit CallbackCore(std::function<void()> callback) : TweenCore(0.f, Ease::Linear) {
        settings.onComplete = std::move(callback);
    }

protected:
    // Nothing to animate: reaching the end of its zero length is what fires the callback.
    void Apply(int, double) override {}
};

// Negative, infinite and NaN times all become 0.
double Seconds(float s) { return std::isfinite(s) && s > 0.f ? s : 0.0; }

}  // namespace

std::shared_ptr<SequenceCore> Sequence::Open() const {
    // A handle made from some other tween's core is simply not a sequence.
    auto core = std::dynamic_pointer_cast<SequenceCore>(Editable());
    if (!core) return nullptr;
    // Only a top-level sequence takes children, so no sequence can end up inside itself.
    if (core->Started() || core->Nested()) {
        core::Log(core::LogLevel::Warning, kChannel, "A sequence cannot change once it has started or is nested");
        return nullptr;
    }
    return core;
}

std::shared_ptr<TweenCore> Sequence::Take(const Tween& child) const {
    auto core = child.Editable();
    // The last test keeps a sequence from being added to itself.
    if (!core || core->Nested() || core->Started() || core.get() == Lock().get()) {
        core::Log(core::LogLevel::Warning, kChannel, "Only a tween that has not started can join a sequence");
        return nullptr;
    }
    // From here on the sequence moves the child, so the runner must not advance it as well.
    if (core->runner) core->runner->Detach(*core);
    return core;
}

void Sequence::Place(double at, std::shared_ptr<TweenCore> child, bool prepend) {
    auto seq = Open();
    if (!seq || !child) return;
    // This has to happen before FullDuration is read below: Shift ignores a length that is not
    // finite, so an endless child would leave the others in place.
    if (child->settings.loops < 0) child->settings.loops = 1;
    // Shifting comes before inserting, so that the new child stays at 0. Prepending 2 s to a 3 s
    // sequence moves the old children by 2 s and makes the length 5 s.
    if (prepend) seq->Shift(child->FullDuration());
    seq->Insert(at, std::move(child));
}

Sequence& Sequence::Append(const Tween& child) {
    // Open is checked before Take runs, so a closed sequence does not pull the child out of its
    // runner.
    if (auto seq = Open()) Place(seq->Length(), Take(child), false);
    return *this;
}

Sequence& Sequence::Join(const Tween& child) {
    // Several joins in a row share one start time, since each insertion records the time it was
    // placed at.
    if (auto seq = Open()) Place(seq->LastInsertTime(), Take(child), false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& child) {
    if (Open()) Place(0.0, Take(child), true);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& child) {
    if (Open()) Place(Seconds(time), Take(child), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No child is added; only the length grows. After 2 s of content and a 0.5 s interval, the
    // next Append lands at 2.5 s.
    if (auto seq = Open()) seq->ExtendTo(seq->Length() + Seconds(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = Open()) seq->Shift(Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = Open()) Place(seq->Length(), std::make_shared<CallbackCore>(std::move(callback)), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (Open()) Place(Seconds(time), std::make_shared<CallbackCore>(std::move(callback)), false);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (Open()) Place(0.0, std::make_shared<CallbackCore>(std::move(callback)), true);
    return *this;
}

}  // namespace tween
