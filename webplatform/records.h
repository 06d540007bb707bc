#pragma once
// What the stand-in receives from the app and keeps: one posted form, its fields in the order they
// arrived, each value as the form carried it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vilmora::webplatform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct ReceivedForm {
    std::string path;       // "saveEstatistica" or "saveSensorValores"
    std::string receivedAt; // UTC time of receipt, "YYYY-MM-DDTHH:MM:SSZ"
    FormFields fields;

    // The value of the field `name`, if the form carried it.
    std::optional<std::string> value(std::string_view name) const
    {
        for (const auto& [key, text] : fields) {
            if (key == name)
                return text;
        }
        return std::nullopt;
    }
};

} // namespace vilmora::webplatform
