#include <gtest/gtest.h>

// Keeps the game test program linkable while src/ is still empty.
TEST(Game, Links) { SUCCEED(); }
