#pragma once

#include "packages/common/OperationResult.h"
#include "packages/timecontrol/GameTime.h"
#include "packages/timecontrol/TimeKeeper.h"
#include "platform/engine/Prefs.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace timecontrol_test {

using Tests::FakeDevice;

/// Fresh preference store, fake device and scripted world-time answers per test.
class ClockFixture : public ::testing::Test {
protected:
    using Result = Ostrel::Common::OperationResult<int64_t>;
    using Pending = Ostrel::Time::Control::PendingRequest<Result>;
    using TimeKeeper = Ostrel::Time::Control::TimeKeeper;

    void SetUp() override;
    void TearDown() override;

    /// Starts the clock with the scripted request factory.
    void StartClock();
    /// Plays `seconds` of frames of `frame` seconds (device clocks move along).
    void Play(double seconds, double frame = 0.25);

    /// The next request answers at once with this result.
    void AnswerNext(Result result) { answers.push_back(Pending::Completed(std::move(result))); }
    static Result Good(int64_t unixTime) { return Result(unixTime, true, ""); }
    static Result Failed(const std::string& message) { return Result(0, false, message); }

    Tests::TempDir temp;
    std::filesystem::path dir = temp.Path();
    std::unique_ptr<engine::Prefs> prefs;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    /// Answers handed to the next requests, in order; empty means "no network".
    std::deque<std::shared_ptr<Pending>> answers;
    int requests = 0;
};

}  // namespace timecontrol_test
