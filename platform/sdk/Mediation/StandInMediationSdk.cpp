/*
 * Simulates ad loading and showing without a network. Load and Show count the request and take any
 * scripted outcome at once, then leave the decision to a step that Later runs on a following
 * frame. A successful load puts the ad unit into _loaded, and a show takes it out again. Play
 * announces the display, and Finish queues the closing events, called either by Play itself or by
 * the viewer's callback. The steps share the _alive flag, which the destructor clears so that
 * pending ones stop.
 */
#include "platform/sdk/Mediation/StandInMediationSdk.h"

#include "platform/core/Log.h"
#include "platform/core/SeedSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace sdk {

namespace {

constexpr const char* Channel = "ads";
constexpr const char* Network = "StandIn";

// The mediation's own codes for these failures.
const ErrorInfo NoFill{204, "No fill"};
const ErrorInfo Offline{-1009, "No internet connection"};
const ErrorInfo NotInitialized{-5601, "The SDK is not initialised"};
const ErrorInfo NotReady{-24, "The ad is not ready"};
const ErrorInfo DisplayFailed{-23, "The ad failed to display"};

// The parameters are taken by value because the coroutine outlives the call that started it. The
// flag is checked after every wait, since the SDK may be destroyed between two steps and the steps
// hold pointers or references into it.
tasks::Task<void> RunSteps(std::shared_ptr<bool> alive, std::vector<std::function<void()>> steps) {
    for (auto& step : steps) {
        co_await tasks::NextFrame();
        if (!*alive) co_return;
        step();
    }
}

AdInfo InfoOf(const std::string& adUnitId) { return AdInfo{adUnitId, Network, {}, 0.0}; }

}  // namespace

StandInMediationSdk::StandInMediationSdk(std::shared_ptr<IReachability> reachability)
    : _reachability(std::move(reachability)), _random(core::SeedSource::Next("mediation")) {
    if (!_reachability) throw std::invalid_argument("StandInMediationSdk needs the reachability");
}

StandInMediationSdk::~StandInMediationSdk() { *_alive = false; }

void StandInMediationSdk::Later(std::vector<Step> steps) { RunSteps(_alive, std::move(steps)).Forget(); }

// The two ends are decided without using a random number, so a rate of 1 cannot fail and a rate of
// 0 cannot succeed. In between, a rate of 0.25 gives true for a drawn 0.1 and false for 0.25.
bool StandInMediationSdk::Draw(double rate) {
    if (rate >= 1.0) return true;
    if (rate <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < rate;
}

// Uses find because operator[] would insert an entry and cannot be used on a const map; a format
// without requests counts as 0.
int StandInMediationSdk::Count(const std::map<AdFormat, int>& counts, AdFormat format) {
    const auto it = counts.find(format);
    return it == counts.end() ? 0 : it->second;
}

void StandInMediationSdk::InitializeSdk() {
    Later({[this] {
        _initialized = true;
        core::Log(core::LogLevel::Info, Channel, "Mediation initialised by the stand-in");
        _callbacks.OnSdkInitialized.Raise(SdkConfiguration{true});
    }});
}

void StandInMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    ++_loads[format];
    // The script is taken at the call, not when the answer is due, so scripts pair with loads in
    // call order. It is used up even if the load then fails for being offline or not initialised.
    std::optional<bool> scripted;
    if (auto& queue = _loadScripts[format]; !queue.empty()) {
        scripted = queue.front();
        queue.pop_front();
    }
    // Initialisation and reachability are read when the answer is due, so a change made after the
    // call still counts. Both outrank a script: a load scripted to fill fails while the device is
    // offline.
    Later({[this, format, adUnitId, scripted] {
        std::optional<ErrorInfo> error;
        if (!_initialized)
            error = NotInitialized;
        else if (_reachability->InternetReachability() == NetworkReachability::NotReachable)
            error = Offline;
        else if (!(scripted ? *scripted : Draw(_fillRate)))
            error = NoFill;
        auto& c = _callbacks;
        if (error) {
            // A failed load also drops an ad loaded earlier for the same unit, so a show after it
            // reports not ready.
            _loaded.erase(adUnitId);
            auto& failed = format == AdFormat::Interstitial ? c.OnInterstitialLoadFailed
                           : format == AdFormat::Rewarded   ? c.OnRewardedAdLoadFailed
                                                            : c.OnBannerAdLoadFailed;
            failed.Raise(adUnitId, *error);
            return;
        }
        _loaded.insert(adUnitId);
        auto& loaded = format == AdFormat::Interstitial ? c.OnInterstitialLoaded
                       : format == AdFormat::Rewarded   ? c.OnRewardedAdLoaded
                                                        : c.OnBannerAdLoaded;
        loaded.Raise(adUnitId, InfoOf(adUnitId));
    }});
}

