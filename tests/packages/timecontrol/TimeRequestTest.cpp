/*
 * Drives the world-time request from parsing a JSON body up to a synced TimeKeeper, against a
 * local HTTP server. ScriptAnswers gives that server one reply per path, RequestTo builds a
 * request for an address, and Await blocks until the request's worker is done. The TimeKeeper
 * tests play the clock forward and then keep updating until syncing ends. The rest check how
 * WorldTimeConfig accepts an address, replaces it, switches it off or rejects a bad file.
 */
#include "ClockFixture.h"
#include "tests/support/LocalHttpServer.h"

#include "packages/timecontrol/TimeRequest.h"
#include "packages/timecontrol/WorldTimeConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace timecontrol_test {
namespace {

using namespace Ostrel::Time::Control;
using Tests::LocalHttpServer;

constexpr long long GoodUnixTime = 1767052800;

/// The answers of the tests' world-time server, one path each.
void ScriptAnswers(LocalHttpServer& server) {
    auto reply = [](int status, std::string body) {
        LocalHttpServer::Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    server.Script("/good", reply(200, LocalHttpServer::UnixTimeBody(GoodUnixTime)));
    server.Script("/missing", reply(200, R"({"abbreviation":"UTC","utc_offset":"+00:00"})"));
    server.Script("/nonjson", reply(200, "<html>captive portal</html>"));
    // The body holds a valid time, so only the status 500 can make this request fail.
    server.Script("/error", reply(500, LocalHttpServer::UnixTimeBody(GoodUnixTime)));
    server.Script("/empty", reply(200, ""));
    // A held reply is kept back until the test calls Release, which lets a test act while the
    // request is in flight.
    auto held = reply(200, LocalHttpServer::UnixTimeBody(GoodUnixTime));
    held.held = true;
    server.Script("/held", held);
    auto closed = reply(200, "");
    closed.close = true;
    server.Script("/closed", closed);
}

TimeRequest RequestTo(const std::string& url, double timeout = 3.0) {
    WorldTimeConfig config;
    config.TimeUrl = url;
    config.TimeoutSeconds = timeout;
    return TimeRequest(config);
}

// Blocks the calling thread, so use it only where the request is sure to end: by an answer, a
// time-out or a cancel. With a held path and a time-out of 60 seconds, a missing Release or Cancel
// would stall the test that long.
template <class T>
T Await(const std::shared_ptr<PendingRequest<T>>& pending) {
    // The worker always finishes within its own time-out; the loop only stands in for frames.
    while (!pending->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return pending->Result();
}

TEST(WorldTimeAnswer, OnlyAPositiveWholeUnixtimeIsAccepted) {
    struct Case {
        const char* body;
        bool success;
        int64_t unixtime;
    };
    // Near misses matter most here: a quoted number, a fraction, zero and a negative are all
    // refused rather than converted. 18446744073709551615 is 2^64 - 1, which does not fit int64_t
    // and would become -1 if merely cast. The last body breaks off inside the number, so its
    // digits must not be taken for a time.
    const Case cases[] = {
        {R"({"unixtime":1767052800,"utc_offset":"+00:00"})", true, 1767052800},
        {R"({"unixtime":1})", true, 1},
        {"", false, 0},
        {"{}", false, 0},
        {R"({"datetime":"2026-12-30T00:00:00"})", false, 0},
        {R"({"unixtime":0})", false, 0},
        {R"({"unixtime":-100})", false, 0},
        {R"({"unixtime":"1767052800"})", false, 0},
        {R"({"unixtime":1767052800.5})", false, 0},
        {R"({"unixtime":null})", false, 0},
        {R"({"unixtime":18446744073709551615})", false, 0},
        {"[1767052800]", false, 0},
        {"1767052800", false, 0},
        {"<html>portal</html>", false, 0},
        {R"({"unixtime":17670)", false, 0},
    };
    for (const auto& c : cases) {
        const auto r = TimeRequest::ParseWorldTime(c.body);
        EXPECT_EQ(r.IsSuccess(), c.success) << c.body;
        // Result() is read for failures too, and must then hold 0 rather than a half-parsed value.
        EXPECT_EQ(r.Result().unixtime, c.unixtime) << c.body;
        if (!c.success) {
            EXPECT_FALSE(r.Message().empty()) << c.body;
        }
    }
}

TEST(TimeRequestOverHttp, ServerAnswers) {
    LocalHttpServer server;
    ScriptAnswers(server);
    // An empty messagePart fits whatever message comes, because find with an empty string returns
    // 0. "/closed" uses this, and the separate check for a non-empty message still applies to it.
    struct Case {
        const char* path;
        double timeout;
        bool success;
        int64_t unixtime;
        const char* messagePart;
    };
    // "/held" never answers before the test ends, so its time-out is certain, not a race.
    const Case cases[] = {
        {"/good", 30.0, true, GoodUnixTime, ""}, {"/missing", 30.0, false, 0, "unixtime"},
        {"/nonjson", 30.0, false, 0, "JSON"},    {"/empty", 30.0, false, 0, "empty"},
        {"/error", 30.0, false, 0, "500"},       {"/closed", 30.0, false, 0, ""},
        {"/held", 0.3, false, 0, "imed out"},
    };
    for (const auto& c : cases) {
        // The time-out is 30 seconds where the server answers or closes at once, so a slow machine
        // does not turn those cases into time-outs. "/held" gets 0.3 seconds, and "imed out"
        // matches the word with or without a capital.
        const auto r = Await(RequestTo(server.Url(c.path), c.timeout).RequestUnixTimeAsync());
        EXPECT_EQ(r.IsSuccess(), c.success) << c.path << ": " << r.Message();
        EXPECT_EQ(r.Result(), c.unixtime) << c.path;
        EXPECT_NE(r.Message().find(c.messagePart), std::string::npos) << c.path << ": " << r.Message();
        if (!c.success) {
            EXPECT_FALSE(r.Message().empty()) << c.path;
        }
    }
    // One request in the count shows that a timed-out request is not sent again.
    EXPECT_EQ(server.RequestCount("/held"), 1);
}

TEST(TimeRequestOverHttp, ASlowAnswerIsWaitedForWithinTheTimeOut) {
    LocalHttpServer server;
    ScriptAnswers(server);
    const auto pending = RequestTo(server.Url("/held"), 60.0).RequestUnixTimeAsync();
    // Waits until the request has reached the server, so the next check looks at a request in
    // flight and not at one still to be sent.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_FALSE(pending->IsDone()) << "the server has not answered yet";
    server.Release();
    const auto r = Await(pending);
    EXPECT_TRUE(r.IsSuccess()) << r.Message();
    EXPECT_EQ(r.Result(), GoodUnixTime);
}

TEST(TimeRequestOverHttp, CancellingEndsARequestTheServerHolds) {
    LocalHttpServer server;
    ScriptAnswers(server);
    // With 60 seconds to go, the end that Await sees comes from the cancel and not from the
    // time-out.
    const auto pending = RequestTo(server.Url("/held"), 60.0).RequestUnixTimeAsync();
    ASSERT_TRUE(server.WaitForRequests(1));
    pending->Cancel();
    const auto r = Await(pending);
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_EQ(r.Result(), 0);
}

TEST(TimeRequestOverHttp, NoServerFailsWithTheTransportError) {
    // The server lives just long enough to name a port. Once its scope closes, nothing of this
    // test listens there, so the connection itself fails.
    int port;
    {
        LocalHttpServer gone;
        port = gone.Port();
    }
    const auto r = Await(RequestTo("http://127.0.0.1:" + std::to_string(port) + "/good").RequestUnixTimeAsync());
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_EQ(r.Result(), 0);
    EXPECT_FALSE(r.Message().empty());
}

TEST(TimeRequestOverHttp, OnlyWebAddressesAreFetched) {
    const auto r = Await(RequestTo("file:///etc/hostname").RequestWorldTimeAsync());
    EXPECT_FALSE(r.IsSuccess());
}

TEST_F(ClockFixture, ClockSyncsFromTheServerAndKeepsItsAnchorOnABadAnswer) {
    LocalHttpServer server;
    ScriptAnswers(server);
    std::string path = "/nonjson";
    TimeKeeper::Options options;
    options.platform = device;
    options.prefs = prefs.get();
    // Captures by reference, so each sync reads the current value of path. The loop below changes
    // the server's answer that way without initializing the keeper again.
    options.requestTime = [&] { return RequestTo(server.Url(path)).RequestUnixTimeAsync(); };
    TimeKeeper::Initialize(std::move(options));
    // The anchor is whatever Initialize left in storage; a bad answer must leave exactly this
    // value there.
    const int64_t anchor = TimeKeeper::Storage()->LastSyncTime();

    // Play gets a sync under way, but the HTTP answer arrives in real time on a worker. The loop
    // therefore sleeps and calls Update until the keeper has taken the answer, passing zeros so
    // that waiting does not move the clock.
    auto playUntilAnswered = [&] {
        Play(30);
        while (TimeKeeper::IsSyncing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            TimeKeeper::Update(0, 0);
        }
    };
    for (const char* bad : {"/nonjson", "/missing", "/error", "/empty"}) {
        path = bad;
        playUntilAnswered();
        EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), anchor) << bad;
    }
    path = "/good";
    playUntilAnswered();
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), GoodUnixTime);
    // Four bad answers and one good one make five requests, so each round sent exactly one and no
    // failure was retried within its round.
    EXPECT_EQ(server.RequestCount(), 5);
}

