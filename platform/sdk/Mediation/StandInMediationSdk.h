#pragma once

#include "platform/di/Args.h"
#include "platform/sdk/Mediation/AdFormat.h"
#include "platform/sdk/Mediation/IMediationSdk.h"
#include "platform/sdk/Reachability/IReachability.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sdk {

/// Behaves like the mediation SDK without a network, to its contract: every answer comes
/// on a later frame. Loads fill by the fill rate (all by default) and fail while the
/// device is offline; shows fail to display by the failure rate (none by default) or play.
/// Tests script the next outcomes per format; a viewer (the desktop's full-screen
/// countdown) lets the player skip or finish a video. The SDK key is kept, never logged.
class StandInMediationSdk final : public IMediationSdk {
public:
    enum class ShowOutcome { FailToDisplay, Cancel, Complete, ClickThenComplete };
    /// Plays a shown ad and calls `done` once, with true when it was watched to the end.
    using Viewer = std::function<void(AdFormat format, std::function<void(bool watched)> done)>;

    using Inject = di::Args<std::shared_ptr<IReachability>>;
    explicit StandInMediationSdk(std::shared_ptr<IReachability> reachability);
    ~StandInMediationSdk() override;

    MediationCallbacks& Callbacks() override { return _callbacks; }
    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetInvokeEventsOnMainThread(bool onMainThread) override { _mainThread = onMainThread; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool hasConsent) override { _consent = hasConsent; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override {
        Show(AdFormat::Interstitial, adUnitId);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override {
        Show(AdFormat::Rewarded, adUnitId);
    }
    void LoadBanner(const std::string& adUnitId) override { Load(AdFormat::Banner, adUnitId); }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    /// The stand-in's debugger is its developer panel: asks it to open.
    void ShowMediationDebugger() override { ++_debuggerRequests; }
    /// How often the debugger was asked for.
    int DebuggerRequests() const { return _debuggerRequests; }

    /// The next load of `format` fills (true) or fails, whatever the fill rate says.
    void ScriptLoad(AdFormat format, bool fills) { _loadScripts[format].push_back(fills); }
    /// The next show of `format` ends so (when an ad is loaded).
    void ScriptShow(AdFormat format, ShowOutcome outcome) { _showScripts[format].push_back(outcome); }
    /// Share of loads that fill, 0 to 1.
    void SetFillRate(double rate) { _fillRate = rate; }
    double FillRate() const { return _fillRate; }
    /// Share of shows that fail to display, 0 to 1.
    void SetDisplayFailureRate(double rate) { _displayFailureRate = rate; }
    double DisplayFailureRate() const { return _displayFailureRate; }
    void SetViewer(Viewer viewer) { _viewer = std::move(viewer); }
    /// The player taps the shown banner.
    void ClickBanner(const std::string& adUnitId);

    int LoadRequests(AdFormat format) const { return Count(_loads, format); }
    int ShowRequests(AdFormat format) const { return Count(_shows, format); }
    bool IsLoaded(const std::string& adUnitId) const { return _loaded.contains(adUnitId); }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    const std::string& UserId() const { return _userId; }
    bool HasUserConsent() const { return _consent; }
    bool DeliversOnMainThread() const { return _mainThread; }
    bool IsBannerShown(const std::string& adUnitId) const { return _bannersShown.contains(adUnitId); }

private:
    using Step = std::function<void()>;
    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId);
    void Play(AdFormat format, const std::string& adUnitId, ShowOutcome outcome, bool viewerDecides);
    void Finish(AdFormat format, const std::string& adUnitId, bool clicked, bool watched);
    // Runs each step on its own later frame, unless the SDK is gone by then.
    void Later(std::vector<Step> steps);
    bool Draw(double rate);
    static int Count(const std::map<AdFormat, int>& counts, AdFormat format);

    std::shared_ptr<IReachability> _reachability;
    MediationCallbacks _callbacks;
    std::string _sdkKey;
    std::string _userId;
    bool _mainThread = false;
    bool _initialized = false;
    int _debuggerRequests = 0;
    bool _consent = false;
    double _fillRate = 1.0;
    double _displayFailureRate = 0.0;
    Viewer _viewer;
    std::map<AdFormat, std::deque<bool>> _loadScripts;
    std::map<AdFormat, std::deque<ShowOutcome>> _showScripts;
    std::map<AdFormat, int> _loads;
    std::map<AdFormat, int> _shows;
    std::set<std::string> _loaded;
    std::set<std::string> _bannersShown;
    std::mt19937 _random;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace sdk
