// A game's media: one file per upload (multipart), kept only when its content is of a known kind
// within that kind's size; and the files themselves, for the editor's previews.

#include "editor_routes.h"
#include "media.h"

#include <charconv>
#include <cstdio>
#include <regex>
#include <fstream>

namespace vilmora::webplatform::editor {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// How much of the start of a file is kept in memory to recognise its kind.
constexpr std::size_t kHeadBytes = 64;
// Room for the multipart boundaries and part headers around the file: 64 * 1024 = 65536 bytes on
// top of the largest file, so that a file of exactly the allowed size is not refused for its
// wrapping.
constexpr std::size_t kMultipartFraming = 64 * 1024;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The upload as it arrives: written to a hidden file beside the media, removed unless kept.
struct Upload {
    fs::path temp;
    std::ofstream out;
    std::string fieldName, fileName;
    std::vector<std::uint8_t> head;
    std::uint64_t bytes = 0;
    // Counts the parts that carry a file name; plain form fields do not add to it.
    int files = 0;
    // Tells a stop for size from other failed reads, as the reader returns false for both.
    bool tooLarge = false;
    std::optional<MediaKind> kind;

    // Runs on every way out of uploadMedia. After a successful rename the temporary name no longer
    // exists and the removal does nothing; after any refusal it deletes the partial file. The
    // error_code form keeps a failed removal from throwing out of a destructor.
    ~Upload()
    {
        out.close();
        std::error_code ignored;
        fs::remove(temp, ignored);
    }
};

void uploadMedia(EditorContext& context, const httplib::Request& req, httplib::Response& res,
    const httplib::ContentReader& reader)
{
    // Session, CSRF token and owner are checked before any of the body is read or written to disk.
    auto draft = requireOwnGame(context, req, res, Access::Write);
    if (!draft)
        return;
    res.set_header("Connection", "close"); // a body left unread must not be taken for the next request
    if (!req.is_multipart_form_data())
        return answerError(res, 400, "the upload must be multipart/form-data with one file");
    const std::string length = req.get_header_value("Content-Length");
    std::uint64_t declared = 0;
    // A missing or unreadable Content-Length leaves declared at 0 and passes this early test; the
    // count kept while the data arrives still applies the limit.
    std::from_chars(length.data(), length.data() + length.size(), declared);
    if (declared > kLargestUpload + kMultipartFraming)
        return answerError(res, 413, "the file is larger than any media file may be (100 MiB)");

    const fs::path folder = mediaFolder(context.config.dataDir, draft->id);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return answerError(res, 500, "cannot create the media folder");
    Upload upload;
    // The file lies in the media folder itself, so the later rename stays within one file system.
    // The leading "." is refused in media names, so no upload can take this name, and the random
    // part keeps simultaneous uploads apart.
    upload.temp = folder / (".upload-" + randomToken().substr(0, 16));
    upload.out.open(upload.temp, std::ios::binary | std::ios::trunc);
    if (!upload.out)
        return answerError(res, 500, "cannot write the upload");

    // The first callback runs at the start of each part, the second for each piece of its data;
    // false from either ends the reading.
    const bool read = reader(
        [&](const httplib::MultipartFormData& part) {
            if (part.filename.empty())
                return true; // a plain field; the upload has none we need
            upload.fileName = part.filename;
            upload.fieldName = part.name;
            return ++upload.files == 1;
        },
        [&](const char* data, std::size_t length) {
            if (upload.files != 1 || upload.fieldName.empty())
                return true;
            upload.bytes += length;
            // The head fills across calls, since the first piece may be shorter than 64 bytes.
            for (std::size_t i = 0; i < length && upload.head.size() < kHeadBytes; ++i)
                upload.head.push_back(static_cast<std::uint8_t>(data[i]));
            if (!upload.kind && upload.head.size() >= std::min<std::uint64_t>(kHeadBytes, upload.bytes))
                upload.kind = kindOf(upload.head);
            // Until the kind is known the largest limit applies; once it is, a picture is stopped
            // at the picture limit instead of being received up to the video one. The test comes
            // before the write, so the piece that exceeds the limit never reaches the disk.
            const std::uint64_t limit = upload.kind ? sizeLimit(*upload.kind) : kLargestUpload;
            if (upload.bytes > limit) {
                upload.tooLarge = true;
                return false;
            }
            upload.out.write(data, static_cast<std::streamsize>(length));
            return static_cast<bool>(upload.out);
        });
    // Closing flushes the data, which readAll below reads back through the path.
    upload.out.close();
    // Must come before the test of read, which is false here too and would hide the reason behind
    // a 400.
    if (upload.tooLarge) {
        // Indexed by the value of MediaKind, so the order must stay that of its enumerators.
        static const char* const kLimits[] = {"a picture may have 20 MiB", "a sound 50 MiB", "a video 100 MiB"};
        const auto limit = upload.kind ? kLimits[static_cast<int>(*upload.kind)] : "a video 100 MiB";
        return answerError(res, 413, std::string("the file is too large: ") + limit);
    }
    if (!read)
        return answerError(res, 400, "the upload could not be read");
    if (upload.files != 1)
        return answerError(res, 400, "the upload must hold exactly one file");
    // Checked before the name becomes part of a path in the rename below.
    if (!validMediaName(upload.fileName))
        return answerError(res, 400, "a media name is 1 to 100 letters, digits, \".\", \"_\" or \"-\" and does not start with \".\"");
    // The kind is determined again from the complete head, as the one found during reading may
    // rest on a short first piece.
    upload.kind = kindOf(upload.head);
    if (!upload.kind)
        return answerError(res, 415, "the file is no PNG or JPEG picture, WAV, MP3 or Ogg sound, MP4 or WebM video");

    const auto bytes = readAll(upload.temp);
    if (auto checked = checkContent(*upload.kind, bytes); !checked)
        return answerError(res, 415, checked.message());
    json answer = {{"name", upload.fileName}, {"kind", kindName(*upload.kind)}, {"bytes", bytes.size()}};
    if (req.has_param("marker") && *upload.kind == MediaKind::Picture) {
        auto rating = rateMarkerPicture(bytes);
        if (!rating)
            return answerError(res, 415, "the picture cannot serve as a marker: " + rating.message());
        answer["rating"] = rating->score;
        answer["reason"] = rating->reason;
        // A low score only sets the warning; the picture is kept all the same.
        answer["warning"] = rating->score < kMarkerWarningBelow;
    }
    // The file gets its final name only after all checks, and the record follows it, so a failed
    // rename leaves no record of a file that is not there.
    fs::rename(upload.temp, folder / upload.fileName, error);
    if (error)
        return answerError(res, 500, "cannot keep the file: " + error.message());
    if (auto recorded = context.games.addMedia(
            draft->id, {upload.fileName, std::string(kindName(*upload.kind)), static_cast<std::int64_t>(bytes.size())});
        !recorded)
        return answerError(res, 500, recorded.message());
    answerJson(res, 200, answer);
}

void getMedia(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto draft = requireOwnGame(context, req, res, Access::Read);
    if (!draft)
        return;
    const std::string name = req.matches[2].str();
    const fs::path file = mediaFolder(context.config.dataDir, draft->id) / name;
    std::error_code error;
    // The name is tested first, so the file system is not asked about a name that fails the rule.
    if (!validMediaName(name) || !fs::is_regular_file(file, error))
        return answerError(res, 404, "no such file");
    const auto bytes = readAll(file);
    const auto kind = kindOf({bytes.begin(), bytes.begin() + static_cast<long>(std::min(bytes.size(), kHeadBytes))});
    std::string type = "application/octet-stream";
    // Only pictures get their own type; sounds and videos go out as application/octet-stream. A
    // PNG begins with the byte 0x89, and the other accepted picture format is JPEG.
    if (kind == MediaKind::Picture)
        type = bytes.size() > 1 && bytes[0] == 0x89 ? "image/png" : "image/jpeg";
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Content-Disposition", "inline; filename=\"" + name + "\"");
    res.set_content(std::string(bytes.begin(), bytes.end()), type);
}

} // namespace

std::size_t largestBody(std::size_t otherwise)
{
    return std::max<std::size_t>(otherwise, kLargestUpload + kMultipartFraming);
}

// Gives media uploads the larger limit while every other request keeps the ordinary one.
// regex_match compares the whole path, so a GET or a path with anything after "/media" does not
// qualify.
std::size_t bodyLimit(const httplib::Request& req, std::size_t otherwise)
{
    static const std::regex upload(R"(/editor/api/games/[^/]+/media)");
    return req.method == "POST" && std::regex_match(req.path, upload) ? largestBody(otherwise) : otherwise;
}

void installMediaRoutes(httplib::Server& server, EditorContext& context)
{
    EditorContext* ctx = &context;
    // The handler with a ContentReader gets the request before its body is read, which lets
    // uploadMedia refuse early and write the data to disk piece by piece.
    server.Post(R"(/editor/api/games/([^/]+)/media)",
        [ctx](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
            uploadMedia(*ctx, req, res, reader);
        });
    server.Get(R"(/editor/api/games/([^/]+)/media/([^/]+))",
        [ctx](const httplib::Request& req, httplib::Response& res) { getMedia(*ctx, req, res); });
}

} // namespace vilmora::webplatform::editor
