// Checks that the sample content is what the app expects: complete records in field order, totals
// that match the markers, media and AR files that exist, and language keys defined in both files.

#include "catalogue.h"
#include "map_outline.h"
#include "files.h"
#include "png_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace vilmora::webplatform {
namespace {

// Reads the sample content folder, whose path the build supplies as a macro, and compares what the
// files claim with what they hold. The helpers turn files into key lists, reference sets or media
// sets and record their own expectations on the way, so a broken file is reported where it is
// read. The tests load games through loadCatalogue and the outline through loadMapOutline, then
// parse each game's marker list directly and walk from markers to questions. Nothing is kept
// between tests except this path, so they can run in any order.
const std::filesystem::path kContent = VILMORA_WEBPLATFORM_CONTENT;

// The ordered JSON type keeps fields in the order of the file, so comparing two of these vectors
// checks the order of the fields as well as their presence.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

nlohmann::ordered_json readJson(const std::filesystem::path& file)
{
    // A missing file is recorded as a failure without stopping, and the caller gets a null value.
    // A later at() on that null throws, which ends the test as failed. Malformed text makes parse
    // throw in the same way.
    auto text = readFile(file);
    EXPECT_TRUE(text) << file;
    return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

// Every slot whose kind is set names a file of the folder; pictures are the size of a phone photo,
// as a teacher's would be, so they stay sharp across the full width of the screen.
void expectMediaExist(const nlohmann::ordered_json& record, const std::filesystem::path& folder)
{
    for (const auto& [key, value] : record.items()) {
        // The string test must come last: other fields of a record may be numbers or booleans, and
        // get<std::string> throws on those. ra_tipo is left out because it classifies AR content
        // and is checked with the questions instead.
        if (!key.ends_with("_tipo") || key == "ra_tipo" || value.get<std::string>().empty())
            continue;
        EXPECT_TRUE(value == "imagem" || value == "audio" || value == "video") << key;
        // "_tipo" has five characters, so "rec_intro_1_tipo" leads to the slot "rec_intro_1". If a
        // kind has no slot beside it, at() throws.
        const auto file = record.at(key.substr(0, key.size() - 5)).get<std::string>();
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << folder / file;
        if (value != "imagem")
            continue;
        const auto bytes = readFile(folder / file);
        const auto picture = testing::decodeImage(bytes ? *bytes : std::string());
        // Measuring the longer side treats both orientations alike: 1200 by 800 and 800 by 1200
        // both give 1200. The limits 1000 and 2000 themselves pass.
        const int longSide = std::max(picture.width, picture.height);
        EXPECT_TRUE(longSide >= 1000 && longSide <= 2000) << folder / file << " " << longSide;
    }
}

std::set<std::string> languageKeys(const std::filesystem::path& file)
{
    std::set<std::string> keys;
    auto text = readFile(file);
    EXPECT_TRUE(text) << file;
    std::size_t start = 0;
    while (text && start < text->size()) {
        const auto end = text->find('\n', start);
        // On a last line without a line break, end is npos and substr clamps the huge length to
        // the rest of the text.
        const auto line = text->substr(start, end - start);
        // The key is what stands before the first separator, so "title»»Castle" gives "title".
        // Lines without a separator are skipped, and a repeated key is held once.
        if (const auto separator = line.find("»»"); separator != std::string::npos)
            keys.insert(line.substr(0, separator));
        // npos + 1 would wrap to zero and restart the loop from the top for ever, so the end of
        // the text is set explicitly.
        start = end == std::string::npos ? text->size() : end + 1;
    }
    return keys;
}

// Answers the references of the folder's books.
std::set<std::string> expectBookFolderComplete(const std::filesystem::path& folder)
{
    const auto english = languageKeys(folder / "English.txt");
    const auto portuguese = languageKeys(folder / "Portuguese.txt");
    // Compares the key sets, not the translations; a key defined in one language alone fails here
    // for the whole folder.
    EXPECT_EQ(english, portuguese) << folder;
    std::set<std::string> references;
    const auto descriptor = readJson(folder / "InitialInfo.json");
    for (const auto& book : descriptor.at("info")) {
        const auto reference = book.at("referencia").get<std::string>();
        // insert reports false for a reference already in the set, so two books sharing a
        // reference fail.
        EXPECT_TRUE(references.insert(reference).second) << reference;
        EXPECT_EQ(reference.find('_'), std::string::npos) << reference;
        EXPECT_EQ(book.at("titlePanel").size(), 8u);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / book.at("urlImageTargetZarvek").get<std::string>()));
        for (const char* key : {"headerDefaultCommonName", "headerDefaultCientificName", "textButtonBack"})
            EXPECT_TRUE(english.contains(book.at(key).get<std::string>())) << reference << " " << key;
        for (const auto& [key, value] : book.items()) {
            if (!key.starts_with("arrayPanel"))
                continue;
            // "arrayPanel" has ten characters, so what follows them selects the partner field:
            // "arrayPanel2" goes with "textGameObjectPanel2". A panel without its partner throws.
            const auto prefix = book.at("textGameObjectPanel" + key.substr(10)).get<std::string>();
            for (std::size_t n = 0; n < value.size(); ++n) {
                // Pages are numbered from zero under the panel's prefix: three pages with the
                // prefix "p" need the keys p0, p1 and p2. An empty page needs its key too.
                EXPECT_TRUE(english.contains(prefix + std::to_string(n))) << prefix << n;
                const auto page = value[n].get<std::string>();
                // The length is tested first because size() - 3 is unsigned and would wrap on a
                // shorter name, making substr throw. The endings compared below are lower case.
                const auto kind = page.size() < 3 ? std::string() : page.substr(page.size() - 3);
                if (page.empty() || kind == "png" || kind == "jpg" || kind == "bmp" || kind == "gif") {
                    EXPECT_TRUE(page.empty() || std::filesystem::is_regular_file(folder / page)) << page;
                    continue;
                }
                // A model page: its folder (the name without ".zip") holds an OBJ file.
                const auto model = folder / (kind == "zip" ? page.substr(0, page.size() - 4) : page);
                bool hasObj = false;
                // directory_iterator throws on a folder that is not there. With this test a
                // missing model folder leaves hasObj false and is reported by page name.
                // Subfolders are not searched.
                if (std::filesystem::is_directory(model))
                    for (const auto& entry : std::filesystem::directory_iterator(model))
                        hasObj = hasObj || entry.path().extension() == ".obj";
                EXPECT_TRUE(hasObj) << page;
            }
        }
    }
    return references;
}

