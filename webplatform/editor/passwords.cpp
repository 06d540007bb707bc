/*
 * Turns passwords into storable hashes, draws random secrets and compares them, all on top of
 * libsodium. The functions that hash, verify or draw random bytes first pass through one shared
 * start-up step, so callers need no set-up order. Nothing but that step's flag is kept between
 * calls.
 */
#include "passwords.h"

#include <sodium.h>

#include <mutex>

namespace vilmora::webplatform::editor {

namespace {

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            std::abort(); // no secure random source: nothing here can work safely
    });
}

std::string hex(const unsigned char* bytes, std::size_t size)
{
    // One character more than the digits, because sodium_bin2hex also writes a closing NUL: 32
    // bytes need 65, and pop_back leaves 64.
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

} // namespace

platform::Result<std::string> hashPassword(std::string_view password, HashCost cost)
{
    initialise();
    const bool minimum = cost == HashCost::Minimum;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
            minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
            minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return platform::Error{"the password cannot be hashed (out of memory)"};
    return std::string(hash);
}

bool verifyPassword(std::string_view password, const std::string& hash)
{
    // The salt and costs are read from the hash itself, so a hash of either HashCost verifies here
    // without naming it.
    initialise();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomToken()
{
    initialise();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return hex(bytes, sizeof bytes);
}

std::string tokenDigest(std::string_view token)
{
    initialise();
    unsigned char digest[32];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
        nullptr, 0);
    return hex(digest, sizeof digest);
}

std::string oneTimePassword()
{
    initialise();
    static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string password;
    // randombytes_uniform picks an index below the alphabet's size without the bias of a plain
    // modulo.
    for (int i = 0; i < 16; ++i)
        password += kLetters[randombytes_uniform(static_cast<std::uint32_t>(kLetters.size()))];
    return password;
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // The lengths must match first, since sodium_memcmp reads a.size() bytes from both texts.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace vilmora::webplatform::editor
