#pragma once
// A generated install package of about 150 MB and a loopback HTTPS server that streams it, made once
// per benchmark program: random (incompressible) media files plus JSON documents, packed with libzip,
// served from 127.0.0.1 with a test chain whose root the client is told to trust.

#include "fakes/temp_folder.h"
#include "support/tls/test_certs.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace bench {

class PackageServer {
public:
    // Builds the package and starts serving it; throws std::runtime_error when either fails.
    PackageServer();
    ~PackageServer();
    PackageServer(const PackageServer&) = delete;
    PackageServer& operator=(const PackageServer&) = delete;

    // The one shared instance, built on first use.
    static PackageServer& instance();

    const std::filesystem::path& zipFile() const { return m_zip; }
    const std::filesystem::path& rootPemFile() const { return m_rootPem; }
    std::string url() const;
    // A scratch folder for the benchmarks' cache files and game folders; removed with everything.
    std::filesystem::path scratch() const { return m_temp / "scratch"; }

    std::uint64_t zipBytes() const { return m_zipBytes; }
    std::uint64_t contentBytes() const { return m_contentBytes; }
    std::size_t files() const { return m_files; }

private:
    void generateContent(const std::filesystem::path& folder);
    void startServer();

    fakes::TempFolder m_temp;
    std::filesystem::path m_zip;
    std::filesystem::path m_rootPem;
    std::unique_ptr<testtls::TestChain> m_chain;
    std::uint64_t m_zipBytes = 0;
    std::uint64_t m_contentBytes = 0;
    std::size_t m_files = 0;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace bench
