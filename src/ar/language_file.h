#pragma once
// Language files of AR content ("English.txt", "Portuguese.txt"): UTF-8 lines key "»»" value.
// Values get a line break after every ". "; a value is unescaped with the regular-expression
// escape rules when it is shown.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct LanguageTable {
    std::map<std::string, std::string> Lang;
    // One message per line that was skipped (no "»»"), with its line number.
    std::vector<std::string> skipped;
};

inline constexpr std::string_view kLangSeparator = "\xC2\xBB\xC2\xBB"; // "»»"

// Lines split at every line feed (a carriage return stays part of the line); a byte-order mark at
// the start is dropped; a key defined again takes the later value.
LanguageTable parseLanguageFile(std::string_view text);

// "\n" a line feed, "\t" a tab, "\uXXXX" that character (as UTF-8; a pair of surrogate halves is
// one character, a lone half U+FFFD), a backslash before anything else that character; a lone
// backslash at the end stays.
std::string unescapeLangValue(std::string_view value);

} // namespace vilmora
