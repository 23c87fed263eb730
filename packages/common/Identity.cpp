/*
 * Builds storage keys from the application names, which live in one static object shared by all
 * calls. SetApplicationNames has to run before keys are built, because a key made earlier carries
 * the default names and differs from later ones.
 */
#include "packages/common/Identity.h"

#include <utility>

namespace Ostrel::Common {

namespace {

struct Names {
    std::string company = "Ostrel";
    std::string product = "Drillship";
};

Names& AppNames() {
    static Names names;
    return names;
}

// Returns a view into the given text, which must outlive it. For "  Dig It " first is 2 and last
// is 7, giving the 6 characters "Dig It"; all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void ReplaceSeparators(std::string& text) {
    for (char& c : text) {
        if (c == ' ' || c == '-' || c == ',' || c == '.') c = '_';
    }
}

}  // namespace

void Identity::SetApplicationNames(std::string companyName, std::string productName) {
    AppNames().company = std::move(companyName);
    AppNames().product = std::move(productName);
}

const std::string& Identity::CompanyName() { return AppNames().company; }
const std::string& Identity::ProductName() { return AppNames().product; }

std::string Identity::Value() {
    std::string value(Trim(AppNames().company));
    value += '_';
    value += Trim(AppNames().product);
    return value;
}

std::string Identity::GetUniqueId(std::string_view typeFullName, std::string_view prefix, std::string_view suffix) {
    const std::string_view pre = Trim(prefix);
    const std::string_view post = Trim(suffix);
    std::string id;
    if (!pre.empty()) {
        id += pre;
        id += '_';
    }
    id += Value();
    id += '_';
    id += typeFullName;
    if (!post.empty()) {
        id += '_';
        id += post;
    }
    // Runs last so that it covers every part: "Red Co", "Dig-It" and type "Game.Item" give
    // "Red_Co_Dig_It_Game_Item".
    ReplaceSeparators(id);
    return id;
}

}  // namespace Ostrel::Common
