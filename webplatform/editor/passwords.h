#pragma once
// Password hashes (Argon2id), session tokens and the one-time passwords of new accounts.

#include "platform/result.h"

#include <string>
#include <string_view>

namespace vilmora::webplatform::editor {

// How much work a hash costs: Interactive for accounts, Minimum for tests only.
enum class HashCost { Interactive, Minimum };

// An Argon2id hash in its self-describing text form (salt and costs included).
platform::Result<std::string> hashPassword(std::string_view password, HashCost cost = HashCost::Interactive);
bool verifyPassword(std::string_view password, const std::string& hash);

// 256 random bits as 64 hexadecimal digits.
std::string randomToken();

// What the database keeps of a session token: its BLAKE2b-256 digest in hexadecimal.
std::string tokenDigest(std::string_view token);

// 16 letters and digits without look-alikes (0/O, 1/l/I), about 80 bits.
std::string oneTimePassword();

// Equal texts, in time that does not depend on where they differ.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace vilmora::webplatform::editor