TEST(SampleContent, GamesAreCompleteAndConsistent)
{
    auto catalogue = loadCatalogue(kContent);
    ASSERT_TRUE(catalogue) << catalogue.message();
    // Must stop the test on a mismatch, since front() below needs at least one game.
    ASSERT_EQ(catalogue->games.size(), 4u);
    // The first game's fields and their order become the pattern that the info of the other games
    // must match.
    const auto infoKeys = keysOf(catalogue->games.front().info);
    ASSERT_EQ(infoKeys.size(), 32u);
    std::vector<std::string> questionKeys;

    for (const auto& game : catalogue->games) {
        SCOPED_TRACE(game.folder.filename().string());
        EXPECT_EQ(keysOf(game.info), infoKeys);
        expectMediaExist(game.info, game.folder);

        const auto markers = readJson(game.folder / "marcadoresfromjogo.json");
        EXPECT_EQ(markers.at("total"), markers.at("data").size());
        EXPECT_EQ(game.info.at("total_marcadores"), markers.at("data").size());
        // Stays empty for a game without an arbooks folder, so a question there that asks for
        // downloaded AR content fails.
        std::set<std::string> books;
        if (std::filesystem::exists(game.folder / "arbooks"))
            books = expectBookFolderComplete(game.folder / "arbooks");
        int questions = 0;
        int withAr = 0;
        for (const auto& marker : markers.at("data")) {
            EXPECT_NE(marker.at("lat").get<double>(), 0.0);
            for (const auto& question : marker.at("questoes")) {
                // The first question met sets the pattern for the questions of all the games, so
                // the list is declared outside the game loop.
                if (questionKeys.empty())
                    questionKeys = keysOf(question);
                EXPECT_EQ(keysOf(question), questionKeys);
                expectMediaExist(question, game.folder);
                ++questions;
                const auto arContent = question.at("ra_intro").get<std::string>();
                // Built-in presentations count here as well; they are exempt from the book check
                // below, not from the total.
                withAr += arContent.empty() ? 0 : 1;
                // Downloaded AR content must be in the package; "raedu" names a built-in presentation.
                if (!arContent.empty() && question.at("ra_tipo") != "raedu") {
                    EXPECT_TRUE(books.contains(arContent)) << arContent;
                }
            }
        }
        EXPECT_EQ(markers.at("total_pergs"), questions);
        EXPECT_EQ(game.info.at("total_questoes"), questions);
        EXPECT_EQ(game.info.at("total_questoes_com_ra"), withAr);
    }
    EXPECT_EQ(questionKeys.size(), 47u);
}

