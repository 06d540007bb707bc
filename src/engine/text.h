#pragma once
// Text: a text drawn in its node's rect, with rich markup (see rich_text.h), laid out with the
// metrics of the typeface the window draws with (the engine's font metrics; fixed-width ones for a
// node outside an engine's scene), so that wrapping and link hit tests match what is shown.

#include "engine/component.h"
#include "engine/rich_text.h"
#include "engine/text_layout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {
class FontMetrics;
}

namespace engine {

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

    float lineHeight() const { return fontSize * kLineHeightPerFontSize; }
    TextBoxStyle style() const { return {fontSize, alignment, wordWrap}; }
    const platform::FontMetrics& metrics() const;

    // The lines as laid out inside the node's rect, kept until the text, its style or the rect change.
    const LaidText& layout() const;
    // The plain lines as drawn inside the node's rect.
    std::vector<std::string> lines() const;
    // The link under a point in canvas units, if any.
    std::optional<TextLink> linkAt(glm::vec2 point) const;
    std::vector<TextLink> links() const;

private:
    struct Cache {
        std::string text;
        TextBoxStyle style;
        glm::vec2 box{-1.0f, -1.0f};
        const platform::FontMetrics* metrics = nullptr;
        LaidText laid;
    };
    mutable Cache m_cache;
};

} // namespace engine
