#pragma once

#include <string>
#include <vector>

namespace sdk {

/// Opens an address in the system browser. The desktop stand-in only records and logs it:
/// tests and headless runs must not start a browser.
class UrlOpener {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void Clear();
};

}  // namespace sdk
