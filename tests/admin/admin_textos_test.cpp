/*
 * Checks the console's two text builders without an app: the one that flattens sensor samples for
 * upload, and the viewer's, which cuts date and time out of a file name.
 */
#include "admin/admin_textos.h"
#include "support/shipped_textos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vilmora::SensorData;

TEST(AdminTextos, SamplesAsText)
{
    const SensorData a{55, 12, 20, 40.5f, -8.25f, "15/03/2026 10:31:02"};
    const SensorData b{0, 31, 47, 40.6405f, -8.6538f, "15/03/2026 10:31:03"};
    static const struct {
        std::vector<SensorData> samples;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{a}, "55&12&20&40.5&-8.25&15/03/2026 10:31:02"},
        {{a, b}, "55&12&20&40.5&-8.25&15/03/2026 10:31:02|0&31&47&40.6405&-8.6538&15/03/2026 10:31:03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::admin::toTextSensorData(c.samples), c.text);
}

TEST(AdminTextos, CoordinatesReadBackToTheSameFloat)
{
    // The values include a very small and a large one, where a fixed number of decimals would lose
    // digits. A decimal comma would also be caught.
    for (float v : {40.123456f, -8.6537999f, 1e-7f, 123456.78f}) {
        const std::string texto = vilmora::admin::toTextSensorData({SensorData{0, 0, 0, v, v, ""}});
        // The three zeros and their separators, 0&0&0&, take six characters, so the first
        // coordinate starts at index 6.
        const std::string primeiro = texto.substr(6, texto.find('&', 6) - 6);
        EXPECT_EQ(std::stof(primeiro), v) << texto;
        EXPECT_EQ(primeiro.find(','), std::string::npos) << texto;
    }
}

TEST(AdminTextos, ViewerOfAShortNameKeepsWhatThereIs)
{
    // A name shorter than a start stamp must not read past its end.
    const vilmora::Textos textos = testsupport::shippedTextos();
    const auto texto = textos.secao("admin", vilmora::PT);
    // The cuts are at fixed positions: 2026, then .j as month, so as day, n as hour and nothing
    // left for the minutes. Without a result the remaining lines are omitted.
    EXPECT_EQ(vilmora::admin::textoHistorico("2026.json", std::nullopt, texto),
              "Dia so Mês .j Ano 2026<br>Hora n:<br>");
    EXPECT_EQ(vilmora::admin::textoHistorico("", std::nullopt, texto), "Dia  Mês  Ano <br>Hora :<br>");
}

} // namespace
