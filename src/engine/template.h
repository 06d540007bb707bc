#pragma once
// TreeBuilder: turns the node descriptions of a screen or template file into a detached node tree
// (format in screen_loader.h), then binds the behaviours it created once the whole tree exists.

#include "engine/behaviour_registry.h"
#include "engine/component_reader.h"
#include "engine/config.h"
#include "engine/node.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TreeBuilder {
public:
    // `file` names the source in error messages ("screens/main.json").
    TreeBuilder(const BehaviourRegistry& registry, std::string file);

    // Builds one node description with everything below it.
    platform::Result<std::unique_ptr<Node>> build(const nlohmann::json& description);
    // Resolves the node references of components and binds every behaviour built so far, with
    // paths taken from `root` and named objects looked up in `root`, then in `objectRoots`.
    // Behaviours are not awoken here: that happens when the tree joins the scene.
    platform::Result<void> bind(Node& root, const Config& config, std::vector<const Node*> objectRoots = {});

private:
    struct Pending {
        Handle<Behaviour> behaviour;
        const BehaviourRegistry::Entry* entry;
        nlohmann::json fields;
        std::string context;
    };

    platform::Result<void> buildInto(Node& node, const nlohmann::json& description, const std::string& path);
    platform::Result<void> addComponent(Node& node, const nlohmann::json& description, const std::string& path);
    platform::Error error(const std::string& path, const std::string& why) const;

    const BehaviourRegistry& m_registry;
    std::string m_file;
    std::vector<Pending> m_pending;
    std::vector<NodeFixup> m_fixups;
};

} // namespace engine
