#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace GameTimeTests {

/// Compares saved text with a golden file (path from the repository root, where the
/// tests run). DRILL_UPDATE_GOLDEN=1 rewrites the file instead, for a deliberate change.
inline void ExpectGolden(const std::string& actual, const std::string& path) {
    if (const char* update = std::getenv("DRILL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "saved form differs from " << path;
}

}  // namespace GameTimeTests