TEST_F(ClockFixture, TheRunsAddressReplacesTheAssetsOrSwitchesTheNetworkOff) {
    LocalHttpServer server;
    ScriptAnswers(server);
    struct Case {
        std::string address;
        int requests;
        bool synced;
    };
    const Case cases[] = {
        {server.Url("/good"), 1, true},
        {WorldTimeConfig::Off, 0, false},
        {"ftp://127.0.0.1/api/ip", 0, false},  // refused: logged, no network
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        TimeKeeper::Options options;
        options.platform = device;
        options.prefs = prefs.get();
        // No requestTime is given here, so the address alone decides whether the keeper goes to
        // the network.
        options.worldTimeAddress = c.address;
        TimeKeeper::Initialize(std::move(options));
        // The server is shared by all the cases and its count keeps growing. The first case takes
        // it from 0 to 1, so the later ones compare with 1 and expect a difference of 0.
        const int before = server.RequestCount();
        Play(30);
        while (TimeKeeper::IsSyncing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            TimeKeeper::Update(0, 0);
        }
        EXPECT_EQ(server.RequestCount() - before, c.requests);
        // Compares two booleans: without a sync the clock must also differ from GoodUnixTime, not
        // merely be left unchecked.
        EXPECT_EQ(TimeKeeper::UtcUnixTime() == GoodUnixTime, c.synced);
        // Ends this case's keeper before the next round initializes another with a different
        // address.
        TimeKeeper::Shutdown();
    }
}

