#pragma once
// Where tiles come from: the network (with a disk cache) or an MBTiles file. The map asks for the
// tiles it shows, every frame; a source answers from what it has and fetches the rest in its own
// time. Sources work on the main thread.

#include "platform/image.h"
#include "platform/tilemap/tile_address.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::tilemap {

using TilePicture = std::shared_ptr<const DecodedImage>;

class TileSource {
public:
    virtual ~TileSource() = default;
    // The tile's picture when it is at hand, else null (asked for, still coming, or missing).
    virtual TilePicture tile(TileKey key) = 0;
    // The tiles the view needs now, most wanted first; requests for any others may be dropped.
    virtual void want(const std::vector<TileKey>& keys) = 0;
    // A reason the source shows nothing at all (a bad file), or empty.
    virtual const std::string& problem() const = 0;
};

} // namespace platform::tilemap
