/*
 * Generates the install package once in a temporary folder and streams it to the benchmarks over
 * loopback HTTPS. The constructor works in a fixed order: write the content, zip it, delete the
 * unpacked copy, make the certificates, then start the listener thread, so a constructed object
 * already answers at url(). The byte and file counts gathered while generating remain after the
 * content is gone. The listener thread uses members of the object, so the destructor stops and
 * joins it before they are destroyed.
 */
#include "package_server.h"

#include "platform/libzip/libzip_zip.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kMediaBytes = 140 * kMiB;
constexpr std::size_t kJsonFiles = 300;

// splitmix64: fast, and good enough to defeat deflate.
struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A write error may surface only when the buffer is flushed. A failed open is caught here too,
    // because the stream stays in its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string randomBytes(Random& random, std::uint64_t size)
{
    std::string bytes(size, '\0');
    // Each draw fills eight bytes, and the min keeps the last copy inside the string: for size 13
    // the second word supplies only 5.
    for (std::uint64_t i = 0; i < size; i += 8) {
        const std::uint64_t word = random.next();
        std::copy_n(reinterpret_cast<const char*>(&word), std::min<std::uint64_t>(8, size - i), bytes.data() + i);
    }
    return bytes;
}

// A document of game-like records: repetitive keys, varied numbers and names (compresses about 4:1).
std::string jsonDocument(Random& random, int records)
{
    static const char* const names[] = {"Ana", "Rui", "Inês", "Tiago", "Marta", "João", "Sofia", "Pedro"};
    std::string text = "{\"marcadores\":[";
    for (int i = 0; i < records; ++i) {
        // One draw feeds the whole record; the shifts take longitude and points from higher bits
        // so they vary apart from latitude. For r = 1001 the record gets "Rui 1", latitude
        // 38.010010, longitude -9.000000, 0 points and visited true.
        const std::uint64_t r = random.next();
        char line[256];
        std::snprintf(line, sizeof line,
                      "%s{\"id\":%d,\"nome\":\"%s %llu\",\"lat\":%.6f,\"lon\":%.6f,\"pontos\":%llu,"
                      "\"visitado\":%s,\"descricao\":\"Ponto de interesse numero %d do percurso\"}",
                      i == 0 ? "" : ",", i, names[r % 8], static_cast<unsigned long long>(r % 1000),
                      38.0 + static_cast<double>(r % 100000) / 1e5, -9.0 - static_cast<double>((r >> 20) % 100000) / 1e5,
                      static_cast<unsigned long long>((r >> 40) % 5000), (r & 1) ? "true" : "false", i);
        text += line;
    }
    return text + "]}";
}

} // namespace

PackageServer& PackageServer::instance()
{
    static PackageServer server;
    return server;
}

PackageServer::PackageServer()
{
    const fs::path content = m_temp / "content";
    generateContent(content);
    m_zip = m_temp / "package.zip";
    if (auto packed = platform::libzip::LibzipZip::createFromFolder(content, m_zip); !packed)
        throw std::runtime_error("cannot pack the package: " + packed.message());
    fs::remove_all(content);
    m_zipBytes = fs::file_size(m_zip);
    fs::create_directories(scratch());

    m_chain = std::make_unique<testtls::TestChain>(
        testtls::makeChain(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())));
    m_rootPem = m_temp / "root.pem";
    writeFile(m_rootPem, m_chain->root.certPem());
    startServer();
}

PackageServer::~PackageServer()
{
    // stop() makes listen_after_bind() return; joining first would wait forever, and destroying a
    // thread still joinable would terminate the program.
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void PackageServer::generateContent(const fs::path& folder)
{
    // The fixed seed repeats the same content on every run. Media and JSON draw from this one
    // generator in turn, so changing the media also changes the JSON values.
    Random random{20240611};
    static const std::uint64_t sizes[] = {kMiB / 2, 1 * kMiB, 2 * kMiB, 3 * kMiB, 4 * kMiB, 11 * kMiB / 2};
    static const char* const kinds[] = {"imagens/foto_%03zu.jpg", "audio/faixa_%03zu.ogg", "video/clip_%03zu.mp4"};
    for (std::size_t i = 0; m_contentBytes < kMediaBytes; ++i) {
        // Six sizes add up to 16 MiB, so eight rounds give 128 MiB; five more files add 10.5, and
        // the 54th is cut from 5.5 to 1.5 MiB to end at exactly 140 MiB.
        const std::uint64_t size = std::min(sizes[i % 6], kMediaBytes - m_contentBytes);
        char name[64];
        std::snprintf(name, sizeof name, kinds[i % 3], i);
        writeFile(folder / "media" / name, randomBytes(random, size));
        m_contentBytes += size;
        ++m_files;
    }
    for (std::size_t i = 0; i < kJsonFiles; ++i) {
        const std::string text = jsonDocument(random, 200 + static_cast<int>(i % 7) * 100);
        writeFile(folder / "dados" / ("ponto_" + std::to_string(i) + ".json"), text);
        m_contentBytes += text.size();
        ++m_files;
    }
}

void PackageServer::startServer()
{
    X509* leafCert = static_cast<X509*>(m_chain->leaf.x509());
    EVP_PKEY* leafKey = static_cast<EVP_PKEY*>(m_chain->leaf.privateKey());
    X509* chainCert = static_cast<X509*>(m_chain->intermediate.x509());
    // The captured pointers still belong to m_chain; OpenSSL takes its own references. The
    // intermediate is sent along because a client that trusts only the root could not link the
    // leaf to it otherwise.
    m_server = std::make_unique<httplib::SSLServer>([=](SSL_CTX& ctx) {
        return SSL_CTX_use_certificate(&ctx, leafCert) == 1 && SSL_CTX_use_PrivateKey(&ctx, leafKey) == 1
            && SSL_CTX_add1_chain_cert(&ctx, chainCert) == 1;
    });
    if (!m_server->is_valid())
        throw std::runtime_error("package server: bad certificate setup");

    // Streamed from the file in 256 KiB pieces, so the server never holds the package in memory.
    m_server->Get("/package.zip", [this](const httplib::Request&, httplib::Response& res) {
        // The provider runs after this handler has returned, so it shares ownership of the stream
        // and buffer. Each request gets its own pair, which keeps parallel downloads from moving
        // each other's file position.
        auto file = std::make_shared<std::ifstream>(m_zip, std::ios::binary);
        auto buffer = std::make_shared<std::vector<char>>(256 * 1024);
        res.set_content_provider(
            static_cast<std::size_t>(m_zipBytes), "application/zip",
            [file, buffer](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // Called again with a growing offset until the range is sent; seeking each time
                // also serves ranges that start midway. Returning false on an empty read or a
                // failed write ends the transfer.
                file->seekg(static_cast<std::streamoff>(offset));
                file->read(buffer->data(), static_cast<std::streamsize>(std::min(length, buffer->size())));
                const auto got = file->gcount();
                return got > 0 && sink.write(buffer->data(), static_cast<std::size_t>(got));
            });
    });
    // Binding before the thread starts means the port is known, and a failure can be thrown to the
    // caller.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("package server: cannot bind 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
}

std::string PackageServer::url() const { return "https://localhost:" + std::to_string(m_port) + "/package.zip"; }

} // namespace bench
