/*
 * Plays one autoplayed session and checks the event log it leaves, a file with one JSON object per
 * line. EventLines parses the file, Find picks the first event of a name, and Shape reduces its
 * parameters to key names and types, so values that depend on play need not be fixed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using E2e::DataFolder;
using E2e::Json;
using E2e::RunGameLogged;

// A missing file gives an empty list, which the test rejects; a line that is not complete JSON
// throws.
std::vector<Json> EventLines(const DataFolder& data) {
    std::vector<Json> events;
    std::ifstream in(data.Path() / "events.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
    return events;
}

// The pointer leads into the caller's vector, so that vector must outlive it and must not grow
// meanwhile.
const Json* Find(const std::vector<Json>& events, const std::string& name) {
    for (const auto& e : events)
        if (e["event"] == name) return &e;
    return nullptr;
}

// Keys in order, each with its JSON type.
std::string Shape(const Json& parameters) {
    // Json is the ordered variant, so keys come in the order they were written and a reordering
    // fails the test. Example: {"a":1,"b":true} gives "a:number b:boolean " with a trailing space.
    std::string shape;
    for (const auto& [key, value] : parameters.items()) shape += key + ":" + value.type_name() + " ";
    return shape;
}

TEST(StatisticsRun, AnAutoplayedRunLeavesTheSessionAndBothLevelEventsInTheEventLog) {
    DataFolder data;
    // Long enough for the first run to end, the lobby's first tutorials (the fuel talent, then
    // the hand on Play) to pass and the lobby's Play to start the next run.
    const auto run = RunGameLogged(data, "--autoplay --seed 1 --frames 8400");
    ASSERT_EQ(run.code, 0) << run.log;
    const auto events = EventLines(data);
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) EXPECT_EQ(e["network"], "statistics") << e.dump() << ": the social one is off";
    EXPECT_EQ(events.front()["event"], "session_start") << "kept until the consent step started the service";

    const Json* session = Find(events, "session_start");
    const Json* start = Find(events, "level_start");
    const Json* finish = Find(events, "level_finish");
    // Must come before the pointers are used, since Find returns null for an event that was not
    // logged.
    ASSERT_TRUE(session && start && finish) << run.log;
    EXPECT_EQ(session->at("parameters").dump(), R"({"session_number":1})");
    EXPECT_EQ(Shape(start->at("parameters")),
              "level_number:number level_count:number level_random:boolean start_point:string level_type:string ");
    EXPECT_EQ(start->at("parameters")["start_point"], "play");
    EXPECT_EQ(start->at("parameters")["level_type"], "normal");
    EXPECT_EQ(start->at("parameters")["level_random"], false);
    EXPECT_EQ(Shape(finish->at("parameters")),
              "level_number:number level_count:number level_random:boolean result:string time:number "
              "progress:number resources:string multiply:number ");
    EXPECT_THAT(finish->at("parameters")["result"].get<std::string>(),
                ::testing::AnyOf("complete", "fuel_end", "storage_end", "game_closed"));
    EXPECT_GT(finish->at("parameters")["time"].get<int>(), 0) << "the run lasted";
    // Shape calls integers and floats alike "number", so the float is checked separately.
    EXPECT_TRUE(finish->at("parameters")["progress"].is_number_float());
}

}  // namespace
