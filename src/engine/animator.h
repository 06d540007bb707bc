#pragma once
// Animator: plays a node's animation controller; here only its integer parameters are kept, which
// the controller's states follow.

#include "engine/component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Animator : public Component {
public:
    static constexpr const char* kTypeName = "Animator";

    std::string controller; // resource path of the animation controller

    void setInteger(std::string_view name, int value) { m_integers[std::string(name)] = value; }
    // 0 for a parameter never set.
    int integer(std::string_view name) const
    {
        auto it = m_integers.find(std::string(name));
        return it == m_integers.end() ? 0 : it->second;
    }
    const std::map<std::string, int>& integers() const { return m_integers; }

private:
    std::map<std::string, int> m_integers;
};

} // namespace engine