TEST(WorldTimeConfigAsset, ARunMayGiveAnotherAddressOrNone) {
    WorldTimeConfig asset;
    asset.TimeUrl = "https://example.org/api/ip";
    asset.TimeoutSeconds = 7;
    const auto local = asset.WithAddress("http://127.0.0.1:9/api/ip");
    ASSERT_TRUE(local.IsSuccess()) << local.Message();
    EXPECT_EQ(local.Result().TimeUrl, "http://127.0.0.1:9/api/ip");
    EXPECT_EQ(local.Result().TimeoutSeconds, 7) << "the asset's time-out is kept";
    const auto off = asset.WithAddress(WorldTimeConfig::Off);
    ASSERT_TRUE(off.IsSuccess());
    EXPECT_FALSE(off.Result().IsOn());
    // WithAddress returns a changed config and leaves the one it was called on as it was, so the
    // asset is still on after an "off" was derived from it.
    EXPECT_TRUE(asset.IsOn());
    // Each is refused for its own reason: no text, the wrong case for the switch-off word, a
    // scheme that is not for the web, and no scheme at all.
    for (const char* bad : {"", "OFF", "file:///etc/passwd", "127.0.0.1:80"}) {
        const auto r = asset.WithAddress(bad);
        EXPECT_FALSE(r.IsSuccess()) << bad;
        EXPECT_NE(r.Message().find("world-time address"), std::string::npos) << r.Message();
    }
}

// Holds a file for the length of a scope. The process id keeps test processes running side by side
// apart, and the counter keeps files within one process apart: process 4711 starts with
// drill-wtc-4711-0.json, then drill-wtc-4711-1.json.
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& text) {
        path = (std::filesystem::temp_directory_path() /
                ("drill-wtc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json"))
                   .string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a test loads the file.
        std::ofstream(path) << text;
    }
    ~TempFile() { std::filesystem::remove(path); }
    static inline int counter = 0;
};

TEST(WorldTimeConfigAsset, ShippedAssetNamesAWebAddress) {
    const auto config = WorldTimeConfig::LoadDefault();
    ASSERT_TRUE(config.IsSuccess()) << config.Message();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(config.Result().TimeUrl.rfind("https://", 0), 0u);
    EXPECT_NE(config.Result().TimeUrl.find("/api/ip"), std::string::npos);
    EXPECT_GT(config.Result().TimeoutSeconds, 0);
}

TEST(WorldTimeConfigAsset, BadFilesAreRejectedWithTheValueAtFault) {
    struct Case {
        const char* text;
        const char* messagePart;
    };
    // Each message part names the place of the fault as a path into the JSON, such as "/TimeUrl",
    // with "/" for the document itself. A missing field is reported under the same path as one of
    // the wrong type.
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {"[]", "/: expected an object"},
        {R"({"TimeoutSeconds":5})", "/TimeUrl"},
        {R"({"TimeUrl":5})", "/TimeUrl"},
        {R"({"TimeUrl":"file:///etc/passwd"})", "/TimeUrl"},
        {R"({"TimeUrl":"ftp://example.org/api/ip"})", "/TimeUrl"},
        {R"({"TimeUrl":"https://example.org/api/ip","TimeoutSeconds":0})", "/TimeoutSeconds"},
        {R"({"TimeUrl":"https://example.org/api/ip","TimeoutSeconds":"5"})", "/TimeoutSeconds"},
    };
    for (const auto& c : cases) {
        TempFile file(c.text);
        const auto r = WorldTimeConfig::Load(file.path);
        EXPECT_FALSE(r.IsSuccess()) << c.text;
        EXPECT_NE(r.Message().find(c.messagePart), std::string::npos) << c.text << " -> " << r.Message();
        // The message must also name the file, so a reader knows which config to correct.
        EXPECT_NE(r.Message().find(file.path), std::string::npos) << r.Message();
    }
    EXPECT_FALSE(WorldTimeConfig::Load("/nonexistent/WorldTimeConfig.json").IsSuccess());
}

}  // namespace
}  // namespace timecontrol_test
