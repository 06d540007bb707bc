#pragma once
// One marker of the tile map: a node under the map's "pins" layer named as the app asked, with its
// label as its text and its picture in the child "icon".

#include "platform/map.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace platform::tilemap {

class TileMapMarker : public MapMarker {
public:
    TileMapMarker(std::string name, GeoPoint position, std::shared_ptr<const DecodedImage> picture, std::string label,
                  engine::Node& node, std::function<void()> changed)
        : m_name(std::move(name)), m_position(position), m_picture(std::move(picture)), m_label(std::move(label)),
          m_node(&node), m_changed(std::move(changed))
    {
    }

    const std::string& name() const override { return m_name; }
    GeoPoint position() const override { return m_position; }
    void setPosition(GeoPoint position) override
    {
        m_position = position;
        m_changed();
    }
    void setScale(float scale) override
    {
        m_scale = scale;
        m_changed();
    }
    const std::string& label() const override { return m_label; }

    float scale() const { return m_scale; }
    const std::shared_ptr<const DecodedImage>& picture() const { return m_picture; }
    engine::Node& node() const { return *m_node; }

private:
    std::string m_name;
    GeoPoint m_position;
    std::shared_ptr<const DecodedImage> m_picture;
    std::string m_label;
    engine::Node* m_node;
    std::function<void()> m_changed;
    float m_scale = 1.0f;
};

} // namespace platform::tilemap
