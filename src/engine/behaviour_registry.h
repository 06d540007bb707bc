#pragma once
// BehaviourRegistry: the behaviours a screen or template file may name, by type name, each with
// how to make one and how to bind its fields:
//
//     registry.add<Manager>("Manager", [&services] { return std::make_unique<Manager>(services); },
//         [](Manager& m, engine::Binder& b) {
//             b.node("menugeral_panel", m.menugeral_panel);
//             b.component("titulo", m.titulo);
//             b.config("url_api", m.url_api);
//         });

#include "engine/behaviour.h"
#include "engine/binder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class BehaviourRegistry {
public:
    struct Entry {
        std::function<std::unique_ptr<Behaviour>()> make;
        std::function<void(Behaviour&, Binder&)> bind;
        std::type_index type = typeid(void);
    };

    template <typename T>
    void add(std::string name, std::function<std::unique_ptr<T>()> make,
             std::function<void(T&, Binder&)> bind = {})
    {
        Entry entry;
        entry.make = [make = std::move(make)]() -> std::unique_ptr<Behaviour> { return make(); };
        if (bind)
            entry.bind = [bind = std::move(bind)](Behaviour& b, Binder& binder) {
                bind(static_cast<T&>(b), binder);
            };
        entry.type = typeid(T);
        m_entries[std::move(name)] = std::move(entry);
    }
    // For behaviours made with their default constructor.
    template <typename T>
    void add(std::string name, std::function<void(T&, Binder&)> bind = {})
    {
        add<T>(std::move(name), std::function<std::unique_ptr<T>()>([] { return std::make_unique<T>(); }),
               std::move(bind));
    }

    const Entry* find(std::string_view name) const;
    // The registered name of a type, or empty.
    std::string nameOf(std::type_index type) const;

private:
    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace engine
