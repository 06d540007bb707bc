#pragma once
// RegistoSensores: writes the sensor log of the game being played. The log is created whole; each
// reading then rewrites only the file's closing bytes, so a reading costs the same at the first
// sample and at the seven thousandth, and the file on disk is at every moment the compact JSON of
// the whole log (byte for byte what toJson gives), also after the program is killed.

#include "sensors/sensor_lista.h"

#include "platform/result.h"

#include <cstdint>
#include <filesystem>

namespace platform {
class Storage;
}

namespace vilmora {

class RegistoSensores {
public:
    explicit RegistoSensores(platform::Storage& storage) : m_storage(storage) {}

    // Makes `lista` the open log and writes it whole to `ficheiro` (its folder is created first).
    platform::Result<void> criar(const std::filesystem::path& ficheiro, SensorLista lista);
    // Appends one reading to the open log and to its file. After a failed write the next reading
    // writes the whole file again, so no reading that is in the log is missing from the file.
    platform::Result<void> acrescentar(const SensorData& amostra);
    // Whether a log is open (created in this run).
    bool aberto() const { return !m_ficheiro.empty(); }

    const SensorLista& lista() const { return m_lista; }
    const std::filesystem::path& ficheiro() const { return m_ficheiro; }

private:
    platform::Result<void> gravarTudo();

    platform::Storage& m_storage;
    SensorLista m_lista;
    std::filesystem::path m_ficheiro;
    std::uint64_t m_tamanho = 0; // bytes in the file, when it matches m_lista
    bool m_emDia = false;
};

} // namespace vilmora
