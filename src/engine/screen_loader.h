#pragma once
// ScreenLoader: loads the main screen and instantiates templates from the asset folder.
//
// A screen file (screens/main.json) holds the configuration supplied with the screen and the
// top-level nodes; a template file (templates/<path>.json) is one node description:
//
//     {
//       "config": { "url_api": "https://example.org/api/", "prod_prevalece": false },
//       "nodes": [
//         { "name": "Canvas", "rect": "stretch",
//           "components": [ { "type": "Canvas" } ],
//           "children": [
//             { "name": "menugeral_panel", "active": true, "tag": "Panel",
//               "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//               "components": [
//                 { "type": "Image", "picture": "Images/fundo", "color": [1, 1, 1, 0.8] } ],
//               "children": [
//                 { "name": "titulo", "rect": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
//                   "pivot": [0.5, 0], "sizeDelta": [800, 120], "anchoredPosition": [0, 40] },
//                   "components": [ { "type": "Text", "text": "Vilmora<br>2024", "fontSize": 48,
//                                     "alignment": "centre" } ] },
//                 { "name": "bt_novo", "rect": { "sizeDelta": [400, 100] },
//                   "components": [ { "type": "Image" }, { "type": "Button",
//                     "onClick": [ { "send": "changePanel", "to": "Manager", "argument": "novojg" } ] } ] } ] },
//             { "name": "Manager",
//               "components": [ { "behaviour": "Manager", "fields": {
//                   "menugeral_panel": "Canvas/menugeral_panel",
//                   "url_api": { "config": "url_api" },
//                   "unlockCount": 7 } } ] } ] } ]
//     }
//
// Node keys: "name" (required), "active" (default true), "tag", "hideFlags" (number), "rect"
// ("stretch" or an object with anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition as [x, y]),
// "transform" (position [x,y,z], rotation as quaternion [x,y,z,w] or euler [x,y,z] in degrees,
// scale [x,y,z]), "components", "children". Colours are [r,g,b] or [r,g,b,a] in 0..1, or "#rrggbb"
// / "#rrggbbaa". Components by "type": Image (picture, color, raycastTarget, preserveAspect),
// Text (text, fontSize, color, alignment: topLeft top topRight left centre right bottomLeft bottom
// bottomRight, wordWrap, raycastTarget), Button (interactable, onClick), Toggle (isOn, interactable),
// InputField (text, placeholder, characterLimit, interactable), ScrollRect (content, viewport:
// paths; horizontal, vertical), Canvas (renderMode "screen"/"world", camera: path, referenceSize,
// sortOrder), CanvasGroup (alpha, interactable, blocksRaycasts), LayoutGroup (direction
// "vertical"/"horizontal", spacing, padding [left, right, top, bottom], controlChildWidth,
// controlChildHeight, fitContent), MeshRenderer (mesh, material {shader, color, picture}), Collider
// (shape "box"/"sphere", centre, size, radius), Animator (controller), AudioSource (clip, loop,
// volume), Camera (main, fieldOfView, near, far). Every component takes "enabled". An onClick entry
// sends a message (Node::sendMessage) with an optional argument to the node at path "to".
// Behaviours: { "behaviour": type name, "enabled", "fields": { field: path | {"object": name} |
// {"config": key} | value } } (see binder.h); {"object": name} finds the one node of that name in
// the file or, failing that, in the scene, so a template's behaviour can reach "Manager". Paths in a screen start at a top-level node ("Canvas/Manager"); paths in
// a template start below its root ("." is the root). Unknown keys, types and fields are load errors
// whose message names the file and the node path.
//
// Order: the whole tree is built, every behaviour is bound, then the tree joins the scene and its
// behaviours are awoken in tree order; start follows before their first update.

#include "engine/behaviour_registry.h"
#include "engine/config.h"
#include "platform/result.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Node;
class Resources;

class ScreenLoader {
public:
    // Registers itself as the resources' template instantiator.
    ScreenLoader(Engine& engine, Resources& resources, const BehaviourRegistry& registry);

    // Program overrides of the screen's configuration (command line), applied key by key.
    void setOverrides(std::map<std::string, std::string> overrides) { m_overrides = std::move(overrides); }

    // Loads a screen file (relative to the asset folder) into the scene; returns its top-level nodes.
    // On failure nothing joins the scene.
    platform::Result<std::vector<Node*>> loadScreen(std::string_view file = "screens/main.json");
    // Builds a fresh copy of templates/<path>.json under `parent` (the scene's root when null).
    platform::Result<Node*> instantiate(std::string_view templatePath, Node* parent);
    // The same, with `values` added to the screen's configuration for this copy's bindings only
    // (what one copy is made for, such as the content folder it shows).
    platform::Result<Node*> instantiate(std::string_view templatePath, Node* parent, const Config& values);

    // The screen's configuration after overrides (empty before a screen is loaded).
    const Config& config() const { return m_config; }

private:
    Engine& m_engine;
    Resources& m_resources;
    const BehaviourRegistry& m_registry;
    std::map<std::string, std::string> m_overrides;
    Config m_config;
};

} // namespace engine
