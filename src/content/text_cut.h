#pragma once
// Cutting texts from the server to what a screen element can show, so that a hostile or broken
// document cannot put a label of millions of characters on screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace vilmora {

// What a row of the game lists shows of a title: three lines of its label.
inline constexpr std::size_t kRowTitleMaxCodePoints = 60;
// What a line of the game information panel shows of its text.
inline constexpr std::size_t kInfoLineMaxCodePoints = 1000;

// `text` when it has at most `maxCodePoints` code points; otherwise its start, cut at a code point
// boundary, followed by "…", together `maxCodePoints` code points long. Bytes that are not valid
// UTF-8 count as one code point each and are never split further.
std::string cutText(std::string_view text, std::size_t maxCodePoints);

} // namespace vilmora
