#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "packages/analytics/Services/AnalyticsService.h"
#include "packages/analytics/Services/SocialAnalyticsNetworks.h"
#include "packages/analytics/Services/StatisticsAnalyticsNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/sdk/Social/StandInSocialSdk.h"
#include "platform/sdk/Statistics/StandInStatisticsSdk.h"
#include "platform/tasks/Scheduler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace AnalyticsPackageTests {
namespace {

using namespace Analytics::Services;
using Analytics::Configs::AnalyticsConfig;
using Analytics::Data::AnalyticsEvent;
using nlohmann::ordered_json;

constexpr const char* Key = "0f8fad5b-d9cb-469f-a165-70867728950e";

class FixedFirstLaunch : public IAnalyticsDataProvider {
public:
    explicit FixedFirstLaunch(bool first) : _first(first) {}
    bool IsFirstLaunch() override {
        ++reads;
        return _first;
    }
    // Counts the queries, so a test can tell how often a start asked for the flag.
    int reads = 0;

private:
    bool _first;
};

/// Records what reaches it; its start can be made to fail.
class ProbeNetwork : public IAnalyticsNetwork {
public:
    explicit ProbeNetwork(std::vector<std::string>& log, std::string name, bool failsToStart = false)
        : _log(log), _name(std::move(name)), _fails(failsToStart) {}
    // The identity is dropped here: both ways of starting leave the same log entry, so a test
    // cannot see from the log which one the service called.
    void Init(const std::string&) override { Init(); }
    void Init() override {
        // Throws before the entry is written, so a failed start leaves no trace in the log.
        if (_fails) throw std::runtime_error("no network");
        _log.push_back(_name + " init");
    }
    void Track(const std::string& eventName, const ordered_json& parameters, bool sendBuffer) override {
        // An entry reads like "n level_start {} flush"; the last word appears only with
        // sendBuffer.
        _log.push_back(_name + " " + eventName + " " + parameters.dump() + (sendBuffer ? " flush" : ""));
    }
    void OnAppPause(bool isPaused) override { _log.push_back(_name + (isPaused ? " paused" : " resumed")); }

private:
    // Shared by the probes of a test and not owned: the vector must outlive them, so tests declare
    // it before the service.
    std::vector<std::string>& _log;
    std::string _name;
    bool _fails;
};

/// The service over the two real networks on stand-in SDKs, frames stepped by hand.
struct Statistics {
    // Builds the SDKs, then the networks on them, then the service over both networks. Replacing
    // one of these pointers afterwards does not rewire what was already built from it.
    explicit Statistics(std::shared_ptr<AnalyticsConfig> cfg = Defaults()) : config(std::move(cfg)) {
        // Both SDKs get the same path, so FileLines shows the events of the two networks in the
        // order they were written.
        statisticsSdk =
            std::make_shared<sdk::StandInStatisticsSdk>(sdk::EventLogFile((dir.Path() / "events.jsonl").string()));
        socialSdk = std::make_shared<sdk::StandInSocialSdk>(sdk::EventLogFile((dir.Path() / "events.jsonl").string()));
        statistics = std::make_shared<StatisticsAnalyticsNetwork>(config, firstLaunch, statisticsSdk);
        social = std::make_shared<SocialAnalyticsNetworks>(config, socialSdk);
        // List order matters: an event that both networks send at once gives the statistics line
        // before the social one.
        service = std::make_shared<AnalyticsService>(
            std::vector<std::shared_ptr<IAnalyticsNetwork>>{statistics, social}, config);
    }
    static std::shared_ptr<AnalyticsConfig> Defaults() {
        auto config = std::make_shared<AnalyticsConfig>();
        config->StatisticsApiKey = Key;
        config->socialEventTrackingEnabled = true;
        return config;
    }
    // One frame is both phases in this order; tests use it to let the social SDK answer its start.
    void Frame() {
        scheduler.Tick(tasks::FramePhase::Update, 1.0 / 60, 1.0 / 60);
        scheduler.Tick(tasks::FramePhase::LateUpdate, 1.0 / 60, 1.0 / 60);
    }
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        const auto text = Tests::ReadText(dir.Path() / "events.jsonl");
        size_t start = 0;
        // A line counts only once its newline is there: one finished line and half of another give
        // one entry, and an empty text gives none.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // Declared first, so it exists before the networks and the service are built and is destroyed
    // after them.
    tasks::Scheduler scheduler;
    Tests::TempDir dir;
    std::shared_ptr<AnalyticsConfig> config;
    std::shared_ptr<FixedFirstLaunch> firstLaunch = std::make_shared<FixedFirstLaunch>(true);
    std::shared_ptr<sdk::StandInStatisticsSdk> statisticsSdk;
    std::shared_ptr<sdk::StandInSocialSdk> socialSdk;
    std::shared_ptr<StatisticsAnalyticsNetwork> statistics;
    std::shared_ptr<SocialAnalyticsNetworks> social;
    std::shared_ptr<AnalyticsService> service;
};

// ordered_json keeps insertion order, so the written text follows the list; a repeated key keeps
// its first place and takes the last value.
ordered_json Params(std::initializer_list<std::pair<const char*, ordered_json>> entries) {
    auto p = ordered_json::object();
    for (const auto& [k, v] : entries) p[k] = v;
    return p;
}

TEST(AnalyticsService, EventsWaitUntilTheServiceStartsThenGoOutInOrderBeforeLaterOnes) {
    Statistics s;
    // The true asks for an immediate send, but before the start it has no visible effect: this
    // event is buffered like the next one.
    s.service->Track(AnalyticsEvent{"session_start", Params({{"session_number", 1}}), true});
    s.service->Track(AnalyticsEvent{"level_start", Params({{"level_number", 1}, {"level_random", false}}), false});
    s.Frame();
    EXPECT_FALSE(s.statisticsSdk->IsActivated()) << "nothing is activated before the consent flow";
    EXPECT_EQ(s.statistics->Buffer().Buffer().size(), 2u);
    EXPECT_EQ(s.social->Buffer().Buffer().size(), 2u);

    // The statistics SDK is activated within this call, so its buffer is empty right after it; the
    // social SDK needs the next frame.
    s.service->Init("player-identity");
    EXPECT_TRUE(s.statisticsSdk->IsActivated());
    EXPECT_FALSE(s.statisticsSdk->Settings().HandleFirstActivationAsUpdate) << "a first launch is an install";
    EXPECT_EQ(s.firstLaunch->reads, 1);
    EXPECT_TRUE(s.statistics->Buffer().Buffer().empty());
    EXPECT_EQ(s.statisticsSdk->Queued(), 2u) << "flushed without sendBuffer: the SDK batches them";
    EXPECT_FALSE(s.socialSdk->IsInitialized()) << "the social SDK answers on a later frame";

    s.Frame();
    EXPECT_TRUE(s.socialSdk->IsInitialized());
    EXPECT_TRUE(s.social->Buffer().Buffer().empty());
    // Both buffers are empty by now, so this event cannot overtake an older one.
    s.service->Track(AnalyticsEvent{"level_finish", Params({{"progress", 3.0}}), true});

    // Statistics is flushed during Init and social in the frame after it, so their pairs do not
    // interleave. The last event adds one line per network: 2 + 2 + 2 = 6 lines.
    EXPECT_EQ(
        s.FileLines(),
        (std::vector<std::string>{
            R"({"network":"statistics","event":"session_start","parameters":{"session_number":1}})",
            R"({"network":"statistics","event":"level_start","parameters":{"level_number":1,"level_random":false}})",
            R"({"network":"social","event":"session_start","parameters":{"session_number":1}})",
            R"({"network":"social","event":"level_start","parameters":{"level_number":1,"level_random":false}})",
            R"({"network":"statistics","event":"level_finish","parameters":{"progress":3.0}})",
            R"({"network":"social","event":"level_finish","parameters":{"progress":3.0}})",
        }))
        << "each buffer in arrival order, then the sendBuffer event at once";
}

TEST(AnalyticsService, ANetworkWhoseStartThrowsIsLoggedAndSkipped) {
    Tests::LogCapture logs;
    std::vector<std::string> log;
    auto config = std::make_shared<AnalyticsConfig>();
    // The failing network goes first, so the start of the second one proves that the service went
    // on after the exception.
    AnalyticsService service({std::make_shared<ProbeNetwork>(log, "a", true), std::make_shared<ProbeNetwork>(log, "b")},
                             config);
    service.Init("id");
    EXPECT_TRUE(service.IsInitialized());
    service.Track(AnalyticsEvent{"e", Params({}), false});
    // The failed network still gets the event: a failed start does not take it off the list, so a
    // network has to cope with events before it has started.
    EXPECT_EQ(log, (std::vector<std::string>{"b init", "a e {}", "b e {}"}));
    bool logged = false;
    // The message must begin with the first text, while the exception's own words may stand
    // anywhere in it.
    for (const auto& e : logs.Entries())
        if (e.level == core::LogLevel::Error && e.text.find("Initialization failed for network: ") == 0 &&
            e.text.find(" \n with exception no network") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}

TEST(AnalyticsService, FocusReachesTheNetworksAsPauseOnlyAfterTheStart) {
    std::vector<std::string> log;
    AnalyticsService service({std::make_shared<ProbeNetwork>(log, "n")}, std::make_shared<AnalyticsConfig>());
    engine::Application::RaiseFocus(false);
    engine::Application::RaiseFocus(true);
    EXPECT_TRUE(log.empty()) << "before Init no network hears of focus";
    service.Init();
    // Drops the entry of the start itself, so that only the focus entries are compared.
    log.clear();
    engine::Application::RaiseFocus(false);
    engine::Application::RaiseFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"n paused", "n resumed"})) << "losing focus pauses the app";
}

