#pragma once
// RectMask: what lies below its node is drawn, and takes input, only inside the node's rect (a map's
// tiles and pins beyond its edge stay hidden).

#include "engine/component.h"

namespace engine {

class RectMask : public Component {
public:
    static constexpr const char* kTypeName = "RectMask";
};

} // namespace engine
