/*
 * Splits markup into lines of runs in one pass over the characters. Text gathers in a pending run,
 * which is closed when the line breaks or the link changes, so a run has a single link. plainLines
 * joins the runs of a line and plainText joins the lines, both dropping the links.
 */
#include "engine/rich_text.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string lowered(std::string_view s)
{
    std::string out(s);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string unquoted(std::string_view s)
{
    s = trimmed(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// The value of an attribute written name=value inside a tag body, if present.
bool attribute(std::string_view body, std::string_view name, std::string& value)
{
    // The search uses a lowercase copy of the same length, so the position found also fits the
    // original body, from which the value is cut with its case kept.
    const std::string lower = lowered(body);
    std::size_t at = lower.find(std::string(name) + "=");
    if (at == std::string::npos)
        return false;
    std::string_view rest = body.substr(at + name.size() + 1);
    rest = trimmed(rest);
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        const std::size_t end = rest.find(rest.front(), 1);
        // A quoted value may hold spaces and ends at the matching quote, or at the end of the body
        // if that quote is absent. An unquoted one ends at the first space.
        value = std::string(rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
    } else {
        const std::size_t end = rest.find(' ');
        value = unquoted(rest.substr(0, end));
    }
    return true;
}

} // namespace

std::vector<TextLine> parseRichText(std::string_view markup)
{
    // Starting with one line means that empty markup yields one empty line, not an empty list.
    std::vector<TextLine> lines(1);
    std::string run;
    std::string link;
    // Must run before link is changed, because the run takes the link in force at that moment. An
    // empty run adds nothing, so adjacent tags leave no blank runs.
    auto flush = [&] {
        if (!run.empty())
            lines.back().push_back({run, link});
        run.clear();
    };
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        // Dropping '\r' makes "\r\n" a single line break.
        if (c == '\r')
            continue;
        if (c != '<') {
            run += c;
            continue;
        }
        // A tag starts with a letter or '/'; any other '<' ("1 < 2") is text.
        const bool tagStart = i + 1 < markup.size() &&
                              (std::isalpha(static_cast<unsigned char>(markup[i + 1])) || markup[i + 1] == '/');
        const std::size_t close = tagStart ? markup.find('>', i) : std::string_view::npos;
        // Without a closing '>' the '<' is kept as text, so "a <b" comes through whole.
        if (close == std::string_view::npos) {
            run += c;
            continue;
        }
        const std::string_view body = trimmed(markup.substr(i + 1, close - i - 1));
        const std::string lower = lowered(body);
        // Continues at the '>', which the loop's own increment then steps over.
        i = close;
        if (lower == "br" || lower == "br/" || lower == "br /") {
            flush();
            lines.emplace_back();
        } else if (lower.rfind("link", 0) == 0 && (lower.size() == 4 || lower[4] == '=' || lower[4] == ' ')) {
            flush();
            std::string value;
            link = attribute(body, "link", value) ? value : std::string();
        } else if (lower.rfind("a ", 0) == 0) {
            flush();
            std::string value;
            link = attribute(body, "href", value) ? value : std::string();
        } else if (lower == "/link" || lower == "/a") {
            flush();
            link.clear();
        }
        // Any other tag is styling and has no text.
    }
    // Styling tags do not flush, so "a<b>b</b>" reaches this point as the single run "ab".
    flush();
    return lines;
}

std::vector<std::string> plainLines(std::string_view markup)
{
    std::vector<std::string> out;
    for (const TextLine& line : parseRichText(markup)) {
        std::string s;
        for (const TextRun& r : line)
            s += r.text;
        out.push_back(std::move(s));
    }
    return out;
}

std::string plainText(std::string_view markup)
{
    std::string out;
    const auto lines = plainLines(markup);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes between lines, so "a<br>", which has an empty second line, becomes
        // "a\n".
        if (i)
            out += '\n';
        out += lines[i];
    }
    return out;
}

} // namespace engine
