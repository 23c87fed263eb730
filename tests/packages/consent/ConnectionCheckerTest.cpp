/*
 * Sends real HTTP probes to a local scripted server and checks which outcomes ConnectionChecker
 * counts as a connection. Probe starts the check and then steps the frame loop until the task
 * completes, since the result may be read only after that. The second test needs no server and
 * looks only at the addresses chosen for a culture.
 */
#include "packages/consent/Gdpr/ConnectionChecker.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using UCM::Gdpr::ConnectionChecker;

bool Probe(Tests::FrameLoop& loop, std::optional<std::chrono::milliseconds> timeout, std::string address) {
    auto check = ConnectionChecker::CheckForInternetConnection(timeout, {std::move(address)});
    // A net under a broken run, not a measure: the probe's own time-out ends it.
    while (!check.IsCompleted()) {
        // Stepping lets the check advance, and the short sleep lets real time pass for the
        // server's answer and for the time-out.
        loop.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return check.GetResult();
}

TEST(ConnectionChecker, AnAnsweredProbeIsAConnectionAndASilentOneIsNotOnceItsTimeOutPasses) {
    Tests::FrameLoop loop;
    Tests::LocalHttpServer server;
    server.Script("/generate_204", {204, ""});
    server.Script("/slow", {200, "late", true});
    server.Script("/missing", {404, ""});
    EXPECT_TRUE(Probe(loop, std::nullopt, server.Url("/generate_204")));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Probe(loop, std::chrono::milliseconds(300), server.Url("/slow")));
    // A false that came at once, as from a refused connection, would pass the line above but not
    // this one. The 50 ms below the time-out are tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    server.Release();
    EXPECT_FALSE(Probe(loop, std::chrono::milliseconds(2000), server.Url("/missing")));
}

TEST(ConnectionChecker, TheProbeFollowsTheCulture) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(ConnectionChecker::ProbeAddresses("fa-IR").front().rfind("http://", 0), 0u);
    EXPECT_EQ(ConnectionChecker::ProbeAddresses("zh-CN").front().rfind("http://", 0), 0u);
    EXPECT_NE(ConnectionChecker::ProbeAddresses("de-DE").front().find("/generate_204"), std::string::npos);
    EXPECT_EQ(ConnectionChecker::ProbeAddresses("de-DE").size(), 1u);
}

}  // namespace