double distanceMetres(double lat1, double lng1, double lat2, double lng2)
{
    // Haversine formula on a sphere with a radius of 6371 km. A difference of 0.001 degrees of
    // latitude comes out at about 111 metres, which gives a feel for the limits used by the tests.
    const double rad = std::numbers::pi / 180.0;
    const double h = std::pow(std::sin((lat2 - lat1) * rad / 2), 2)
        + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::pow(std::sin((lng2 - lng1) * rad / 2), 2);
    return 2 * 6371000.0 * std::asin(std::sqrt(h));
}

TEST(SampleContent, PublicGamesOfferEveryKindOfQuestion)
{
    auto catalogue = loadCatalogue(kContent);
    ASSERT_TRUE(catalogue) << catalogue.message();
    // These tallies run across the public games together and are judged after the loop, so one
    // game may lack a kind of question if another has it. The count of far markers is the
    // exception and is judged per game.
    int markers = 0, questions = 0, singleChoice = 0, multipleChoice = 0, withAr = 0, privateGames = 0;
    int nearSecondMarkers = 0;
    std::set<int> optionCounts;
    int mostQuestionsAtAMarker = 0;
    std::set<std::vector<int>> languages;
    for (const auto& game : catalogue->games) {
        // The private game is counted and then left out, so its markers and questions cannot
        // satisfy the minimums for public ones.
        if (game.privado) {
            ++privateGames;
            continue;
        }
        languages.insert(game.info.at("lgs").get<std::vector<int>>());
        const auto list = readJson(game.folder / "marcadoresfromjogo.json");
        const auto& data = list.at("data");
        markers += int(data.size());
        int far = 0;
        for (const auto& marker : data) {
            const auto& asked = marker.at("questoes");
            mostQuestionsAtAMarker = std::max(mostQuestionsAtAMarker, int(asked.size()));
            // data[0] is read inside the loop, where the list is known to have at least one
            // marker; the first marker's own distance is zero.
            const double away = distanceMetres(data[0].at("lat"), data[0].at("lng"), marker.at("lat"), marker.at("lng"));
            far += away > 500 ? 1 : 0;
            // Comparing addresses leaves out the first marker itself, which at distance zero would
            // otherwise always count as near.
            nearSecondMarkers += &marker != &data[0] && away <= 500 ? 1 : 0;
            for (const auto& question : asked) {
                ++questions;
                int right = 0, options = 0;
                for (int n = 1; n <= 4; ++n) {
                    right += question.at("isOpc" + std::to_string(n) + "_correta").get<bool>() ? 1 : 0;
                    const auto pt = question.at("opcao_" + std::to_string(n) + "_pt").get<std::string>();
                    const auto en = question.at("opcao_" + std::to_string(n) + "_en").get<std::string>();
                    // An option counts when it has text in either language, so a game offered in a
                    // single language is counted correctly.
                    options += pt.empty() && en.empty() ? 0 : 1;
                }
                (right < 2 ? singleChoice : multipleChoice) += 1;
                optionCounts.insert(options);
                withAr += question.at("ra_intro").get<std::string>().empty() ? 0 : 1;
            }
        }
        // Free exploration around the first marker shows the near ones only.
        EXPECT_GT(far, 0) << game.folder.filename();
    }
    EXPECT_GT(nearSecondMarkers, 0);
    EXPECT_GE(markers, 12);
    EXPECT_GE(questions, 20);
    EXPECT_GT(singleChoice, 0);
    EXPECT_GT(multipleChoice, 0);
    // The set must match exactly: two, three and four options must each occur somewhere, and no
    // question may have another number.
    EXPECT_EQ(optionCounts, (std::set<int>{2, 3, 4}));
    EXPECT_GE(mostQuestionsAtAMarker, 3);
    EXPECT_GT(withAr, 1);
    EXPECT_EQ(privateGames, 1);
    EXPECT_TRUE(languages.contains({1})) << "a game offered only in English";
    EXPECT_TRUE(languages.contains({0, 1}));

    // Game 1: Portuguese, around Aveiro's canals, a picture on its first question; game 3 bilingual with AR.
    const auto& first = catalogue->games.at(0);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.info.at("lgs"), nlohmann::ordered_json::parse("[0]"));
    // auto copies the array out of the temporary document; binding a reference here would leave it
    // dangling after the statement.
    const auto firstMarkers = readJson(first.folder / "marcadoresfromjogo.json").at("data");
    EXPECT_LT(distanceMetres(firstMarkers[0].at("lat"), firstMarkers[0].at("lng"), 40.64, -8.64), 1000);
    EXPECT_EQ(firstMarkers[0].at("questoes")[0].at("rec_intro_1_tipo"), "imagem");
    const auto& third = catalogue->games.at(2);
    EXPECT_EQ(third.id, 3);
    EXPECT_EQ(third.info.at("lgs"), nlohmann::ordered_json::parse("[0,1]"));
    EXPECT_GT(third.info.at("total_questoes_com_ra").get<int>(), 0);
}

