/*
 * Packs all primitives into one binary buffer and, in the same loop, writes the JSON that
 * describes it, then joins both into a single file. The format puts lengths ahead of the data, so
 * everything is built in memory before the first byte is written. Each primitive adds three views,
 * three accessors and one material in a fixed order, which lets the JSON refer to them by
 * arithmetic on the primitive's number.
 */
#include "glb_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace arshots {

namespace {

// Zero bytes fill the buffer up to a multiple of 4 after the data, so the next view starts at an
// aligned offset, as its 4-byte components require.
void append(std::vector<std::uint8_t>& bin, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    bin.insert(bin.end(), bytes, bytes + size);
    while (bin.size() % 4)
        bin.push_back(0);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    out.write(reinterpret_cast<const char*>(&v), 4); // glTF is little-endian, as is this machine
}

} // namespace

bool writeGlb(const std::filesystem::path& file, const std::vector<Primitive>& primitives)
{
    std::vector<std::uint8_t> bin;
    std::ostringstream views, accessors, prims, materials;
    int view = 0;
    for (std::size_t p = 0; p < primitives.size(); ++p) {
        const Primitive& m = primitives[p];
        std::array<float, 3> lo{}, hi{};
        // Opposite extremes make the first vertex set both bounds. glTF requires min and max on
        // the position accessor.
        lo.fill(std::numeric_limits<float>::max());
        hi.fill(std::numeric_limits<float>::lowest());
        for (const auto& v : m.positions)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        const auto addView = [&](const void* data, std::size_t size, const char* target) {
            // Taken before appending, so it marks where this data starts. The byteLength written
            // below is the size without padding.
            const std::size_t offset = bin.size();
            append(bin, data, size);
            views << (view ? "," : "") << R"({"buffer":0,"byteOffset":)" << offset << R"(,"byteLength":)" << size
                  << R"(,"target":)" << target << "}";
            return view++;
        };
        // A position or normal is three packed floats, 12 bytes. The order positions, normals,
        // indices must match the accessors below: the second primitive has views and accessors 3,
        // 4 and 5.
        const int pos = addView(m.positions.data(), m.positions.size() * 12, "34962");
        const int nor = addView(m.normals.data(), m.normals.size() * 12, "34962");
        const int idx = addView(m.indices.data(), m.indices.size() * 4, "34963");
        const std::size_t a = p * 3;
        accessors << (p ? "," : "") << R"({"bufferView":)" << pos << R"(,"componentType":5126,"count":)"
                  << m.positions.size() << R"(,"type":"VEC3","min":[)" << lo[0] << "," << lo[1] << "," << lo[2]
                  << R"(],"max":[)" << hi[0] << "," << hi[1] << "," << hi[2] << "]}"
                  << R"(,{"bufferView":)" << nor << R"(,"componentType":5126,"count":)" << m.normals.size()
                  << R"(,"type":"VEC3"})" << R"(,{"bufferView":)" << idx << R"(,"componentType":5125,"count":)"
                  << m.indices.size() << R"(,"type":"SCALAR"})";
        prims << (p ? "," : "") << R"({"attributes":{"POSITION":)" << a << R"(,"NORMAL":)" << a + 1
              << R"(},"indices":)" << a + 2 << R"(,"material":)" << p << "}";
        materials << (p ? "," : "") << R"({"pbrMetallicRoughness":{"baseColorFactor":[)" << m.colour[0] << ","
                  << m.colour[1] << "," << m.colour[2] << "," << m.colour[3] << R"(]}})";
    }
    std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
                       R"("meshes":[{"primitives":[)" + prims.str() + R"(]}],"materials":[)" + materials.str()
                       + R"(],"buffers":[{"byteLength":)" + std::to_string(bin.size()) + R"(}],"bufferViews":[)"
                       + views.str() + R"(],"accessors":[)" + accessors.str() + "]}";
    // Spaces are the padding glTF asks for in the JSON chunk. This must come before the lengths
    // are written, since they count it.
    while (json.size() % 4)
        json.push_back(' ');

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    put32(out, 0x46546C67); // "glTF"
    put32(out, 2);
    // The file header takes 12 bytes and each chunk header 8: with 400 bytes of JSON and 1000 of
    // data the total is 1428.
    put32(out, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    put32(out, static_cast<std::uint32_t>(json.size()));
    put32(out, 0x4E4F534A); // JSON
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    put32(out, static_cast<std::uint32_t>(bin.size()));
    put32(out, 0x004E4942); // BIN
    out.write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
    // A failed open or write leaves the stream in a failed state, so one test here covers the
    // steps above.
    return static_cast<bool>(out);
}

} // namespace arshots
