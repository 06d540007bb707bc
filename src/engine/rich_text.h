#pragma once
// Rich text: the markup of Text components. `<br>` (also `<br/>`, and a plain '\n') breaks the
// line; `<link="url">label</link>`, `<link=url>` and `<a href="url">label</a>` mark links; any other
// tag in angle brackets (<b>, <i>, <color=...>, <size=...>) is styling and drops out of the plain text.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text; // plain, no line breaks
    std::string link; // address when the run is a link label, else empty
};

// One line of text as runs.
using TextLine = std::vector<TextRun>;

std::vector<TextLine> parseRichText(std::string_view markup);
// The plain lines (runs joined), one per line break of the markup.
std::vector<std::string> plainLines(std::string_view markup);
// The whole plain text with lines joined by '\n'.
std::string plainText(std::string_view markup);

} // namespace engine
