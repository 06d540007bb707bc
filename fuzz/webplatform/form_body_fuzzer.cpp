// Feeds arbitrary bodies to the form decoder and the form check: a decoded form holds only UTF-8, and
// whatever passes the check for either path keeps its fields as decoded.

#include "form_body.h"
#include "forms.h"
#include "platform/utf8.h"
#include "received_list.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vilmora::webplatform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    (void)parseSensorSamples(body);
    auto fields = parseFormBody(body);
    if (!fields)
        return 0;
    for (const auto& [name, value] : *fields) {
        if (name.empty() || !platform::utf8::isValid(name) || !platform::utf8::isValid(value))
            std::abort();
    }
    for (const auto path : {kStatisticsForm, kSensorLogForm}) {
        auto form = acceptForm(path, *fields, "2024-05-01T10:00:00Z");
        if (form && (form->fields != *fields || receivedFormLine(*form).empty()))
            std::abort();
    }
    return 0;
}
