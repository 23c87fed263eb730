/*
 * Builds the error text from a reason and a JSON pointer, and lengthens the pointer at its front
 * as the error passes outwards.
 */
#include "packages/savesystem/SaveDataError.h"

namespace SaveSystem {

namespace {

std::string Describe(const std::string& reason, const std::string& pointer) {
    return pointer.empty() ? reason : reason + " at " + pointer;
}

// JSON pointer escaping: "~" and "/" inside a key.
std::string Escape(std::string_view segment) {
    std::string out;
    out.reserve(segment.size());
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

SaveDataError::SaveDataError(std::string reason, std::string pointer)
    : std::runtime_error(Describe(reason, pointer)), _reason(std::move(reason)), _pointer(std::move(pointer)) {}

SaveDataError SaveDataError::Within(std::string_view segment) const {
    // With pointer "/0" and segment "a/b" the copy points to "/a~1b/0"; the key's own slash is
    // escaped so that it does not read as a separator.
    return SaveDataError(_reason, "/" + Escape(segment) + _pointer);
}

}  // namespace SaveSystem
