/*
 * Checks posted forms against a fixed table of paths and fields, and splits sensor texts into
 * samples. A form is looked up by path, then each field is checked for being known, unique, free
 * of control characters and well shaped, and last the missing ones are collected. The same sample
 * parser serves as the shape check and as the reader for other code, so what is accepted can also
 * be read back. Values are kept as received text, not converted.
 */
#include "forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace vilmora::webplatform {

namespace {

// The kinds of value a field can hold; hasShape turns each into its test, so a new kind needs a
// case there.
enum class Shape { Count, Signed, Text, ResultFileName, SensorSamples };

struct FieldRule {
    std::string_view name;
    Shape shape;
    bool required;
};

struct FormRules {
    std::string_view path;
    std::vector<FieldRule> fields;
};

// "labeljson" (the game's start stamp and ".json") is sent by the administration console only; a form
// that carries it is kept once per game and stamp.
const std::vector<FormRules>& formRules()
{
    // Built on first use and kept for the whole run, so references to the rules and their names
    // stay valid after the call.
    static const std::vector<FormRules> rules = {
        {kStatisticsForm,
            {{"jogo_id", Shape::Count, true}, {"pontos", Shape::Signed, true}, {"pontos_ra", Shape::Count, true},
                {"resp_corretas", Shape::Count, true}, {"resp_erradas", Shape::Count, true},
                {"tempo", Shape::Count, true}, {"historico", Shape::Text, true},
                {"labeljson", Shape::ResultFileName, false}}},
        {kSensorLogForm,
            {{"jogo_id", Shape::Count, true}, {"tipo", Shape::Text, true}, {"nome_sensor", Shape::Text, true},
                {"textSensorData", Shape::SensorSamples, true}, {"labeljson", Shape::ResultFileName, false}}},
    };
    return rules;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isInteger(std::string_view text, bool allowSign)
{
    // The sign is dropped before the range test, so both signs share the limit of a positive int:
    // 2147483647 and -2147483647 pass, 2147483648 and -2147483648 do not.
    if (allowSign && text.starts_with('-'))
        text.remove_prefix(1);
    if (!isDigits(text))
        return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A finite number in plain or exponent notation with "." as decimal point ("40.6431", "-8.25", "1E-05").
bool isNumber(std::string_view text)
{
    // The character filter keeps out "inf" and "nan", which from_chars would accept. A leading "+"
    // passes the filter but is refused by from_chars, and "1e999" is refused as out of range.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Twelve digits of the start stamp and ".json".
bool isResultFileName(std::string_view text)
{
    // 12 digits and the 5 characters of ".json" make 17, so nothing can stand between them.
    return text.size() == 17 && text.ends_with(".json") && isDigits(text.substr(0, 12));
}

// NUL and the other control characters have no place in any field; tab and line breaks may appear in
// free text.
bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes of multi-byte UTF-8 characters could be negative where char is
        // signed and would count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f;
    });
}

bool hasShape(Shape shape, std::string_view value)
{
    switch (shape) {
    case Shape::Count:
        return isInteger(value, false);
    case Shape::Signed:
        return isInteger(value, true);
    case Shape::Text:
        return true;
    case Shape::ResultFileName:
        return isResultFileName(value);
    case Shape::SensorSamples:
        return parseSensorSamples(value).has_value();
    }
    return false;
}

} // namespace

std::optional<std::vector<SensorSample>> parseSensorSamples(std::string_view text)
{
    std::vector<SensorSample> samples;
    if (text.empty())
        return samples;
    std::size_t start = 0;
    while (true) {
        // A closing "|" leaves an empty last sample, which fails below, so the separator may stand
        // only between samples.
        const auto end = text.find('|', start);
        auto rest = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        SensorSample sample;
        for (std::size_t n = 0; n < sample.size(); ++n) {
            const auto separator = rest.find('&');
            const bool last = n + 1 == sample.size();
            // The first five values must be followed by "&" and the sixth must not, so samples
            // with five or seven values are both refused.
            if (last != (separator == std::string_view::npos))
                return std::nullopt;
            sample[n] = std::string(rest.substr(0, separator));
            if (!last)
                rest.remove_prefix(separator + 1);
        }
        // The sixth value, the time text, is taken as it comes.
        const bool valuesOk = isInteger(sample[0], true) && isInteger(sample[1], true) && isInteger(sample[2], true)
            && isNumber(sample[3]) && isNumber(sample[4]);
        if (!valuesOk)
            return std::nullopt;
        samples.push_back(std::move(sample));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return samples;
}

platform::Result<ReceivedForm> acceptForm(std::string_view path, FormFields fields, std::string receivedAt)
{
    const auto& rules = formRules();
    const auto form = std::find_if(rules.begin(), rules.end(), [&](const FormRules& r) { return r.path == path; });
    if (form == rules.end())
        return platform::Error{"no form is received at " + std::string(path)};

    // Holds views of the rule names, not of the received ones, so it does not depend on the
    // fields' storage.
    std::set<std::string_view> seen;
    for (const auto& [name, value] : fields) {
        const auto field = std::find_if(form->fields.begin(), form->fields.end(),
            [&wanted = name](const FieldRule& f) { return f.name == wanted; });
        if (field == form->fields.end())
            return platform::Error{"unknown field: " + name};
        if (!seen.insert(field->name).second)
            return platform::Error{"field given twice: " + name};
        if (hasControlCharacter(value))
            return platform::Error{"control character in field " + name};
        if (!hasShape(field->shape, value))
            return platform::Error{"bad value for field " + name};
    }
    // Gathers every missing required field, so one answer names them all, as in "pontos, tempo".
    std::string missing;
    for (const auto& field : form->fields) {
        if (field.required && !seen.contains(field.name))
            missing += (missing.empty() ? "" : ", ") + std::string(field.name);
    }
    if (!missing.empty())
        return platform::Error{"missing field(s): " + missing};
    // The fields are moved only here, after the last check that reads them.
    return ReceivedForm{std::string(path), std::move(receivedAt), std::move(fields)};
}

} // namespace vilmora::webplatform
