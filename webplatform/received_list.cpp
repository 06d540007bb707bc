#include "received_list.h"

#include <nlohmann/json.hpp>

namespace vilmora::webplatform {

namespace {

// Stored values were checked as UTF-8 on receipt; replacing bad bytes keeps a damaged database printable.
std::string quoted(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string receivedFormLine(const ReceivedForm& form)
{
    std::string line = "{\"path\": " + quoted(form.path) + ", \"at\": " + quoted(form.receivedAt) + ", \"fields\": [";
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        line += i == 0 ? "[" : ", [";
        line += quoted(form.fields[i].first) + ", " + quoted(form.fields[i].second) + "]";
    }
    return line + "]}";
}

} // namespace vilmora::webplatform