TEST(AnalyticsService, TheSocialNetworkRetriesAFailedStartWhenTheAppComesBack) {
    Statistics s;
    // Set before Init, so that the first start is the one that fails.
    s.socialSdk->SetInitOutcome(false);
    s.service->Track(AnalyticsEvent{"tutorial", Params({{"sequence_step", "A_1"}}), true});
    s.service->Init("id");
    s.Frame();
    EXPECT_FALSE(s.socialSdk->IsInitialized());
    EXPECT_EQ(s.social->Buffer().Buffer().size(), 1u) << "kept for the next try";

    // The new outcome alone changes nothing: the start has to be requested again, which happens
    // when focus returns.
    s.socialSdk->SetInitOutcome(true);
    engine::Application::RaiseFocus(false);
    s.Frame();
    EXPECT_EQ(s.socialSdk->InitRequests(), 1) << "going away does not retry";
    engine::Application::RaiseFocus(true);
    s.Frame();
    EXPECT_EQ(s.socialSdk->InitRequests(), 2);
    EXPECT_TRUE(s.social->Buffer().Buffer().empty());
    // The event kept through the failed start goes out once, not once per start.
    EXPECT_EQ(s.socialSdk->Sent().size(), 1u);
}

TEST(AnalyticsService, DisabledTrackingDropsEventsButTheSdkIsStillActivated) {
    auto config = Statistics::Defaults();
    config->statisticsEventTrackingEnabled = false;
    config->socialEventTrackingEnabled = false;
    Statistics s(config);
    // One event goes in before the start and one after it, so both the buffered and the direct
    // path are covered.
    s.service->Track(AnalyticsEvent{"session_start", Params({{"session_number", 1}}), true});
    s.service->Init("id");
    s.service->Track(AnalyticsEvent{"level_finish", Params({}), true});
    // Two frames leave time for a late start or flush, so the empty lists below mean dropped
    // events and not delayed ones.
    s.Frame();
    s.Frame();
    EXPECT_TRUE(s.statisticsSdk->IsActivated());
    EXPECT_TRUE(s.statisticsSdk->Sent().empty());
    EXPECT_TRUE(s.socialSdk->Sent().empty());
    EXPECT_TRUE(s.statistics->Buffer().Buffer().empty());
}

