// Any bytes through the UTF-8 rule: decoding walks the text in steps of one to four bytes, a valid
// step re-encodes to the same bytes, repaired text is valid and keeps its count of code points, and
// the offsets of the Nth and the last code point agree with that walk.
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace utf8 = platform::utf8;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::size_t units = 0;
    std::size_t last = 0;
    bool allValid = true;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::CodePoint c = utf8::decode(text, at);
        require(c.length >= 1 && c.length <= 4 && at + c.length <= text.size());
        if (c.valid) {
            std::string again;
            utf8::append(again, c.value);
            require(again == text.substr(at, c.length));
        } else {
            require(c.length == 1 && c.value == static_cast<unsigned char>(text[at]));
            allValid = false;
        }
        if (units < 64) // each look-up walks from the start
            require(utf8::offsetOf(text, units) == at);
        last = at;
        at += c.length;
        ++units;
    }
    require(utf8::count(text) == units);
    require(utf8::isValid(text) == allValid);
    require(utf8::lastStart(text) == last);
    require(utf8::offsetOf(text, units) == text.size());

    const std::string repaired = utf8::makeValid(text);
    require(utf8::isValid(repaired));
    require(utf8::count(repaired) == units);
    require(!allValid || repaired == text);
    return 0;
}
