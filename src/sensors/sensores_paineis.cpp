// The sensor values panel and the sensor information panel: the two classifications shown with
// their colours and labels, opening and closing, and the test entry of typed values.

#include "sensors/sensores.h"

#include "content/textos.h"
#include "sensors/classificacao.h"
#include "sensors/numero_sensor.h"
#include "sensors/tipo_sensor.h"

#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/ui.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

void pintar(engine::Image* imagem, CorRgb cor)
{
    if (imagem)
        imagem->color = {cor.r / 255.0f, cor.g / 255.0f, cor.b / 255.0f, 1.0f};
}

// The information text of the sensor kind in use; any kind but the noise sensor, unset included,
// reads the particle sensor's.
std::string_view chaveInformacao(std::string_view sensorTipo)
{
    return sensorTipo == kTipoRuido ? "informacao_ruido" : "informacao_particulas";
}

} // namespace

void Sensores::resultadoCoresPM(int index)
{
    const CategoriaQualidadeAr* c = categoriaQualidadeAr(index);
    pintar(sensor_cor_pm_image, c ? c->cor : kCorSemCategoria);
    ui::setText(indice_qa_particulas, m_textos.get("sensores", c ? c->rotulo : kRotuloSemCategoria, lg()));
}

void Sensores::mostrarRuido(int som)
{
    const CategoriaRuido* c = categoriaRuido(som);
    if (!c)
        return; // a negative level keeps the previous category
    pintar(sensor_cor_ruido_image, c->cor);
    const Textos::Secao texto = m_textos.secao("sensores", lg());
    ui::setText(indice_ruido, texto(c->rotulo));
    ui::setText(explicacao_indice_ruido, texto(c->frase));
}

void Sensores::displaySensor()
{
    if (m_jogo && m_jogo->mapaAberto())
        m_jogo->fecharMapa();
    if (panel_valoressensor->activeSelf()) {
        close_valoressensor();
        return;
    }
    ui::show(panel_valoressensor);
    ui::hide(panel_informacao);
    ui::hide(paneldebug);
    const bool particulas = eParticulas(sensorTipo);
    ui::setShown(rect_sensor_particulas, particulas);
    ui::setShown(rect_sensor_ruido, !particulas);
}

void Sensores::close_valoressensor()
{
    ui::hide(panel_valoressensor);
    ui::hide(panel_informacao);
}

void Sensores::open_informacaosensor()
{
    // Chosen when the panel opens, so that it follows the sensor in use.
    ui::setText(texto_informacao, m_textos.get("sensores", chaveInformacao(sensorTipo), lg()));
    ui::show(panel_informacao);
}

void Sensores::close_informacaosensor()
{
    ui::hide(panel_informacao);
}

void Sensores::testUnit_sensorPM()
{
    if (!paneldebug_pm25 || !paneldebug_pm10)
        return;
    const auto pm25 = lerInteiro(paneldebug_pm25->text());
    const auto pm10 = lerInteiro(paneldebug_pm10->text());
    if (!pm25 || !pm10)
        return;
    resultadoCoresPM(getResultadoSensoresPM(*pm25, *pm10));
}

void Sensores::changeLg(int novalg)
{
    const Linguas lg = toLinguas(novalg);
    const Textos::Secao texto = m_textos.secao("sensores", lg);
    ui::setText(texto_informacao, texto(chaveInformacao(sensorTipo)));
    for (engine::Text* rotulo : {label_bt_ver_informacao, label_bt_ver_informacao2})
        ui::setText(rotulo, texto("bt_informacao"));
}

} // namespace vilmora