// Every picture, video and sound that a slot names, by kind, across all the games.
std::map<std::string, std::set<std::filesystem::path>> mediaByKind(const Catalogue& catalogue)
{
    // Keyed by the kind written in the record. A file named by several slots is held once, so
    // sizes count distinct files. Private games are included.
    std::map<std::string, std::set<std::filesystem::path>> media;
    const auto collect = [&](const nlohmann::ordered_json& record, const std::filesystem::path& folder) {
        for (const auto& [key, value] : record.items()) {
            if (key.ends_with("_tipo") && key != "ra_tipo" && !value.get<std::string>().empty())
                media[value.get<std::string>()].insert(folder / record.at(key.substr(0, key.size() - 5)).get<std::string>());
        }
    };
    for (const auto& game : catalogue.games) {
        collect(game.info, game.folder);
        const auto markers = readJson(game.folder / "marcadoresfromjogo.json");
        for (const auto& marker : markers.at("data"))
            for (const auto& question : marker.at("questoes"))
                collect(question, game.folder);
    }
    return media;
}

TEST(SampleContent, MediaAreRealPicturesVideoAndSounds)
{
    auto catalogue = loadCatalogue(kContent);
    ASSERT_TRUE(catalogue) << catalogue.message();
    const auto media = mediaByKind(*catalogue);

    std::set<std::string> photoShapes;
    for (const auto& file : media.at("imagem")) {
        const auto image = testing::decodeImage(*readFile(file));
        ASSERT_GT(image.width, 0) << file;
        const int longSide = std::max(image.width, image.height);
        // Smaller pictures need only decode; the limits on size and weight and the tally of shapes
        // start at 1000 pixels.
        if (longSide < 1000)
            continue;
        EXPECT_LE(longSide, 2000) << file;
        EXPECT_LT(std::filesystem::file_size(file), 600u * 1024) << file;
        photoShapes.insert(image.width > image.height ? "landscape" : image.width < image.height ? "portrait" : "square");
    }
    EXPECT_EQ(photoShapes, (std::set<std::string>{"landscape", "portrait", "square"}));

    ASSERT_TRUE(media.contains("video"));
    for (const auto& file : media.at("video")) {
        const auto bytes = readFile(file);
        ASSERT_TRUE(bytes) << file;
        // An MP4 file opens with a four-byte box length, then the type "ftyp" and the brand
        // "isom", hence eight characters from offset 4.
        EXPECT_EQ(bytes->substr(4, 8), "ftypisom") << file; // an MP4 container
        // "avc1" is the sample entry of H.264 video, so a file with another codec fails even in a
        // valid container.
        EXPECT_NE(bytes->find("avc1"), std::string::npos) << file;
        EXPECT_LT(bytes->size(), 1024u * 1024) << file;
    }
    std::set<std::string> audioTypes;
    for (const auto& file : media.at("audio"))
        audioTypes.insert(file.extension().string());
    EXPECT_EQ(audioTypes, (std::set<std::string>{".mp3", ".wav"}));
    EXPECT_GE(media.at("audio").size(), 4u);
}

// Degrees from an NMEA "ddmm.mmmm" or "dddmm.mmmm" field and its hemisphere letter.
double nmeaDegrees(const std::string& field, const std::string& hemisphere)
{
    // The two digits before the dot belong to the minutes, and what stands before them is whole
    // degrees, which handles both widths. "4038.4200" with N gives 40 + 38.42 / 60, about 40.6403;
    // "00839.0000" with W gives -8.65.
    const auto dot = field.find('.');
    const double degrees = std::stod(field.substr(0, dot - 2));
    const double minutes = std::stod(field.substr(dot - 2));
    const double value = degrees + minutes / 60.0;
    return hemisphere == "S" || hemisphere == "W" ? -value : value;
}

