/*
 * Checks how type names are shortened for display, both from a template argument and from a plain
 * string: namespaces and outer types go, while template arguments stay and are cleaned in turn.
 */
#include "Extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Game::Data {
struct Item {};
template <class A, class B>
struct Pair {};
}  // namespace Game::Data

namespace {

struct Local {};

using Extensions::StringExtensions;

TEST(StringExtensions, GetCleanGenericTypeName) {
    EXPECT_EQ(StringExtensions::GetCleanGenericTypeName<Game::Data::Item>(), "Item");
    EXPECT_EQ(StringExtensions::GetCleanGenericTypeName<int>(), "int");
    EXPECT_EQ(StringExtensions::GetCleanGenericTypeName<Local>(), "Local");
    // The inner parentheses keep the commas between template arguments from splitting the macro's
    // own arguments.
    EXPECT_EQ(
        (StringExtensions::GetCleanGenericTypeName<Game::Data::Pair<Game::Data::Item, Game::Data::Pair<int, Local>>>()),
        "Pair<Item, Pair<int, Local>>");
    EXPECT_EQ(StringExtensions::GetCleanGenericTypeName<std::vector<Game::Data::Item>>(),
              "vector<Item, allocator<Item>>");
}

TEST(StringExtensions, CleanTypeName) {
    // In the first case every level loses its qualifier and "> >" closes up to ">>"; a space
    // inside a plain name, as in "unsigned int", survives.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a::B<c::D, e::F<g::H> >", "B<D, F<H>>"},
        {"(anonymous namespace)::X", "X"},
        {"Outer::Inner", "Inner"},
        {"unsigned int", "unsigned int"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringExtensions::CleanTypeName(in), out) << in;
}

}  // namespace
