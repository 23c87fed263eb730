/*
 * Loads two semicolon-separated files of the Unicode Character Database into maps and answers
 * lookups from them. The constructor reads the decompositions first and goes on to the joining
 * types if that worked. A failed read leaves its reason in _error, which is also what marks the
 * database as not loaded.
 */
#include "tests/packages/consent/UnicodeDatabase.h"

#include <fstream>
#include <sstream>

namespace Tests {

namespace {

// Splits at semicolons and trims spaces, so "a; b ;" gives "a" and "b". A blank field in the
// middle is kept as an empty string, so the later indices still fit.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ';');) {
        const auto first = field.find_first_not_of(' ');
        const auto last = field.find_last_not_of(' ');
        fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    }
    return fields;
}

// std::stoul throws when the text does not start with a hexadecimal number.
char32_t Hex(const std::string& text) { return static_cast<char32_t>(std::stoul(text, nullptr, 16)); }

}  // namespace

const UnicodeDatabase& UnicodeDatabase::Installed() {
    static const UnicodeDatabase database;
    return database;
}

UnicodeDatabase::UnicodeDatabase() {
    const std::string folder = Folder;
    if (ReadUnicodeData(folder + "/UnicodeData.txt")) ReadArabicShaping(folder + "/ArabicShaping.txt");
}

bool UnicodeDatabase::ReadUnicodeData(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        _error = "cannot read " + path + " (Debian package unicode-data, see scripts/install-deps.sh)";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        const auto fields = Fields(line);
        // Field 5 is the decomposition. One without a tag in angle brackets is a canonical
        // mapping, not a presentation form, and is passed over.
        if (fields.size() < 6 || fields[5].empty() || fields[5][0] != '<') continue;
        std::stringstream decomposition(fields[5]);
        std::string tag;
        decomposition >> tag;
        std::vector<char32_t> sequence;
        for (std::string code; decomposition >> code;) sequence.push_back(Hex(code));
        // The brackets are cut off the tag: code FE91 with "<initial> 0628" is stored under
        // {"initial", {0x0628}}.
        _forms[{tag.substr(1, tag.size() - 2), sequence}] = Hex(fields[0]);
    }
    if (_forms.empty()) _error = path + " holds no decompositions";
    return _error.empty();
}

bool UnicodeDatabase::ReadArabicShaping(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        _error = "cannot read " + path + " (Debian package unicode-data, see scripts/install-deps.sh)";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto fields = Fields(line);
        if (fields.size() >= 3 && !fields[2].empty()) _joiningTypes[Hex(fields[0])] = fields[2][0];
    }
    if (_joiningTypes.empty()) _error = path + " holds no joining types";
    return _error.empty();
}

char32_t UnicodeDatabase::Form(const std::string& tag, const std::vector<char32_t>& sequence) const {
    const auto it = _forms.find({tag, sequence});
    return it == _forms.end() ? 0 : it->second;
}

char UnicodeDatabase::JoiningType(char32_t ch) const {
    const auto it = _joiningTypes.find(ch);
    return it == _joiningTypes.end() ? 'U' : it->second;
}

}  // namespace Tests
