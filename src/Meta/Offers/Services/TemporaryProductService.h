#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/di/ITickable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameTime::Services {
class TimeService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Offers::View {
class ITemporaryProductView;
}

namespace Meta::Offers::Services {

/// The countdowns of timed offers. A key's end time is saved the first time a view
/// registers under it and never moves again; registered views are told the seconds left
/// every frame, and the first countdown found over ends (at most one a frame).
class TemporaryProductService final : public di::ITickable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<GameTime::Services::TimeService>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    using Clock = std::function<double()>;

    TemporaryProductService(std::shared_ptr<GameTime::Services::TimeService> timeService,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile);

    /// Starts the key's countdown if it never ran; registers the view unless the time is
    /// up or the view is registered already.
    void AddTemporaryProduct(View::ITemporaryProductView* view, const std::string& productId, int32_t durationTime);
    void RemoveTemporaryProduct(View::ITemporaryProductView* view);
    /// True for a countdown never started, else while it runs.
    bool HasTime(const std::string& productId) const;
    void RegisterView(const std::string& productId, View::ITemporaryProductView* view);
    void UnregisterView(const std::string& productId);
    /// The key of a countdown that ended; its view is already removed.
    core::Event<const std::string&>& OnProductTimeEnd() { return _onProductTimeEnd; }

    void Tick() override;

    /// Replaces the trusted clock (tests).
    void SetClock(Clock clock) { _clock = std::move(clock); }
    bool IsRegistered(const View::ITemporaryProductView* view) const;
    size_t RegisteredCount() const { return _views.size(); }

    /// Whole seconds from `now` to `timeEnd`, truncated toward zero and kept in 32 bits.
    static int32_t SecondsLeft(double timeEnd, double now);

private:
    double Now() const;

    std::shared_ptr<GameTime::Services::TimeService> _timeService;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    core::Event<const std::string&> _onProductTimeEnd;
    std::vector<std::string> _productIds;
    std::vector<double> _timeEnds;
    std::vector<View::ITemporaryProductView*> _views;
    std::map<std::string, View::ITemporaryProductView*> _productViews;
    Clock _clock;
};

}  // namespace Meta::Offers::Services
