/*
 * Combines the groups on a node and its ancestors by walking up to the root on each call, so a
 * changed group counts at once.
 */
#include "engine/canvas_group.h"

#include "engine/node.h"

namespace engine {

float groupAlpha(const Node& node)
{
    float alpha = 1.0f;
    // Starts at the node itself: 0.5 here and 0.5 on a parent give 0.25.
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->components<CanvasGroup>())
            if (g->enabled())
                alpha *= g->alpha;
    return alpha;
}

bool groupInteractable(const Node& node)
{
    // One enabled refusing group decides; nothing lower can undo it.
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->components<CanvasGroup>())
            if (g->enabled() && !g->interactable)
                return false;
    return true;
}

bool groupBlocksRaycasts(const Node& node)
{
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->components<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts)
                return false;
    return true;
}

} // namespace engine
