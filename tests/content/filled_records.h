#pragma once
// Records with every field set to a distinct value, for round trips and benchmarks.

#include "content/json_mapping.h"
#include "content/marcadores.h"

#include <optional>
#include <string>
#include <vector>

namespace vilmora::testing {

// Sets each field it visits to a value no other field has (texts include non-ASCII letters).
struct Filler {
    int next = 1;

    void operator()(const char*, int& field) { field = next++; }
    void operator()(const char*, float& field) { field = static_cast<float>(next++) + 0.1f; }
    void operator()(const char*, double& field) { field = next++ + 0.123456789012345; }
    void operator()(const char*, bool& field) { field = next++ % 2 == 1; }
    void operator()(const char* key, std::string& field) { field = std::string(key) + " ção " + std::to_string(next++); }
    void operator()(const char*, std::vector<int>& field) { field = {0, next++}; }
    void operator()(const char* key, std::vector<std::string>& field) { field = {key, std::to_string(next++)}; }
    template <typename T>
    void operator()(const char* key, std::optional<T>& field)
    {
        field.emplace();
        (*this)(key, *field);
    }
    template <json_mapping::Record T>
    void operator()(const char*, std::vector<T>& field)
    {
        field.resize(2);
        for (T& element : field)
            T::describe(element, *this);
    }
};

template <json_mapping::Record T>
T filled(int seed = 1)
{
    T record{};
    Filler filler{seed};
    T::describe(record, filler);
    return record;
}

// A list of `markers` markers with `questions` questions each, every field filled.
inline Marcadorlista filledMarcadorlista(int markers, int questions)
{
    Marcadorlista list = filled<Marcadorlista>();
    list.total = markers;
    list.total_pergs = markers * questions;
    list.data.clear();
    for (int m = 0; m < markers; ++m) {
        Marcadordata marker = filled<Marcadordata>(m * 1000);
        marker.questoes.clear();
        for (int q = 0; q < questions; ++q)
            marker.questoes.push_back(filled<Questaodata>(m * 1000 + q * 100));
        list.data.push_back(std::move(marker));
    }
    return list;
}

} // namespace vilmora::testing
