#pragma once

#include <string>
#include <string_view>

namespace Ostrel::Common {

/// The application's identity text, used to build storage keys unique to this game.
class Identity {
public:
    /// Company and product names of the application; set once at start.
    static void SetApplicationNames(std::string companyName, std::string productName);
    static const std::string& CompanyName();
    static const std::string& ProductName();

    /// Trimmed company name + "_" + trimmed product name.
    static std::string Value();

    /// A key from the trimmed prefix, `Value()` + "_" + the type's full name
    /// (dotted, e.g. "Game.Data.Item") and the trimmed suffix, joined by "_";
    /// blank prefix or suffix are left out. Spaces, '-', ',' and '.' become '_'.
    static std::string GetUniqueId(std::string_view typeFullName, std::string_view prefix = {},
                                   std::string_view suffix = {});
};

}  // namespace Ostrel::Common
