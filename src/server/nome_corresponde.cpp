// Host-name matching of a server leaf: the leaf's subject alternative names against the host.

#include "server/vilmora_cert_handler.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>

namespace vilmora {

namespace {

std::string minusculas(std::string_view texto)
{
    std::string out(texto);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

// The address bytes of an IPv4 or IPv6 literal, or empty when `texto` is not one.
std::string enderecoIp(const std::string& texto)
{
    unsigned char bytes[16];
    if (inet_pton(AF_INET, texto.c_str(), bytes) == 1)
        return std::string(reinterpret_cast<char*>(bytes), 4);
    if (inet_pton(AF_INET6, texto.c_str(), bytes) == 1)
        return std::string(reinterpret_cast<char*>(bytes), 16);
    return {};
}

bool dnsCorresponde(std::string_view padraoOriginal, const std::string& host)
{
    const std::string padrao = minusculas(padraoOriginal);
    if (padrao.empty())
        return false;
    if (padrao.find('*') == std::string::npos)
        return padrao == host;
    // Only "*.<two or more labels>": no partial-label wildcards, none beyond the first label, none
    // covering a bare top-level name such as "*.com".
    const std::string resto = padrao.substr(std::min<std::size_t>(2, padrao.size()));
    if (padrao.rfind("*.", 0) != 0 || resto.find('*') != std::string::npos
        || resto.find('.') == std::string::npos)
        return false;
    const std::size_t ponto = host.find('.');
    return ponto != std::string::npos && ponto > 0 && host.substr(ponto + 1) == resto;
}

} // namespace

bool VilmoraCertHandler::NomeCorresponde(const platform::Certificate& leaf, std::string_view hostOriginal)
{
    const std::string host = minusculas(hostOriginal);
    if (host.empty())
        return false;
    if (const std::string ip = enderecoIp(host); !ip.empty())
        return std::any_of(leaf.ipAddresses.begin(), leaf.ipAddresses.end(),
                           [&](const std::string& nome) { return enderecoIp(nome) == ip; });
    return std::any_of(leaf.dnsNames.begin(), leaf.dnsNames.end(),
                       [&](const std::string& nome) { return dnsCorresponde(nome, host); });
}

} // namespace vilmora
