#include "landmarks/landmark_nodes.h"

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"

namespace vilmora::landmark {

void show(engine::Node* node, bool shown)
{
    if (node && node->activeSelf() != shown)
        node->setActive(shown);
}

void showLanguage(engine::Node* pt, engine::Node* en, Linguas lg)
{
    show(pt, lg == PT);
    show(en, lg == EN);
}

void setOpacity(engine::Node* node, float alpha)
{
    if (!node)
        return;
    // The three components are tested independently, so a node carrying both a picture and a
    // canvas group gets the alpha on each.
    if (auto* image = node->component<engine::Image>())
        image->setOpacity(alpha);
    if (auto* text = node->component<engine::Text>())
        text->color.a = alpha;
    if (auto* group = node->component<engine::CanvasGroup>())
        group->alpha = alpha;
}

void onClick(engine::Button* button, std::function<void()> action)
{
    // Replacing rather than adding means that binding twice still runs one action per click.
    if (button)
        button->onClick.replace(std::move(action));
}

void onClick(engine::Node* button, std::function<void()> action)
{
    // A null node becomes a null Button pointer, which the other overload ignores.
    onClick(button ? button->component<engine::Button>() : nullptr, std::move(action));
}

} // namespace vilmora::landmark