TEST(AnalyticsService, TheJsonTextAndTheDebugLogsValueTexts) {
    // 0.25f is exact in binary, so widening it to double adds no stray digits; 0.1f would.
    const auto params =
        Params({{"a", 3.0}, {"b", 3}, {"c", true}, {"d", 1e16}, {"e", "x y"}, {"f", 0.25f}, {"g", nullptr}});
    EXPECT_EQ(params.dump(), R"({"a":3.0,"b":3,"c":true,"d":1e+16,"e":"x y","f":0.25,"g":null})")
        << "whole doubles keep their point";
    // The debug text has its own value format, apart from the JSON: 3.0 loses its point, true
    // becomes True, 1e16 becomes 1E+16 and null becomes empty.
    EXPECT_EQ(AnalyticsService::DebugLogText("ev", params),
              "DEBUG_ANALYTICS_LOG: ev : a : 3 ;b : 3 ;c : True ;d : 1E+16 ;e : x y ;f : 0.25 ;g :  ;");

    Tests::LogCapture logs;
    auto config = std::make_shared<AnalyticsConfig>();
    config->isDebugLogEnabled = true;
    std::vector<std::string> log;
    AnalyticsService service({std::make_shared<ProbeNetwork>(log, "n")}, config);
    // A default ordered_json is null and not an empty object; the service has to turn it into {}
    // before a network sees it.
    service.Track("session_start", ordered_json(), false);
    EXPECT_EQ(log, (std::vector<std::string>{"n session_start {}"})) << "a missing dictionary arrives empty";
    // Calling back() on an empty vector is undefined, so this check has to end the test.
    ASSERT_FALSE(logs.Lines().empty());
    EXPECT_EQ(logs.Lines().back(), "analytics: DEBUG_ANALYTICS_LOG: session_start : ");
}

