/*
 * Creates the store, starts the clock on scripted answers and plays frames by hand, so a test
 * decides what the device and network report.
 */
#include "ClockFixture.h"

namespace timecontrol_test {

using namespace Ostrel::Time::Control;

void ClockFixture::SetUp() { prefs = std::make_unique<engine::Prefs>((dir / "prefs.json").string()); }

// The store goes last, because the clocks were given a raw pointer to it.
void ClockFixture::TearDown() {
    GameTime::Shutdown();
    TimeKeeper::Shutdown();
    prefs.reset();
}

void ClockFixture::StartClock() {
    TimeKeeper::Options options;
    options.platform = device;
    options.prefs = prefs.get();
    options.requestTime = [this]() -> TimeKeeper::UnixTimeRequest {
        ++requests;
        if (answers.empty()) return Pending::Completed(Failed("Could not resolve host"));
        auto next = answers.front();
        answers.pop_front();
        return next;
    };
    TimeKeeper::Initialize(std::move(options));
}

void ClockFixture::Play(double seconds, double frame) {
    // Whole frames; the last one is shortened so the total is exact.
    double left = seconds;
    // The tolerance keeps rounding residue from becoming an extra frame. Play(1, 0.375) gives
    // 0.375, 0.375, 0.25.
    while (left > 1e-9) {
        const double step = left < frame ? left : frame;
        device->Pass(step);
        TimeKeeper::Update(step, step);
        left -= step;
    }
}

}  // namespace timecontrol_test
