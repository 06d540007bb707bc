/*
 * Converts a PlayerData to CBOR bytes and back, both directions walking the fields through
 * PlayerData::describe so that names and order come from one place. Encoding builds a JSON tree
 * with one name, type and value entry per field, then serialises it. Decoding parses the bytes
 * through a depth-limited handler, checks the class name and the member list, and then lets
 * describe look up each field by name. The errors decoding returns are of kind Corrupt.
 */
#include "content/player_file.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace vilmora {

namespace {

using Json = nlohmann::ordered_json;

// The overload is chosen by the C++ type of the field, so a field of a new type needs its own
// typeName and holds.
const char* typeName(const std::string&) { return "string"; }
const char* typeName(int) { return "int32"; }
const char* typeName(bool) { return "bool"; }

bool holds(const Json& value, const std::string&) { return value.is_string(); }
bool holds(const Json& value, bool) { return value.is_boolean(); }
// Tells whether the number fits an int32. Unsigned values are compared as uint64 first:
// 18446744073709551615 read as int64 would turn into -1 and pass the range check below.
bool holds(const Json& value, int)
{
    if (!value.is_number_integer())
        return false;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// Builds the document like from_cbor, but refuses nesting deeper than a PlayerData has: the
// library's reader recurses once per level, so a crafted file could otherwise exhaust the stack.
class ShallowDocument : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // A written record nests three levels: the document, the member list and one member. A
    // container opened at level nine ends the parse.
    static constexpr int maxDepth = 8;
    // The false argument makes parse errors set is_errored() instead of throwing.
    explicit ShallowDocument(Json& root) : json_sax_dom_parser(root, false) {}

    bool start_object(std::size_t size)
    {
        return deeper() && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size)
    {
        return deeper() && json_sax_dom_parser::start_array(size);
    }
    bool end_object()
    {
        --m_depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array()
    {
        --m_depth;
        return json_sax_dom_parser::end_array();
    }
    bool tooDeep() const { return m_tooDeep; }

private:
    bool deeper()
    {
        // A false result stops the parse, so the flag is not overwritten by a later container.
        m_tooDeep = ++m_depth > maxDepth;
        return !m_tooDeep;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
};

} // namespace

std::vector<std::uint8_t> encodePlayerData(const PlayerData& data)
{
    Json members = Json::array();
    auto visit = [&members](const char* name, const auto& field) {
        // The ordered JSON type keeps the entries in the order given here: name, type, value.
        members.push_back(Json{{"name", name}, {"type", typeName(field)}, {"value", field}});
    };
    PlayerData::describe(data, visit);
    return Json::to_cbor(Json{{"class", PlayerData::recordName}, {"members", std::move(members)}});
}

platform::Result<PlayerData> decodePlayerData(std::span<const std::uint8_t> bytes)
{
    Json document;
    ShallowDocument reader(document);
    bool read = false;
    try {
        read = Json::sax_parse(bytes.begin(), bytes.end(), &reader, nlohmann::json::input_format_t::cbor);
    } catch (const Json::exception&) {
        // The library throws even in its quiet mode, e.g. for a container declaring a huge length.
        read = false;
    }
    // Tested first, because stopping at the depth limit also leaves read false and would be
    // reported as plain bad CBOR.
    if (reader.tooDeep())
        return platform::Error{"the document is nested too deeply", platform::Error::Kind::Corrupt};
    if (!read || reader.is_errored())
        return platform::Error{"not a CBOR document", platform::Error::Kind::Corrupt};
    if (!document.is_object())
        return platform::Error{std::string("expected an object, got ") + document.type_name(), platform::Error::Kind::Corrupt};
    const auto className = document.find("class");
    if (className == document.end() || !className->is_string() || *className != PlayerData::recordName)
        return platform::Error{"the object is not a PlayerData", platform::Error::Kind::Corrupt};
    const auto members = document.find("members");
    if (members == document.end() || !members->is_array())
        return platform::Error{"the PlayerData has no member list", platform::Error::Kind::Corrupt};

    PlayerData data;
    std::string error;
    // Runs once per field and scans the whole list, so when a name occurs twice the last entry
    // wins. An entry with the right name but a wrong type name or value, such as lg given as a
    // bool, fails the decode; the first such error is kept and ends the scans for the fields after
    // it.
    auto visit = [&](const char* name, auto& field) {
        for (const Json& member : *members) {
            if (!error.empty())
                return;
            if (!member.is_object() || !member.contains("name") || member["name"] != name)
                continue;
            const auto type = member.find("type");
            const auto value = member.find("value");
            if (type == member.end() || *type != typeName(field) || value == member.end() || !holds(*value, field)) {
                error = std::string("member \"") + name + "\" is not a " + typeName(field);
                return;
            }
            field = value->get<std::remove_reference_t<decltype(field)>>();
        }
    };
    PlayerData::describe(data, visit);
    if (!error.empty())
        return platform::Error{error, platform::Error::Kind::Corrupt};
    return data;
}

} // namespace vilmora
