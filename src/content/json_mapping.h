#pragma once
// JSON mapping of records by member name. Each record lists its fields once, in a static
// `describe(self, visit)` that calls `visit("key", self.field)` in field order; the same list writes
// (keys in that order) and reads (absent key keeps the default, unknown key ignored, null reads as
// the empty value, a number of another kind accepted when it converts exactly, any other type
// mismatch an error naming the key).

#include "content/document_limits.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

enum class JsonStyle { Compact, Pretty };

namespace json_mapping {

using Json = nlohmann::ordered_json; // written documents keep field order
using ReadJson = nlohmann::json;     // read documents are looked up by key; order does not matter

struct AnyFieldVisitor {
    template <typename Field>
    void operator()(const char*, Field&) {}
};

// A record: a type with a static field list and a name used in error texts.
template <typename T>
concept Record = requires(T& record, AnyFieldVisitor& visit) {
    T::describe(record, visit);
    { T::recordName } -> std::convertible_to<std::string_view>;
};

// Writing: one overload per field type.
void write(Json& out, int value);
void write(Json& out, float value);
void write(Json& out, double value);
void write(Json& out, bool value);
void write(Json& out, const std::string& value);
template <typename T>
void write(Json& out, const std::vector<T>& values);
template <typename T>
void write(Json& out, const std::optional<T>& value);
template <Record T>
void write(Json& out, const T& record);

template <typename T>
void write(Json& out, const std::vector<T>& values)
{
    out = Json::array();
    for (const T& value : values) {
        Json element;
        write(element, value);
        out.push_back(std::move(element));
    }
}

// An absent value is written as null, which reads back as absent.
template <typename T>
void write(Json& out, const std::optional<T>& value)
{
    if (value)
        write(out, *value);
    else
        out = nullptr;
}

template <Record T>
void write(Json& out, const T& record)
{
    out = Json::object();
    auto visit = [&out](const char* key, const auto& field) { write(out[key], field); };
    T::describe(record, visit);
}

// Reading: `path` is the key path of `in` ("data[2].questoes[0].id"); on a mismatch the function
// sets `error` and returns false.
bool read(const ReadJson& in, int& out, const std::string& path, std::string& error);
bool read(const ReadJson& in, float& out, const std::string& path, std::string& error);
bool read(const ReadJson& in, double& out, const std::string& path, std::string& error);
bool read(const ReadJson& in, bool& out, const std::string& path, std::string& error);
bool read(const ReadJson& in, std::string& out, const std::string& path, std::string& error);
template <typename T>
bool read(const ReadJson& in, std::vector<T>& out, const std::string& path, std::string& error);
template <typename T>
bool read(const ReadJson& in, std::optional<T>& out, const std::string& path, std::string& error);
template <Record T>
bool read(const ReadJson& in, T& out, const std::string& path, std::string& error);

std::string typeMismatch(const std::string& path, std::string_view expected, const ReadJson& found);

template <typename T>
bool readOrEmpty(const ReadJson& in, T& out, const std::string& path, std::string& error)
{
    if (in.is_null()) {
        out = T{};
        return true;
    }
    return read(in, out, path, error);
}

template <typename T>
bool read(const ReadJson& in, std::vector<T>& out, const std::string& path, std::string& error)
{
    if (!in.is_array()) {
        error = typeMismatch(path, "an array", in);
        return false;
    }
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        T element{};
        if (!readOrEmpty(in[i], element, path + "[" + std::to_string(i) + "]", error))
            return false;
        out.push_back(std::move(element));
    }
    return true;
}

// Present (and not null) gives a value; null or an absent key leave it absent.
template <typename T>
bool read(const ReadJson& in, std::optional<T>& out, const std::string& path, std::string& error)
{
    T value{};
    if (!read(in, value, path, error))
        return false;
    out = std::move(value);
    return true;
}

template <Record T>
bool read(const ReadJson& in, T& out, const std::string& path, std::string& error)
{
    if (!in.is_object()) {
        error = typeMismatch(path, "an object", in);
        return false;
    }
    bool ok = true;
    auto visit = [&](const char* key, auto& field) {
        if (!ok)
            return;
        const auto found = in.find(key);
        if (found != in.end())
            ok = readOrEmpty(*found, field, path.empty() ? std::string(key) : path + "." + key, error);
    };
    T::describe(out, visit);
    return ok;
}

// Parses a whole document; a syntax error becomes an error value.
platform::Result<ReadJson> parseDocument(std::string_view text);
std::string dump(const Json& json, JsonStyle style);

} // namespace json_mapping

// The record written as JSON text, keys in field order. Floats are written in their shortest form
// that reads back to the same value.
template <json_mapping::Record T>
std::string toJson(const T& record, JsonStyle style = JsonStyle::Compact)
{
    json_mapping::Json json;
    json_mapping::write(json, record);
    return json_mapping::dump(json, style);
}

// Whether `text` is within the size limit of `kind` (checked before any parsing), as a record error.
template <json_mapping::Record T>
platform::Result<void> checkSizeOf(std::string_view text, DocumentKind kind)
{
    if (auto size = checkDocumentSize(kind, text); !size)
        return platform::Error{std::string(T::recordName) + ": " + size.message(), size.kind()};
    return platform::success();
}

// A record that comes whole from the server or a package names its DocumentKind, whose size limit
// every read of it applies.
template <typename T>
concept LimitedRecord = json_mapping::Record<T> && requires {
    { T::documentKind } -> std::convertible_to<DocumentKind>;
};

namespace json_mapping {

// The record in a JSON document whose root is an object, without any size check.
template <Record T>
platform::Result<T> parseRecord(std::string_view text)
{
    auto document = parseDocument(text);
    if (!document)
        return platform::Error{std::string(T::recordName) + ": " + document.message(), document.kind()};
    T record{};
    std::string error;
    if (!document->is_object()) {
        error = typeMismatch("", "an object", *document);
    } else if (read(*document, record, "", error)) {
        return record;
    }
    return platform::Error{std::string(T::recordName) + ": " + error, platform::Error::Kind::Corrupt};
}

} // namespace json_mapping

// The record read from a JSON document whose root is an object. Any other document (not JSON, an
// array, the bare `null`, a field of a wholly wrong type, more bytes than the record's document kind
// allows) is an error value saying why.
template <json_mapping::Record T>
platform::Result<T> fromJson(std::string_view text)
{
    if constexpr (LimitedRecord<T>)
        VILMORA_TRY(checkSizeOf<T>(text, T::documentKind));
    return json_mapping::parseRecord<T>(text);
}

// The same for a document of another kind than the record's own (the game information is a
// Jogodata, for one), with that kind's limit instead.
template <json_mapping::Record T>
platform::Result<T> fromJson(std::string_view text, DocumentKind kind)
{
    VILMORA_TRY(checkSizeOf<T>(text, kind));
    return json_mapping::parseRecord<T>(text);
}

} // namespace vilmora

namespace vilmora {

// Like fromJson, but the bare document `null` (an answer that means "no such record") reads as no
// record rather than an error.
template <json_mapping::Record T>
platform::Result<std::optional<T>> fromJsonOrNull(std::string_view text)
{
    if constexpr (LimitedRecord<T>)
        VILMORA_TRY(checkSizeOf<T>(text, T::documentKind));
    auto document = json_mapping::parseDocument(text);
    if (document && document->is_null())
        return std::optional<T>{};
    return std::optional<T>{VILMORA_TRY(fromJson<T>(text))};
}

} // namespace vilmora