TEST(AnalyticsService, NeitherTheIdentityNorTheKeyReachesTheLog) {
    Tests::LogCapture logs;
    Statistics s;
    // The networks took their pointers when they were built, so a new provider means rebuilding
    // the statistics network and then the service that holds it.
    s.firstLaunch = std::make_shared<FixedFirstLaunch>(false);
    s.statistics = std::make_shared<StatisticsAnalyticsNetwork>(s.config, s.firstLaunch, s.statisticsSdk);
    s.service = std::make_shared<AnalyticsService>(
        std::vector<std::shared_ptr<IAnalyticsNetwork>>{s.statistics, s.social}, s.config);
    s.service->Init("8d3a-secret-identity");
    s.Frame();
    EXPECT_TRUE(s.statisticsSdk->HasUserProfileId());
    EXPECT_TRUE(s.statisticsSdk->Settings().HandleFirstActivationAsUpdate);
    // Without a captured line the loop below would pass and prove nothing.
    ASSERT_FALSE(logs.Lines().empty());
    for (const auto& line : logs.Lines()) {
        EXPECT_EQ(line.find("8d3a-secret-identity"), std::string::npos) << line;
        EXPECT_EQ(line.find(Key), std::string::npos) << line;
    }
}

TEST(AnalyticsConfig, TheAssetSetsEveryMemberAndRefusesUnknownOnes) {
    const auto config = AnalyticsConfig::FromAsset(engine::DataAsset::Parse(
        "configs/AnalyticsConfig",
        R"({"StatisticsApiKey":"k","sessionTimeout":30,"socialEventTrackingEnabled":true,"isDebugLogEnabled":true})"));
    EXPECT_EQ(config.StatisticsApiKey, "k");
    EXPECT_EQ(config.sessionTimeout, 30);
    EXPECT_TRUE(config.socialEventTrackingEnabled);
    EXPECT_TRUE(config.isDebugLogEnabled);
    EXPECT_TRUE(config.crashReporting) << "defaults stay";
    // The name differs from the real member only in the case of its first letter: names are
    // matched exactly, and a misspelt one throws where it could have left a default unnoticed.
    EXPECT_THROW(AnalyticsConfig::FromAsset(engine::DataAsset::Parse("c", R"({"statisticsApiKey":"k"})")),
                 engine::DataAssetError);
    const auto shipped = AnalyticsConfig::Load();
    // A UUID in text is 32 hex digits and 4 dashes, 36 characters. Only the length is checked, so
    // another key of that form passes too.
    EXPECT_EQ(shipped.StatisticsApiKey.size(), 36u) << "the shipped asset carries a UUID key";
}

}  // namespace
}  // namespace AnalyticsPackageTests
