/*
 * Turns a std::type_info into a short readable name in three passes: demangle through the C++ ABI,
 * erase the anonymous namespace markers, then cut the remaining qualifiers. If demangling fails,
 * the later passes work on the mangled text instead.
 */
#include "platform/ecs/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ecs {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Drops "a::b::" qualifiers at every template depth, so "ns::Box<ns::Item>" reads "Box<Item>".
std::string StripNamespaces(std::string_view full) {
    std::string out;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // In "Box<ns::Item>" wordStart is 4 here, so "ns" is cut and "Box<" stays.
            out.resize(wordStart);
            ++i;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == ',' || c == ' ' || c == '(' || c == '*' || c == '&') wordStart = out.size();
    }
    return out;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    std::string full = Demangle(type.name());
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Has to run before StripNamespaces, which starts a new word after "(" and after a space:
    // "(anonymous namespace)::Foo" would otherwise come out as "(anonymous Foo".
    for (auto at = full.find(anonymous); at != std::string::npos; at = full.find(anonymous, at))
        full.erase(at, anonymous.size());
    return StripNamespaces(full);
}

}  // namespace ecs
