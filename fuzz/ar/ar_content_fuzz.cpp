// Outside bytes through the AR content's readers: the three "InitialInfo.json" descriptors, the
// language files with their shown values, transform strings and mask colours. Any input gives a
// value or an error, never a crash.
#include "ar/ar_marcador_aumentado.h"
#include "ar/initial_info.h"
#include "ar/language_file.h"
#include "ar/transform_string.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)vilmora::arbook::InitialInfoList::CreateFromJSON(text);
    (void)vilmora::maum::InitialInfoList::CreateFromJSON(text);
    (void)vilmora::obj3d::InitialInfoList::CreateFromJSON(text);
    const auto table = vilmora::parseLanguageFile(text);
    for (const auto& [key, value] : table.Lang)
        (void)vilmora::unescapeLangValue(value);
    if (platform::utf8::isValid(text) && !platform::utf8::isValid(vilmora::unescapeLangValue(text)))
        std::abort(); // escapes only ever add valid UTF-8
    if (auto parsed = vilmora::parseTransformString(text); parsed && !(parsed->x == parsed->x))
        std::abort(); // a parsed component is never NaN
    (void)vilmora::maskColour(std::string(text));
    return 0;
}
