#include "forms.h"

#include <initializer_list>
#include <optional>

namespace vilmora::webplatform {

namespace {

std::optional<std::string> field(const FormFields& fields, const std::string& name)
{
    const auto it = fields.find(name);
    if (it == fields.end())
        return std::nullopt;
    return it->second;
}

platform::Result<void> requireAll(const FormFields& fields, std::initializer_list<const char*> names)
{
    std::string missing;
    for (const char* name : names) {
        if (!fields.contains(name))
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (!missing.empty())
        return platform::Error{"missing field(s): " + missing};
    return platform::success();
}

} // namespace

platform::Result<ReceivedStatistics> statisticsFromForm(const FormFields& fields, std::string receivedAt)
{
    if (auto present = requireAll(fields,
            {"jogo_id", "pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo", "historico"});
        !present)
        return present.error();
    return ReceivedStatistics{std::move(receivedAt), *field(fields, "jogo_id"),
        *field(fields, "pontos"), *field(fields, "pontos_ra"), *field(fields, "resp_corretas"),
        *field(fields, "resp_erradas"), *field(fields, "tempo"), *field(fields, "historico"),
        field(fields, "labeljson")};
}

platform::Result<ReceivedSensorLog> sensorLogFromForm(const FormFields& fields, std::string receivedAt)
{
    if (auto present = requireAll(fields, {"jogo_id", "tipo", "nome_sensor", "textSensorData"}); !present)
        return present.error();
    return ReceivedSensorLog{std::move(receivedAt), *field(fields, "jogo_id"), *field(fields, "tipo"),
        *field(fields, "nome_sensor"), *field(fields, "textSensorData")};
}

} // namespace vilmora::webplatform
