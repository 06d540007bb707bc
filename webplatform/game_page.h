#pragma once
// The platform's web page of one game: what its players sent back, results beside sensor logs (the
// debrief of a class outing).

#include "catalogue.h"
#include "records.h"

#include <string>
#include <vector>

namespace vilmora::webplatform {

// `forms` are the game's received forms, oldest first. Every received text is escaped.
std::string gamePage(const Game& game, const std::vector<ReceivedForm>& forms);

// Text made safe for HTML element content and quoted attribute values.
std::string escapeHtml(std::string_view text);

} // namespace vilmora::webplatform
