/*
 * Judges one script condition against a node as it stands at the call and pairs the verdict with a
 * sentence about what was found. The observation's text describes the node's state whether or not
 * the condition held, so a caller can quote it directly. Nothing is changed or remembered between
 * calls.
 */
#include "runner/conditions.h"

#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"

namespace vilmora {

namespace {

// The nearest node above (or at) `node` that is not active, which is what hides it.
const engine::Node* hiddenBy(const engine::Node& node)
{
    for (const engine::Node* n = &node; n; n = n->parent())
        if (!n->activeSelf())
            return n;
    return nullptr;
}

} // namespace

std::string describeHidden(const engine::Node& node)
{
    const engine::Node* by = hiddenBy(node);
    // A node switched off itself gets the short form even if an ancestor is off too, because the
    // search starts at the node.
    if (!by || by == &node)
        return node.path() + " is hidden";
    return node.path() + " is hidden (" + by->path() + " is not active)";
}

// The pointer leads into the component's own string, so use it before the node or its text
// changes.
const std::string* nodeText(const engine::Node& node)
{
    if (const auto* text = node.component<engine::Text>())
        return &text->text;
    if (const auto* field = node.component<engine::InputField>())
        return &field->text();
    // Inactive labels count too, so a button's text can be compared while its label is hidden.
    if (node.component<engine::Button>() || node.component<engine::Toggle>())
        if (const auto* label = node.componentInChildren<engine::Text>(engine::IncludeInactive::Yes))
            return &label->text;
    return nullptr;
}

Observation observe(const engine::Node& node, const Condition& condition)
{
    const bool shown = node.activeInHierarchy();
    switch (condition.kind) {
    case Condition::Kind::Shown:
        return {shown, shown ? node.path() + " is shown" : describeHidden(node)};
    case Condition::Kind::Hidden:
        return {!shown, shown ? node.path() + " is shown" : describeHidden(node)};
    case Condition::Kind::Enabled:
    case Condition::Kind::Disabled: {
        const auto* button = node.component<engine::Button>();
        // Without a button both kinds fail: Disabled does not hold merely because nothing can be
        // pressed.
        if (!button)
            return {false, node.path() + " has no button"};
        const bool enabled = button->interactable;
        return {enabled == (condition.kind == Condition::Kind::Enabled),
                node.path() + (enabled ? " is enabled" : " is disabled")};
    }
    case Condition::Kind::TextEquals:
    case Condition::Kind::TextContains: {
        const std::string* text = nodeText(node);
        if (!text)
            return {false, node.path() + " has no text"};
        // An empty condition text is contained in every text, but equals only an empty one.
        const bool held = condition.kind == Condition::Kind::TextEquals
            ? *text == condition.text
            : text->find(condition.text) != std::string::npos;
        return {held, node.path() + " has text " + quoted(*text)};
    }
    }
    return {};
}

} // namespace vilmora
