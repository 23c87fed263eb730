/*
 * Runs queued chest drops through an opening process on a placeholder chest, frame by frame.
 * ForQueue empties the context into a new process, or returns null when nothing is queued; Run
 * starts it and the frame loop carries it on. The chest's opening count and last shown drop tell
 * how far it got.
 */
#include "Meta/Chests/Processes/ChestProcessFactory.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Chests/View/ChestPlaceholder.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Meta::Chests::Data::DropResult;
using Meta::Chests::Processes::ChestProcessFactory;

// The soft amount doubles as the drop's number, so Shown tells which one is on screen.
DropResult Drop(int32_t soft) {
    DropResult drop;
    drop.ChestId = "chest_1";
    drop.contentType = Meta::Chests::ContentType::Soft;
    drop.SoftCurrency = soft;
    return drop;
}

TEST(ChestOpeningProcess, QueuedDropsOpenOneAfterAnotherAndCancellingStopsTheRest) {
    Tests::FrameLoop loop;
    Meta::Chests::Services::ChestWindowContext context;
    auto chest = std::make_shared<Meta::Chests::View::ChestPlaceholder>();
    EXPECT_EQ(ChestProcessFactory::ForQueue(context, chest), nullptr) << "nothing queued, nothing played";

    for (int i = 1; i <= 5; ++i) context.Enqueue(Drop(i));
    auto process = ChestProcessFactory::ForQueue(context, chest);
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(context.Drops().empty()) << "the queue is handed over";
    auto run = process->Run();
    const int first = loop.StepUntil([&] { return chest->Openings() == 1; });
    // Half a second is 30 frames at 60 per second; 29 allows for one frame of rounding.
    EXPECT_GE(first, 29) << "half a second before the first opening";
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_EQ(chest->Shown().SoftCurrency, 1);
    loop.StepUntil([&] { return chest->Openings() == 3; });
    EXPECT_EQ(chest->Shown().SoftCurrency, 3) << "in queue order";

    process->Cancel();
    loop.Step(200);
    EXPECT_EQ(chest->Openings(), 3) << "closing the window stops the sequence";

    context.Enqueue(Drop(9));
    auto single = ChestProcessFactory::ForQueue(context, chest);
    auto singleRun = single->Run();
    // The chest keeps its count of 3, so the new process brings it to 4.
    loop.StepUntil([&] { return chest->Openings() == 4; });
    EXPECT_EQ(chest->Shown().SoftCurrency, 9);
}

}  // namespace
