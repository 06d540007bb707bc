#pragma once
// Text: a text drawn in its node's rect, with rich markup (see rich_text.h).
//
// Metrics are those of the engine's built-in monospaced layout: every character advances
// 0.5 x fontSize, lines are 1.2 x fontSize apart. The window's renderer draws with them too, so
// what linkAt reports matches what is shown.

#include "engine/component.h"
#include "engine/rich_text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct TextLink {
    std::string url;
    std::string label;
};

class Text : public Component {
public:
    static constexpr const char* kTypeName = "Text";

    std::string text;
    float fontSize = 36;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = true;
    bool raycastTarget = true;

    void setText(std::string value) { text = std::move(value); }

    float characterWidth() const { return fontSize * 0.5f; }
    float lineHeight() const { return fontSize * 1.2f; }

    // The lines as drawn in a box of the given width (wrapped at spaces when wordWrap is on).
    std::vector<TextLine> layoutLines(float width) const;
    // The plain lines as drawn inside the node's rect.
    std::vector<std::string> lines() const;
    // The link under a point in canvas units, if any.
    std::optional<TextLink> linkAt(glm::vec2 point) const;
    std::vector<TextLink> links() const;
};

} // namespace engine
