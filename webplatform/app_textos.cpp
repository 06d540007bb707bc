#include "app_textos.h"

#include "app_textos_json.h"

namespace vilmora::webplatform {

const Textos& textosDaApp()
{
    static const Textos textos = [] {
        auto lidos = Textos::fromJson(nlohmann::json::parse(kTextosJson), "texts/textos.json");
        // The app's tests refuse a table that does not read; an empty one shows every key as a gap.
        return lidos ? std::move(*lidos) : Textos{};
    }();
    return textos;
}

} // namespace vilmora::webplatform
