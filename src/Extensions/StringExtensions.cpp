/*
 * Shortens C++ type names for display by demangling them and dropping their qualifiers.
 * CleanTypeName makes one pass and cuts its output back to the start of the current name at each
 * "::".
 */
#include "Extensions/StringExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Extensions {

namespace {

// Characters after which a new qualified name can begin, so that a later "::" cannot erase what
// stands before them.
bool EndsName(char c) { return c == '<' || c == '>' || c == ',' || c == ' ' || c == '*' || c == '&' || c == '('; }

}  // namespace

std::string StringExtensions::GetCleanGenericTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    // If demangling fails, the raw name is cleaned instead.
    return CleanTypeName(status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(type.name()));
}

std::string StringExtensions::CleanTypeName(std::string_view name) {
    static constexpr std::string_view anonymous = "(anonymous namespace)::";
    std::string out;
    out.reserve(name.size());
    size_t nameStart = 0;  // where the current qualified name begins in `out`
    for (size_t i = 0; i < name.size();) {
        // Tested first, because its bracket and space would count as name ends and "(anonymous "
        // would stay in the output.
        if (name.substr(i, anonymous.size()) == anonymous) {
            i += anonymous.size();
            continue;
        }
        if (name.substr(i, 2) == "::") {
            out.resize(nameStart);  // drop the qualifier written so far
            i += 2;
            continue;
        }
        const char c = name[i++];
        if (c == ' ' && i < name.size() && name[i] == '>') continue;  // "> >" -> ">>"
        out.push_back(c);
        if (EndsName(c)) nameStart = out.size();
    }
    return out;
}

}  // namespace Extensions
