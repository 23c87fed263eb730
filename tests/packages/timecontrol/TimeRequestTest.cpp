#include "ClockFixture.h"
#include "LocalHttpServer.h"

#include "packages/timecontrol/TimeRequest.h"
#include "packages/timecontrol/WorldTimeConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace timecontrol_test {
namespace {

using namespace Ostrel::Time::Control;

TimeRequest RequestTo(const std::string& url, double timeout = 3.0) {
    WorldTimeConfig config;
    config.TimeUrl = url;
    config.TimeoutSeconds = timeout;
    return TimeRequest(config);
}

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
        EXPECT_EQ(r.Result().unixtime, c.unixtime) << c.body;
        if (!c.success) {
            EXPECT_FALSE(r.Message().empty()) << c.body;
        }
    }
}

TEST(TimeRequestOverHttp, ServerAnswers) {
    LocalHttpServer server;
    struct Case {
        const char* path;
        double timeout;
        bool success;
        int64_t unixtime;
        const char* messagePart;
    };
    const Case cases[] = {
        {"/good", 3.0, true, LocalHttpServer::GoodUnixTime, ""},
        {"/missing", 3.0, false, 0, "unixtime"},
        {"/nonjson", 3.0, false, 0, "JSON"},
        {"/empty", 3.0, false, 0, "empty"},
        {"/error", 3.0, false, 0, "500"},
        {"/slow", 0.3, false, 0, "imed out"},
    };
    for (const auto& c : cases) {
        const auto r = Await(RequestTo(server.Url(c.path), c.timeout).RequestUnixTimeAsync());
        EXPECT_EQ(r.IsSuccess(), c.success) << c.path << ": " << r.Message();
        EXPECT_EQ(r.Result(), c.unixtime) << c.path;
        EXPECT_NE(r.Message().find(c.messagePart), std::string::npos) << c.path << ": " << r.Message();
    }
}

TEST(TimeRequestOverHttp, NoServerFailsWithTheTransportError) {
    int port;
    {
        LocalHttpServer gone;
        port = std::stoi(gone.Url("").substr(std::string("http://127.0.0.1:").size()));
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
    std::string path = "/nonjson";
    TimeKeeper::Options options;
    options.platform = device;
    options.prefs = prefs.get();
    options.requestTime = [&] { return RequestTo(server.Url(path)).RequestUnixTimeAsync(); };
    TimeKeeper::Initialize(std::move(options));
    const int64_t anchor = TimeKeeper::Storage()->LastSyncTime();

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
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), LocalHttpServer::GoodUnixTime);
    EXPECT_EQ(server.RequestCount(), 5);
}

struct TempFile {
    std::string path;
    explicit TempFile(const std::string& text) {
        path = (std::filesystem::temp_directory_path() /
                ("drill-wtc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json"))
                   .string();
        std::ofstream(path) << text;
    }
    ~TempFile() { std::filesystem::remove(path); }
    static inline int counter = 0;
};

TEST(WorldTimeConfigAsset, ShippedAssetNamesAWebAddress) {
    const auto config = WorldTimeConfig::LoadDefault();
    ASSERT_TRUE(config.IsSuccess()) << config.Message();
    EXPECT_EQ(config.Result().TimeUrl.rfind("https://", 0), 0u);
    EXPECT_NE(config.Result().TimeUrl.find("/api/ip"), std::string::npos);
    EXPECT_GT(config.Result().TimeoutSeconds, 0);
}

TEST(WorldTimeConfigAsset, BadFilesAreRejectedWithTheValueAtFault) {
    struct Case {
        const char* text;
        const char* messagePart;
    };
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
        EXPECT_NE(r.Message().find(file.path), std::string::npos) << r.Message();
    }
    EXPECT_FALSE(WorldTimeConfig::Load("/nonexistent/WorldTimeConfig.json").IsSuccess());
}

}  // namespace
}  // namespace timecontrol_test
