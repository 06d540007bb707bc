// Sending from the console: a result's statistics to "saveEstatistica" and a sensor log to
// "saveSensorValores". Only a send the server accepted marks the file as sent.

#include "admin/admin.h"

#include "admin/admin_textos.h"
#include "content/json_mapping.h"
#include "engine/button.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "game/registos.h"
#include "game/sensor_lista.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/cliente_api.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

// Waits for the request, then hands its outcome back to the console, if it is still there.
engine::Task UploadFormulario(Admin& admin, std::shared_ptr<platform::HttpRequest> pedido, bool resultados,
                              std::string label)
{
    // The coroutine holds its own copies of the request pointer and the label, so both outlive the
    // caller during the wait. The list is fetched again afterwards from `resultados`, not from
    // `ondeesta`, which may have changed meanwhile.
    co_await engine::operation(*pedido);
    admin.envioTerminado(resultados ? admin.resultados() : admin.sensores(), label, pedido->succeeded(),
                         pedido->errorText());
}

template <typename Registo>
platform::Result<Registo> ler(platform::Storage& storage, const std::filesystem::path& caminho)
{
    // Turns the empty path of a refused name into an error, so the callers handle it like an
    // unreadable file.
    if (caminho.empty())
        return platform::Error{"nome de ficheiro recusado"};
    return fromJson<Registo>(VILMORA_TRY(storage.readText(caminho)));
}

} // namespace

void Admin::enviarEstatisticas(const std::string& label)
{
    Lista lista = resultados();
    auto r = ler<Resultadodata>(m_platform.storage, ficheiro(lista, label));
    if (!r) {
        // A failure before any request ends the same way as a failed request, so the waiting
        // window never keeps spinning.
        envioTerminado(lista, label, false, r.message());
        return;
    }
    enviar(lista, "saveEstatistica", admin::formularioEstatisticas(*r, label), label);
}

void Admin::enviarValoresSensor(const std::string& label)
{
    Lista lista = sensores();
    auto s = ler<SensorLista>(m_platform.storage, ficheiro(lista, label));
    if (!s) {
        envioTerminado(lista, label, false, s.message());
        return;
    }
    enviar(lista, "saveSensorValores", admin::formularioSensores(*s), label);
}

void Admin::enviar(Lista lista, const std::string& caminho, std::vector<platform::FormField> campos,
                   const std::string& label)
{
    auto pedido = m_api.postApi(caminho, std::move(campos));
    if (!pedido) {
        envioTerminado(lista, label, false, "sem cliente HTTP");
        return;
    }
    pedido->send();
    // `pasta` refers to one of the console's two folder members, so comparing addresses tells the
    // lists apart.
    startTask(UploadFormulario(*this, pedido, &lista.pasta == &filepath, label));
}

void Admin::envioTerminado(Lista lista, const std::string& label, bool enviado, const std::string& erro)
{
    // When a send fails before its task starts, `label` can refer to current_file itself and is
    // empty from here on. The failure branch does not read it; on success it is the task's own
    // copy.
    current_file.clear();
    if (!enviado) {
        m_platform.log.info(std::string(lista.erroLog) + " " + erro);
        ui::hide(lista.spinner);
        ui::hide(lista.label_spinner);
        ui::setText(lista.mensagem_waiting, texto("erro_envio"));
        ui::show(lista.btOk_waiting);
        return;
    }
    // The server already has the data at this point, so a failed mark is only logged and the row
    // can still be sent again.
    if (auto marcado = lista.marcarEnviado(m_platform.storage, ficheiro(lista, label)); !marcado)
        m_platform.log.error("[Admin] Ficheiro " + label + " enviado mas não marcado: " + marcado.message());
    ui::hide(lista.janela_waiting);
    if (&lista.pasta == &filepath)
        getFilesFromFolder();
    else
        getFilesFromFolderSensores();
}

} // namespace vilmora
