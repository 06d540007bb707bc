#pragma once
// StripBands: where a photo strip's slides rest and where one slide's band gives way to the next.
// Slide n (1-based) rests at rests[n-1]; a position x belongs to slide n + 1 once x <= edges[n-1].

#include <optional>
#include <vector>

namespace vilmora {

struct StripBands {
    std::vector<float> rests;
    std::vector<float> edges; // one fewer than rests, falling

    float first() const { return rests.front(); }
    float last() const { return rests.back(); }
    // The slide (1-based) whose band holds x, or none outside the strip.
    std::optional<int> slideAt(float x) const
    {
        if (x > first() || x < last())
            return std::nullopt;
        int slide = 1;
        for (float edge : edges)
            if (x <= edge)
                ++slide;
        return slide;
    }

    // Ten slides 750 units apart, each band reaching halfway to its neighbours.
    static StripBands tenSlides()
    {
        StripBands bands;
        for (int n = 0; n < 10; ++n)
            bands.rests.push_back(-750.0f * static_cast<float>(n));
        for (int n = 0; n < 9; ++n)
            bands.edges.push_back(-750.0f * static_cast<float>(n) - 375.0f);
        return bands;
    }
    // The obelisk's six photos, unevenly spaced.
    static StripBands obelisk()
    {
        return {{0, -542, -1082, -1623, -2164, -2705}, {-270, -812, -1354, -1896, -2438}};
    }
};

} // namespace vilmora
