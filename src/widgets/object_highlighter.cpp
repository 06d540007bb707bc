/*
 * Swaps a model's material on each relayed tap, between the one found at start() and a
 * half-transparent red.
 */
#include "widgets/object_highlighter.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "platform/log.h"
#include "widgets/tap_relay.h"

namespace vilmora {

void ObjectHighlighter::awake() { handle(TapRelay::kTapMessage, [this] { OnMouseDown(); }); }

void ObjectHighlighter::start()
{
    meshRenderer = baseObject ? baseObject->component<engine::MeshRenderer>() : nullptr;
    if (!meshRenderer) {
        engine()->log().warning("ObjectHighlighter: no renderer on " + obj_name);
        return;
    }
    // Copied before a tap can replace it, as this is what un-highlighting puts back.
    originalMaterial = meshRenderer->material;
    redMaterial.shader = "Transparent/Parallax Specular";
    redMaterial.color = {255 / 255.0f, 0.0f, 0.0f, 0.5f};
}

void ObjectHighlighter::OnMouseDown()
{
    engine()->log().info("OMD " + obj_name);
    // The flag flips even without a renderer; only the material change is skipped.
    isHighlighted = !isHighlighted;
    if (meshRenderer)
        meshRenderer->material = isHighlighted ? redMaterial : originalMaterial;
}

} // namespace vilmora
