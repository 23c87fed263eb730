#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tests {

/// The parts of the installed Unicode Character Database (Debian's unicode-data) that the
/// shaping tests compare with: presentation forms and Arabic joining types.
class UnicodeDatabase {
public:
    static constexpr const char* Folder = "/usr/share/unicode";

    /// Read once; Error() tells what is missing when it could not be read.
    static const UnicodeDatabase& Installed();

    bool Loaded() const { return _error.empty(); }
    const std::string& Error() const { return _error; }

    /// The presentation form that decomposes to `tag` ("isolated", "final", "initial",
    /// "medial") and `sequence`, or 0.
    char32_t Form(const std::string& tag, const std::vector<char32_t>& sequence) const;
    /// The joining type of ArabicShaping.txt ('D', 'R', 'U' ...); 'U' when not listed.
    char JoiningType(char32_t ch) const;

private:
    UnicodeDatabase();
    bool ReadUnicodeData(const std::string& path);
    bool ReadArabicShaping(const std::string& path);

    std::string _error;
    std::map<std::pair<std::string, std::vector<char32_t>>, char32_t> _forms;
    std::map<char32_t, char> _joiningTypes;
};

}  // namespace Tests