void StandInMediationSdk::Show(AdFormat format, const std::string& adUnitId) {
    ++_shows[format];
    std::optional<ShowOutcome> scripted;
    if (auto& queue = _showScripts[format]; !queue.empty()) {
        scripted = queue.front();
        queue.pop_front();
    }
    Later({[this, format, adUnitId, scripted] {
        auto& failed = format == AdFormat::Interstitial ? _callbacks.OnInterstitialAdFailedToDisplay
                                                        : _callbacks.OnRewardedAdFailedToDisplay;
        if (!_loaded.contains(adUnitId)) {
            failed.Raise(adUnitId, NotReady, InfoOf(adUnitId));
            return;
        }
        // A shown ad is used up; the next show needs a new load.
        _loaded.erase(adUnitId);
        // A script settles the outcome, so the failure rate is drawn only without one; an outcome
        // still empty after that means the ad plays.
        auto outcome = scripted;
        if (!outcome && Draw(_displayFailureRate)) outcome = ShowOutcome::FailToDisplay;
        if (outcome == ShowOutcome::FailToDisplay) {
            failed.Raise(adUnitId, DisplayFailed, InfoOf(adUnitId));
            return;
        }
        // A viewer decides only what the script does not.
        const bool viewerDecides = !scripted && _viewer;
        Play(format, adUnitId, outcome.value_or(ShowOutcome::Complete), viewerDecides);
        if (!viewerDecides) return;
        // The viewer may call back long after this step, so the callback holds its own share of
        // the flag and does nothing once the SDK is gone.
        _viewer(format, [this, alive = _alive, format, adUnitId](bool watched) {
            if (*alive) Finish(format, adUnitId, false, watched);
        });
    }});
}

// Displayed and revenue are raised in the same frame. With a viewer the ending is left open here;
// otherwise the outcome is split into two flags: ClickThenComplete gives clicked and watched,
// Complete only watched, Cancel neither.
void StandInMediationSdk::Play(AdFormat format, const std::string& adUnitId, ShowOutcome outcome, bool viewerDecides) {
    auto& c = _callbacks;
    const auto info = InfoOf(adUnitId);
    (format == AdFormat::Interstitial ? c.OnInterstitialDisplayed : c.OnRewardedAdDisplayed).Raise(adUnitId, info);
    (format == AdFormat::Interstitial ? c.OnInterstitialRevenuePaid : c.OnRewardedAdRevenuePaid).Raise(adUnitId, info);
    if (viewerDecides) return;
    Finish(format, adUnitId, outcome == ShowOutcome::ClickThenComplete, outcome != ShowOutcome::Cancel);
}

// Each event gets its own frame, in the order clicked, reward, hidden. A rewarded ad that is
// clicked and watched takes three frames; a cancelled one raises only hidden, on the first. The
// steps may hold a reference to the callbacks because Later drops them once the SDK is destroyed.
void StandInMediationSdk::Finish(AdFormat format, const std::string& adUnitId, bool clicked, bool watched) {
    std::vector<Step> steps;
    const auto info = InfoOf(adUnitId);
    auto& c = _callbacks;
    if (clicked)
        steps.push_back([&c, format, adUnitId, info] {
            (format == AdFormat::Interstitial ? c.OnInterstitialClicked : c.OnRewardedAdClicked).Raise(adUnitId, info);
        });
    // Only rewarded ads grant a reward; for an interstitial the watched flag changes nothing.
    if (watched && format == AdFormat::Rewarded)
        steps.push_back([&c, adUnitId, info] {
            c.OnRewardedAdReceivedReward.Raise(adUnitId, Reward{"reward", 1}, info);
        });
    steps.push_back([&c, format, adUnitId, info] {
        (format == AdFormat::Interstitial ? c.OnInterstitialHidden : c.OnRewardedAdHidden).Raise(adUnitId, info);
    });
    Later(std::move(steps));
}

void StandInMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {}

void StandInMediationSdk::ShowBanner(const std::string& adUnitId) { _bannersShown.insert(adUnitId); }

void StandInMediationSdk::DestroyBanner(const std::string& adUnitId) {
    _bannersShown.erase(adUnitId);
    // Forgets the loaded ad too, so IsLoaded is false until the next load.
    _loaded.erase(adUnitId);
}

void StandInMediationSdk::ClickBanner(const std::string& adUnitId) {
    Later({[this, adUnitId] { _callbacks.OnBannerAdClicked.Raise(adUnitId, InfoOf(adUnitId)); }});
}

}  // namespace sdk
