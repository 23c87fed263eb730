#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Data {

/// Mends what a stored file may hold but the rules on the lists never expect.
/// Every repair is logged on the save system's channel.
class SavedListRepair {
public:
    static constexpr std::string_view LogChannel = "SaveSystem";

    /// Removes null records from a loaded list; a null carries no data, so nothing is lost.
    template <class T>
    static void DropNullEntries(std::vector<std::shared_ptr<T>>& list, std::string_view member) {
        const auto before = list.size();
        std::erase(list, nullptr);
        if (list.size() != before)
            Report(std::string(member) + ": dropped " + std::to_string(before - list.size()) +
                   " null entries of a loaded list");
    }

    /// Cuts two lists that must run in parallel to the shorter one's length.
    template <class A, class B>
    static void CutToShorter(std::vector<A>& a, std::vector<B>& b, std::string_view memberA, std::string_view memberB) {
        if (a.size() == b.size()) return;
        const std::size_t length = std::min(a.size(), b.size());
        Report(std::string(memberA) + " (" + std::to_string(a.size()) + ") and " + std::string(memberB) + " (" +
               std::to_string(b.size()) + ") differ in length; both cut to " + std::to_string(length));
        a.resize(length);
        b.resize(length);
    }

private:
    static void Report(const std::string& text);
};

}  // namespace Meta::Data
