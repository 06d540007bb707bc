#pragma once
// The OpenSSL context hook of a request: extra trusted CAs, and the certificate handler wired into
// the handshake's verification.

#include <curl/curl.h>

namespace platform::curl {

// CURLOPT_SSL_CTX_FUNCTION with the CurlRequest as user pointer.
CURLcode configureSslContext(CURL* easy, void* sslContext, void* request);

} // namespace platform::curl
