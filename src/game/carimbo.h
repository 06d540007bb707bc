#pragma once
// The start stamp of a game: the local minute at which play began, "yyyyMMddHHmm". It names the
// game's result file and sensor log, so a minute already taken by an earlier game moves on to the
// next free minute: every game keeps its own files and every name keeps its twelve digits.

#include "platform/clock.h"

#include <functional>
#include <string>

namespace vilmora {

// The stamp of `agora`, or of the first later minute for which `ocupado` answers false.
std::string carimboLivre(const platform::LocalDateTime& agora, const std::function<bool(const std::string&)>& ocupado);

} // namespace vilmora
