#pragma once
// The request handlers of the API, the file storage and the web site.

#include "db/catalogue_store.h"
#include "db/received_store.h"
#include "publisher.h"
#include "tiles.h"

#include <chrono>
#include <functional>

#include <httplib.h>

namespace vilmora::webplatform {

using Clock = std::function<std::chrono::system_clock::time_point()>;

struct RouteContext {
    const PublishedContent& content;
    db::CatalogueStore& catalogue;
    db::ReceivedStore& received;
    Clock now;
    TileCache& tiles;
    // The games published from the editor, latest version each, whose packages lie in `storageDir`
    // as publishContent lays them out; none when empty.
    std::function<platform::Result<std::vector<Game>>()> editorGames = {};
    std::filesystem::path storageDir = {};
};

// Answers, under /api/: GET getjogoslg_2/<lg>, getjogoprivado/<code>, getinfoofjogo/<id>, POST
// saveEstatistica and saveSensorValores (400 and nothing kept for a malformed form); under /storage/:
// the packages; /tiles/<z>/<x>/<y>.png, map tiles (404 unless z, x and y are in range); /jogos/<id>,
// which sends to the game's results page in the editor; and /privacidade.php. The content folder's
// games and those published from the editor are offered alike.
// A language code or game id that is not a plain decimal number answers 400; everything unknown 404.
// `context` must outlive the server.
void installRoutes(httplib::Server& server, const RouteContext& context);

// "YYYY-MM-DDTHH:MM:SSZ"
std::string utcText(std::chrono::system_clock::time_point time);

} // namespace vilmora::webplatform
