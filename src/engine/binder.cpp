/*
 * Turns the JSON fields of one behaviour into node pointers, configuration values and raw JSON.
 * Each binding goes through value, which notes the field name as asked for and hands back its
 * JSON, and then through a step that checks or converts it. Failures are kept rather than
 * returned: later bindings still run, and finish reports the first one. finish must come after the
 * last binding, since it also compares the names in the file with those asked for.
 */
#include "engine/binder.h"

#include "engine/behaviour_registry.h"

#include <algorithm>

namespace engine {

using platform::Error;
using platform::Result;

namespace {
// Lives as long as the program because Binder keeps only a reference to its fields; a temporary
// empty object would leave that reference dangling.
const nlohmann::json kNoFields = nlohmann::json::object();
}

// Fields that are not a JSON object, such as null, count as an empty object, so each Required
// binding then fails as missing. The fields, root and config are held by reference and must
// outlive the binder.
Binder::Binder(const nlohmann::json& fields, Node& root, const Config& config, std::string context,
               const BehaviourRegistry* registry)
    : m_fields(fields.is_object() ? fields : kNoFields), m_root(root), m_config(config),
      m_context(std::move(context)), m_registry(registry)
{
}

void Binder::fail(std::string_view field, const std::string& why)
{
    if (!m_error)
        m_error = Error{m_context + ": field '" + std::string(field) + "': " + why};
}

std::string Binder::registeredName(std::type_index type) const
{
    // Without a registry, or for an unregistered type, the fallback wording still fits the message
    // "no ... on 'path'".
    std::string name = m_registry ? m_registry->nameOf(type) : std::string();
    return name.empty() ? std::string("component of the asked type") : name;
}

// A null result tells the caller to leave its output alone. An explicit JSON null counts as absent
// only for an Optional binding; for a Required one it is handed back and the caller deals with it.
const nlohmann::json* Binder::value(std::string_view field, Binding binding)
{
    m_used.emplace_back(field);
    auto it = m_fields.find(std::string(field));
    if (it == m_fields.end() || (it->is_null() && binding == Binding::Optional)) {
        if (binding == Binding::Required)
            fail(field, "missing");
        return nullptr;
    }
    return &*it;
}

namespace {

// The name of a {"object": "Name"} reference, or empty for any other value.
std::string referencedObject(const nlohmann::json& v)
{
    // {"object": "Manager"} gives "Manager"; a second key beside it, or a name that is not text,
    // gives empty.
    if (!v.is_object() || v.size() != 1)
        return {};
    auto name = v.find("object");
    return name != v.end() && name->is_string() ? name->get<std::string>() : std::string();
}

} // namespace

// Serves error messages, so it does not mark the field as used.
std::string Binder::pathOf(std::string_view field) const
{
    auto it = m_fields.find(std::string(field));
    if (it == m_fields.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return referencedObject(*it);
}

// One match in a tree ends the search, so a "Manager" in the file's own tree hides one in a later
// tree. Two matches in the same tree fail at once, even if a later tree has exactly one.
Node* Binder::namedObject(std::string_view field, const std::string& name)
{
    std::vector<const Node*> roots{&m_root};
    roots.insert(roots.end(), m_objectRoots.begin(), m_objectRoots.end());
    for (const Node* root : roots) {
        std::vector<Node*> found;
        root->walk([&](const Node& n) {
            // The root of each searched tree is skipped and cannot be reached by name. The cast is
            // needed because walk hands out const nodes.
            if (n.name() == name && &n != root)
                found.push_back(const_cast<Node*>(&n));
        });
        if (found.size() == 1)
            return found.front();
        if (found.size() > 1) {
            std::string paths;
            for (const Node* n : found) {
                std::string path = n->path(); // the file's own root has no name
                paths += (paths.empty() ? "" : ", ") + (path.starts_with('/') ? path.substr(1) : path);
            }
            fail(field, "more than one screen object named '" + name + "': " + paths);
            return nullptr;
        }
    }
    fail(field, "no screen object named '" + name + "'");
    return nullptr;
}

Node* Binder::resolveReference(std::string_view field, const nlohmann::json& v)
{
    // An empty name, {"object": ""}, falls through and is reported as a wrong value.
    if (const std::string name = referencedObject(v); !name.empty())
        return namedObject(field, name);
    if (!v.is_string()) {
        fail(field, "expected a node path or {\"object\": name}, got " + v.dump());
        return nullptr;
    }
    const std::string path = v.get<std::string>();
    Node* found = m_root.find(path);
    if (!found || path.empty()) {
        fail(field, "no node at '" + path + "'");
        return nullptr;
    }
    return found;
}

Node* Binder::resolve(std::string_view field, Binding binding)
{
    const nlohmann::json* v = value(field, binding);
    return v ? resolveReference(field, *v) : nullptr;
}

void Binder::node(std::string_view field, Node*& out, Binding binding)
{
    if (Node* n = resolve(field, binding))
        out = n;
}

// Appends in file order and keeps what out already holds; the first bad item stops the list.
void Binder::nodes(std::string_view field, std::vector<Node*>& out, Binding binding)
{
    const nlohmann::json* v = value(field, binding);
    if (!v)
        return;
    if (!v->is_array()) {
        fail(field, "expected a list of node paths");
        return;
    }
    for (const auto& item : *v) {
        Node* found = resolveReference(field, item);
        if (!found)
            return;
        out.push_back(found);
    }
}

namespace {

// A field written {"config": "key"} reads the configuration; anything else is the value itself.
template <typename T>
void readConfig(const nlohmann::json* v, const Config& config, Binding binding, T& out,
                Result<T> (*convert)(const nlohmann::json&), const std::function<void(const std::string&)>& fail)
{
    if (!v)
        return;
    const nlohmann::json* source = v;
    // The value found under the key goes straight to convert, so a configuration value that is
    // itself a {"config": key} object is not followed further.
    if (v->is_object()) {
        auto key = v->find("config");
        if (key == v->end() || !key->is_string() || v->size() != 1) {
            fail("expected a value or {\"config\": key}");
            return;
        }
        source = config.find(key->get<std::string>());
        if (!source) {
            if (binding == Binding::Required)
                fail("no configuration value '" + key->get<std::string>() + "'");
            return;
        }
    }
    auto converted = convert(*source);
    if (!converted) {
        fail(converted.message());
        return;
    }
    out = std::move(converted).value();
}

// readConfig takes a plain function pointer returning Result<float>, so toNumber needs this
// narrowing wrapper.
Result<float> toFloat(const nlohmann::json& v)
{
    return static_cast<float>(VILMORA_TRY(toNumber(v)));
}

} // namespace

#define ENGINE_BINDER_CONFIG(Type, convert)                                                            \
    void Binder::config(std::string_view field, Type& out, Binding binding)                            \
    {                                                                                                  \
        readConfig<Type>(value(field, binding), m_config, binding, out, convert,                       \
                         [&](const std::string& why) { fail(field, why); });                           \
    }

ENGINE_BINDER_CONFIG(std::string, toString)
ENGINE_BINDER_CONFIG(int, toInteger)
ENGINE_BINDER_CONFIG(float, toFloat)
ENGINE_BINDER_CONFIG(double, toNumber)
ENGINE_BINDER_CONFIG(bool, toBoolean)
#undef ENGINE_BINDER_CONFIG

void Binder::config(std::string_view field, std::vector<std::string>& out, Binding binding)
{
    const nlohmann::json* v = value(field, binding);
    if (!v)
        return;
    // Only a literal list is accepted here; {"config": key} is not looked up as it is for single
    // values.
    if (!v->is_array()) {
        fail(field, "expected a list of texts");
        return;
    }
    // Collected aside so that a bad item leaves out unchanged.
    std::vector<std::string> items;
    for (const auto& item : *v) {
        auto s = toString(item);
        if (!s) {
            fail(field, s.message());
            return;
        }
        items.push_back(*s);
    }
    out = std::move(items);
}

void Binder::json(std::string_view field, nlohmann::json& out, Binding binding)
{
    if (const nlohmann::json* v = value(field, binding))
        out = *v;
}

// If "titulo" is misspelt "titlo", a Required binding has already failed with "missing" and that
// is returned; an Optional one kept its default, and the loop below reports "titlo" instead.
Result<void> Binder::finish()
{
    if (m_error)
        return *m_error;
    for (auto& [key, v] : m_fields.items()) {
        (void)v;
        if (std::find(m_used.begin(), m_used.end(), key) == m_used.end())
            return Error{m_context + ": field '" + key + "' is not a field of this behaviour"};
    }
    return platform::success();
}

} // namespace engine
