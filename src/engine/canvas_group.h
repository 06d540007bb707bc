#pragma once
// CanvasGroup: fades and gates the UI below its node: alpha multiplies the opacity of everything
// under it; not interactable disables the buttons below; not blocking lets raycasts pass through.

#include "engine/component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    static constexpr const char* kTypeName = "CanvasGroup";

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Product of the alphas of the enabled groups at and above the node.
float groupAlpha(const Node& node);
bool groupInteractable(const Node& node);
bool groupBlocksRaycasts(const Node& node);

} // namespace engine
