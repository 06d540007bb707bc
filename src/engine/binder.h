#pragma once
// Binder: fills one behaviour's fields from its entry in a screen or template file. Node paths are
// '/'-separated names from the file's root (a template's paths start below its root; "." is the
// root itself); a node field written {"object": "Name"} is the one screen object of that name, shown
// or hidden, looked up in the file's own tree and then in the scene it joins (how a template's row
// reaches "Manager"); a field written {"config": "key"} reads the configuration, any other value is
// used as written. The first failure is kept and names the file, the node path and the field.

#include "engine/config.h"
#include "engine/node.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class BehaviourRegistry;

enum class Binding { Required, Optional };

class Binder {
public:
    // `root` is the node paths start from; `context` prefixes error messages ("screens/main.json:
    // Canvas/Manager").
    Binder(const nlohmann::json& fields, Node& root, const Config& config, std::string context,
           const BehaviourRegistry* registry = nullptr);

    // Where {"object": "Name"} fields look, in order, besides the file's own root.
    void setObjectRoots(std::vector<const Node*> roots) { m_objectRoots = std::move(roots); }

    void node(std::string_view field, Node*& out, Binding binding = Binding::Required);
    void nodes(std::string_view field, std::vector<Node*>& out, Binding binding = Binding::Required);

    // The component of type T on the node at the field's path (behaviours included).
    template <typename T>
    void component(std::string_view field, T*& out, Binding binding = Binding::Required)
    {
        Node* target = resolve(field, binding);
        if (!target)
            return;
        out = findComponent<T>(*target);
        if (!out)
            fail(field, "no " + typeName<T>() + " on '" + pathOf(field) + "'");
    }
    template <typename T>
    void components(std::string_view field, std::vector<T*>& out, Binding binding = Binding::Required)
    {
        std::vector<Node*> targets;
        nodes(field, targets, binding);
        for (Node* target : targets) {
            T* c = findComponent<T>(*target);
            if (!c) {
                fail(field, "no " + typeName<T>() + " on a listed node");
                return;
            }
            out.push_back(c);
        }
    }

    void config(std::string_view field, std::string& out, Binding binding = Binding::Required);
    void config(std::string_view field, int& out, Binding binding = Binding::Required);
    void config(std::string_view field, float& out, Binding binding = Binding::Required);
    void config(std::string_view field, double& out, Binding binding = Binding::Required);
    void config(std::string_view field, bool& out, Binding binding = Binding::Required);
    void config(std::string_view field, std::vector<std::string>& out, Binding binding = Binding::Required);
    // The raw JSON of a field, for structured values a controller reads itself.
    void json(std::string_view field, nlohmann::json& out, Binding binding = Binding::Required);

    // Fails when the file names a field that no binding asked for (a misspelt field).
    platform::Result<void> finish();
    bool failed() const { return m_error.has_value(); }

private:
    const nlohmann::json* value(std::string_view field, Binding binding);
    Node* resolve(std::string_view field, Binding binding);
    Node* resolveReference(std::string_view field, const nlohmann::json& value);
    Node* namedObject(std::string_view field, const std::string& name);
    std::string pathOf(std::string_view field) const;
    void fail(std::string_view field, const std::string& why);
    std::string registeredName(std::type_index type) const;

    template <typename T>
    static T* findComponent(Node& node)
    {
        return node.component<T>();
    }
    template <typename T>
    std::string typeName() const
    {
        if constexpr (requires { T::kTypeName; })
            return T::kTypeName;
        else
            return registeredName(typeid(T));
    }

    const nlohmann::json& m_fields;
    Node& m_root;
    const Config& m_config;
    std::string m_context;
    const BehaviourRegistry* m_registry;
    std::vector<const Node*> m_objectRoots;
    std::vector<std::string> m_used;
    std::optional<platform::Error> m_error;
};

} // namespace engine
