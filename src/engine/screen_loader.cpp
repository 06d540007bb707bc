/*
 * Builds node trees from screen and template JSON, binds them to config values and attaches them
 * to the scene. Both routes build and bind a detached tree first and attach it last, so a
 * description that fails to build or bind is never attached. Loading a screen also replaces the
 * stored config, which later template copies are bound with.
 */
#include "engine/screen_loader.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace engine {

using platform::Error;
using platform::Result;

ScreenLoader::ScreenLoader(Engine& engine, Resources& resources, const BehaviourRegistry& registry)
    : m_engine(engine), m_resources(resources), m_registry(registry)
{
    // The stored function captures this loader, so it must not be called once the loader is gone.
    m_resources.setInstantiator([this](std::string_view path, Node* parent) { return instantiate(path, parent); });
}

Result<std::vector<Node*>> ScreenLoader::loadScreen(std::string_view file)
{
    const std::string name(file);
    const nlohmann::json d = VILMORA_TRY(m_resources.json(file));
    if (!d.is_object())
        return Error{name + ": a screen must be an object with \"config\" and \"nodes\""};
    for (auto& [key, v] : d.items()) {
        (void)v;
        // Since absent keys fall back to defaults below, a misspelt "node" would otherwise load as
        // an empty screen. "comment" is accepted and ignored.
        if (key != "config" && key != "nodes" && key != "comment")
            return Error{name + ": unknown key '" + key + "'"};
    }
    auto config = Config::fromJson(d.value("config", nlohmann::json::object()));
    if (!config)
        return Error{name + ": " + config.message()};
    // Overrides go in before bind(), which reads the resulting config.
    config->overrideWith(m_overrides);

    const nlohmann::json nodes = d.value("nodes", nlohmann::json::array());
    if (!nodes.is_array())
        return Error{name + ": \"nodes\" must be a list"};
    TreeBuilder builder(m_registry, name);
    // A temporary parent holds all top-level nodes, so bind() runs once over the whole file.
    Node fileRoot("");
    for (const auto& description : nodes) {
        fileRoot.addChild(VILMORA_TRY(builder.build(description)));
    }
    VILMORA_TRY(builder.bind(fileRoot, *config, {&m_engine.scene().root()}));

    // The config is replaced only after every step that can return an error, so a failed load
    // leaves the previous one in place.
    m_config = std::move(config).value();
    std::vector<std::unique_ptr<Node>> trees;
    // Detaching the first child moves the next to index 0, so A, B, C leave in file order.
    while (fileRoot.childCount() > 0)
        trees.push_back(fileRoot.childAt(0)->detach());
    return m_engine.scene().attach(std::move(trees), m_engine.scene().root());
}

Result<Node*> ScreenLoader::instantiate(std::string_view templatePath, Node* parent)
{
    return instantiate(templatePath, parent, Config());
}

Result<Node*> ScreenLoader::instantiate(std::string_view templatePath, Node* parent, const Config& values)
{
    const std::string name = "templates/" + std::string(templatePath) + ".json";
    TreeBuilder builder(m_registry, name);
    auto tree = VILMORA_TRY(builder.build(VILMORA_TRY(m_resources.templateJson(templatePath))));
    if (values.values().empty()) {
        VILMORA_TRY(builder.bind(*tree, m_config, {&m_engine.scene().root()}));
    } else {
        // The given values go over a copy, so they apply to this one instance and m_config stays
        // unchanged.
        Config config = m_config;
        for (const auto& [key, value] : values.values())
            config.set(key, value);
        VILMORA_TRY(builder.bind(*tree, config, {&m_engine.scene().root()}));
    }
    Node& where = parent ? *parent : m_engine.scene().root();
    std::vector<std::unique_ptr<Node>> trees;
    trees.push_back(std::move(tree));
    // A parent outside any scene has no attach() to go through, so the tree simply becomes its
    // child.
    if (where.scene())
        return where.scene()->attach(std::move(trees), where).front();
    return where.addChild(std::move(trees.front()));
}

} // namespace engine
