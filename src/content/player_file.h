#pragma once
// The byte form of "player.fun": a CBOR document {"class": "PlayerData", "members": [{"name",
// "type", "value"}, ...]} with the members in field order and types "string", "int32" and "bool".

#include "content/player.h"
#include "platform/result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vilmora {

std::vector<std::uint8_t> encodePlayerData(const PlayerData& data);

// Reads a document written by encodePlayerData. Members it does not know are ignored and absent
// ones keep their defaults; anything else that is not a PlayerData is an error saying why.
platform::Result<PlayerData> decodePlayerData(std::span<const std::uint8_t> bytes);

} // namespace vilmora
