#pragma once
// The app's own text table (assets/texts/textos.json), read as the app reads it, for tests that
// build controllers without the app.

#include "content/textos.h"

#include <gtest/gtest.h>

#include <fstream>

namespace testsupport {

inline vilmora::Textos shippedTextos()
{
    std::ifstream ficheiro(VILMORA_SOURCE_ASSETS "/texts/textos.json");
    auto lidos = vilmora::Textos::fromJson(nlohmann::json::parse(ficheiro), "texts/textos.json");
    EXPECT_TRUE(lidos) << lidos.message();
    return lidos ? std::move(*lidos) : vilmora::Textos{};
}

} // namespace testsupport