TEST(SampleContent, NmeaRouteWalksPastEveryMarkerOfGameOneAtOneFixASecond)
{
    const auto text = readFile(kContent / "routes" / "aveiro-canais.nmea");
    ASSERT_TRUE(text);
    std::vector<std::pair<double, double>> fixes;
    std::string lastTime;
    // Minus one means that no RMC sentence has been read yet, so the first one has no predecessor
    // to follow.
    int seconds = -1;
    std::size_t start = 0;
    while (start < text->size()) {
        const auto end = text->find("\r\n", start);
        // The last sentence needs its line end too. Going on with npos would wrap start round to 1
        // and read the text again.
        ASSERT_NE(end, std::string::npos);
        const auto sentence = text->substr(start, end - start);
        start = end + 2;
        ASSERT_EQ(sentence[0], '$');
        const auto star = sentence.find('*');
        ASSERT_NE(star, std::string::npos) << sentence;
        // The NMEA checksum is the exclusive or of the characters between '$' and '*', both left
        // out, written after the star in hexadecimal.
        unsigned sum = 0;
        for (std::size_t i = 1; i < star; ++i)
            sum ^= static_cast<unsigned char>(sentence[i]);
        EXPECT_EQ(std::stoul(sentence.substr(star + 1), nullptr, 16), sum) << sentence;
        std::vector<std::string> fields;
        // Clamping to the star ends the last field there, and the next start then lies past it and
        // stops the loop. Empty fields are kept so that positions hold: "$A,,B*" gives "A", "" and
        // "B".
        for (std::size_t from = 1, comma; from <= star; from = comma + 1) {
            comma = std::min(sentence.find(',', from), star);
            fields.push_back(sentence.substr(from, comma - from));
        }
        if (fields[0] == "GPRMC") {
            ASSERT_EQ(fields[2], "A");
            // The time field is hhmmss, so "100503" becomes 36000 + 300 + 3 = 36303 seconds of the
            // day.
            const int now = std::stoi(fields[1].substr(0, 2)) * 3600 + std::stoi(fields[1].substr(2, 2)) * 60
                + std::stoi(fields[1].substr(4, 2));
            if (seconds >= 0) {
                EXPECT_EQ(now, seconds + 1) << sentence;
            }
            seconds = now;
            lastTime = fields[1];
            fixes.emplace_back(nmeaDegrees(fields[3], fields[4]), nmeaDegrees(fields[5], fields[6]));
        } else {
            ASSERT_EQ(fields[0], "GPGGA");
            EXPECT_EQ(fields[1], lastTime) << "each second's GGA follows its RMC";
        }
    }
    ASSERT_GT(fixes.size(), 600u);

    const auto markers = readJson(kContent / "aveiro-canais" / "marcadoresfromjogo.json").at("data");
    for (const auto& marker : markers) {
        // Starts above any distance on Earth, so the first fix replaces it. Distance is taken to
        // the fixes themselves, not to the line between two of them.
        double nearest = 1e9;
        for (const auto& [lat, lng] : fixes)
            nearest = std::min(nearest, distanceMetres(lat, lng, marker.at("lat"), marker.at("lng")));
        EXPECT_LT(nearest, 5.0) << marker.at("id");
    }
}

TEST(SampleContent, MapOutlineCoversBothQuarters)
{
    auto outline = loadMapOutline(kContent);
    ASSERT_TRUE(outline) << outline.message();
    // True when some point of some way lies within 300 metres. Only listed points are measured, so
    // a long straight way passing close by with distant points would not count.
    const auto near = [&](double lat, double lng) {
        return std::any_of(outline->ways.begin(), outline->ways.end(), [&](const Way& way) {
            return std::any_of(way.points.begin(), way.points.end(),
                [&](const GeoPoint& p) { return distanceMetres(p.lat, p.lng, lat, lng) < 300; });
        });
    };
    EXPECT_TRUE(near(40.6410, -8.6536)) << "Aveiro's Canal Central";
    EXPECT_TRUE(near(41.1406, -8.6132)) << "Porto's Ribeira";
    EXPECT_TRUE(std::any_of(outline->areas.begin(), outline->areas.end(),
        [](const Area& area) { return area.kind == AreaKind::Water; }));
}

TEST(SampleContent, ArBookPackIsComplete)
{
    // Three distinct references are expected, since the returned set would hold a repeated one
    // once.
    EXPECT_EQ(expectBookFolderComplete(kContent / "os33arbooks").size(), 3u);
}

} // namespace
} // namespace vilmora::webplatform
