// The AR content's rules that vary by input: visibility per filter, pose smoothing thresholds,
// transform strings, language file lines, mask colours and target references.

#include "ar/lang_resolver.h"
#include "ar/ar_marcador_aumentado.h"
#include "ar/camera_lens.h"
#include "ar/content_files.h"
#include "ar/initial_info.h"
#include "ar/language_file.h"
#include "ar/object_lookup.h"
#include "ar/pose_smoother.h"
#include "ar/tracking_status.h"
#include "ar/transform_string.h"

#include "engine/camera.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using platform::TargetStatus;
using vilmora::TrackingStatusFilter;

// The table holds each of the three filters against the four statuses. Each wider filter shows one
// status more than the one before it, and NoPose stays hidden under all three.
TEST(ArRules, ShouldBeRenderedPerFilter)
{
    static const struct {
        TrackingStatusFilter filter;
        TargetStatus status;
        bool shown;
    } cases[] = {
        {TrackingStatusFilter::Tracked, TargetStatus::Tracked, true},
        {TrackingStatusFilter::Tracked, TargetStatus::ExtendedTracked, false},
        {TrackingStatusFilter::Tracked, TargetStatus::Limited, false},
        {TrackingStatusFilter::Tracked, TargetStatus::NoPose, false},
        {TrackingStatusFilter::Tracked_ExtendedTracked, TargetStatus::Tracked, true},
        {TrackingStatusFilter::Tracked_ExtendedTracked, TargetStatus::ExtendedTracked, true},
        {TrackingStatusFilter::Tracked_ExtendedTracked, TargetStatus::Limited, false},
        {TrackingStatusFilter::Tracked_ExtendedTracked, TargetStatus::NoPose, false},
        {TrackingStatusFilter::Tracked_ExtendedTracked_Limited, TargetStatus::Tracked, true},
        {TrackingStatusFilter::Tracked_ExtendedTracked_Limited, TargetStatus::ExtendedTracked, true},
        {TrackingStatusFilter::Tracked_ExtendedTracked_Limited, TargetStatus::Limited, true},
        {TrackingStatusFilter::Tracked_ExtendedTracked_Limited, TargetStatus::NoPose, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::ShouldBeRendered(c.filter, c.status), c.shown)
            << static_cast<int>(c.filter) << " " << static_cast<int>(c.status);
}

// The cases pin where smoothing starts: 3 cm with 1 degree passes straight through, while 4 cm
// alone or 3 degrees alone starts a transition. Extended tracking in the previous step is enough
// when the new status is Tracked, but a new status of Limited gets no smoothing.
TEST(ArRules, PoseSmoothingStartsOnlyForAJumpWhileExtended)
{
    const glm::quat none(1, 0, 0, 0);
    const glm::quat oneDegree = glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 1, 0));
    static const struct {
        const char* what;
        // Offset in metres from the start pose; degrees is the turn about the y axis that goes
        // with it.
        glm::vec3 jump;
        float degrees;
        TargetStatus previous, now;
        bool smoothed;
    } cases[] = {
        {"4 cm while extended", {0.04f, 0, 0}, 0, TargetStatus::ExtendedTracked, TargetStatus::ExtendedTracked, true},
        {"3 cm and 1 degree", {0.03f, 0, 0}, 1, TargetStatus::ExtendedTracked, TargetStatus::ExtendedTracked, false},
        {"3 degrees", {0, 0, 0}, 3, TargetStatus::ExtendedTracked, TargetStatus::ExtendedTracked, true},
        {"back to tracked", {0.04f, 0, 0}, 0, TargetStatus::ExtendedTracked, TargetStatus::Tracked, true},
        {"tracked all along", {0.04f, 0, 0}, 0, TargetStatus::Tracked, TargetStatus::Tracked, false},
        {"limited", {0.04f, 0, 0}, 0, TargetStatus::ExtendedTracked, TargetStatus::Limited, false},
    };
    (void)oneDegree;
    for (const auto& c : cases) {
        // A new smoother for each case, because it remembers the last pose, the last status and a
        // running transition, which would otherwise leak into the next case.
        vilmora::PoseSmoother smoother{vilmora::AnimationCurve{}};
        const vilmora::WorldPose start{{0, 0, -1}, none};
        // The first step has no earlier pose to compare with, so it returns nothing. It is still
        // needed: it sets the pose and status that the next step measures the jump against.
        EXPECT_FALSE(smoother.step(start, c.previous, 1.0f / 60));
        const vilmora::WorldPose moved{start.position + c.jump,
                                       glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 1, 0))};
        // An empty result means that no smoothing applies to this step. For the 4 cm cases the
        // smoothed x is 0.04 / 3, about 0.0133.
        const auto result = smoother.step(moved, c.now, 0.1f);
        EXPECT_EQ(result.has_value(), c.smoothed) << c.what;
        if (!result)
            continue;
        // One third of the default 0.3 s transition, linear: a third of the way.
        EXPECT_NEAR(result->position.x, start.position.x + c.jump.x / 3, 1e-4) << c.what;
        EXPECT_TRUE(smoother.transitionRunning()) << c.what;
        // The pose no longer jumps here, yet a result still comes back, since a transition that
        // has begun runs on until its time is used up.
        EXPECT_TRUE(smoother.step(moved, c.now, 0.1f)) << c.what;
        // Third step of 0.1 s, so the 0.3 s are reached. This last step still returns a pose, now
        // equal to the target, and only after it does the transition count as over.
        const auto end = smoother.step(moved, c.now, 0.1f);
        ASSERT_TRUE(end) << c.what;
        EXPECT_NEAR(end->position.x, moved.position.x, 1e-5) << c.what;
        EXPECT_FALSE(smoother.transitionRunning()) << c.what << ": the transition ends at its curve's end";
    }
}

// Angles are in degrees. Taking 2 * acos of the plain dot product would give 360 for a rotation
// and its negation, so the sign of the dot product must not matter.
TEST(ArRules, AngleBetweenRotations)
{
    const glm::quat a(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(vilmora::PoseSmoother::angleBetween(a, a), 0.0f);
    EXPECT_NEAR(vilmora::PoseSmoother::angleBetween(a, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))), 90.0f,
                1e-3);
    // A quaternion and its negation are the same rotation.
    EXPECT_FLOAT_EQ(vilmora::PoseSmoother::angleBetween(a, -a), 0.0f);
}

TEST(ArRules, TransformStrings)
{
    // Labels are accepted only in X, Y, Z order, and spaces around the numbers are ignored. Fewer
    // than three numbers or a nan fails, while numbers after the third are dropped. A decimal
    // comma is therefore not noticed: "0,5,1,2" reads as 0, 5, 1.
    static const struct {
        const char* text;
        bool ok;
        glm::vec3 value;
    } cases[] = {
        {"(X=0.5,Y=-1,Z=2)", true, {0.5f, -1, 2}},
        {"0.5,-1,2", true, {0.5f, -1, 2}},
        {" 0.5 , -1 , 2 ", true, {0.5f, -1, 2}},
        {"2,2,2", true, {2, 2, 2}},
        {"0,90,0", true, {0, 90, 0}},
        {"1,2,3,4", true, {1, 2, 3}},
        {"(Y=1,X=2,Z=3)", false, {}},
        {"0.5,-1", false, {}},
        {"0,5,1,2", true, {0, 5, 1}},
        {"a,b,c", false, {}},
        {"1e3,0,0", true, {1000, 0, 0}},
        {"0,nan,0", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = vilmora::parseTransformString(c.text);
        // A fatal check, because the value is dereferenced below and exists only when parsing
        // succeeded.
        ASSERT_EQ(parsed.ok(), c.ok) << c.text;
        if (c.ok) {
            // Exact comparison works because every expected number, such as 0.5 or 1000, has an
            // exact float representation.
            EXPECT_EQ(*parsed, c.value) << c.text;
        }
    }
}

TEST(ArRules, LanguageFileLines)
{
    // Key and value are parted by two U+00BB characters, each C2 BB in UTF-8. Some literals are
    // split in two because a hex escape swallows following hex digits: "\xBB" joined to "Folhas"
    // or "dois" would take in the F or the d.
    static const struct {
        const char* text;
        std::vector<std::pair<std::string, std::string>> entries;
        // Lines that gave no entry. The empty piece after a final newline counts as one, and so
        // does a line without the separator, such as "# comment".
        std::size_t skipped;
    } cases[] = {
        {"planta_titulo\xC2\xBB\xC2\xBBPlanta", {{"planta_titulo", "Planta"}}, 0},
        {"f\xC2\xBB\xC2\xBB" "Folhas simples. Flores brancas.", {{"f", "Folhas simples.\nFlores brancas."}}, 0},
        {"a\xC2\xBB\xC2\xBB" "um\xC2\xBB\xC2\xBB" "dois", {{"a", "um"}}, 0},
        {"a\xC2\xBB\xC2\xBBum\n", {{"a", "um"}}, 1},
        {"\xEF\xBB\xBFk\xC2\xBB\xC2\xBBv", {{"k", "v"}}, 0},
        {"k\xC2\xBB\xC2\xBBv\r\n", {{"k", "v\r"}}, 1},
        {"k\xC2\xBB\xC2\xBBum\nk\xC2\xBB\xC2\xBB" "dois", {{"k", "dois"}}, 0},
        {"# comment\nk\xC2\xBB\xC2\xBBv", {{"k", "v"}}, 1},
    };
    // A ". " inside a value becomes a full stop and a line break, a third field is dropped, a
    // leading byte order mark is not part of the first key, and a repeated key keeps its last
    // value. A carriage return before the newline stays in the value.
    for (const auto& c : cases) {
        const auto table = vilmora::parseLanguageFile(c.text);
        // Equal sizes together with the lookups below show that the table has no entries beyond
        // the expected ones.
        EXPECT_EQ(table.Lang.size(), c.entries.size()) << c.text;
        for (const auto& [key, value] : c.entries) {
            auto found = table.Lang.find(key);
            ASSERT_NE(found, table.Lang.end()) << c.text;
            EXPECT_EQ(found->second, value) << c.text;
        }
        EXPECT_EQ(table.skipped.size(), c.skipped) << c.text;
    }
}

// Only the part before "_" or "-" decides, and it must match whole: "ptx_YY" begins with "pt" but
// is unsupported, as are "C" and an empty locale.
TEST(ArRules, TheDevicesLocaleGivesTheContentLanguage)
{
    static const struct {
        const char* locale;
        vilmora::ContentLanguage language;
    } cases[] = {{"pt_PT", vilmora::ContentLanguage::Portuguese}, {"pt_BR", vilmora::ContentLanguage::Portuguese},
                 {"pt", vilmora::ContentLanguage::Portuguese},    {"en_GB", vilmora::ContentLanguage::English},
                 {"en-US", vilmora::ContentLanguage::English},    {"es_ES", vilmora::ContentLanguage::Unsupported},
                 {"C", vilmora::ContentLanguage::Unsupported},    {"", vilmora::ContentLanguage::Unsupported},
                 {"ptx_YY", vilmora::ContentLanguage::Unsupported}};
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(ArRules, LanguageValuesAreUnescapedWhenShown)
{
    static const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"um\\ndois", "um\ndois"},
        {"a\\\\b", "a\\b"},
        {"tab\\there", "tab\there"},
        {"\\u00e9", "\xC3\xA9"},
        {"\\u00zz", "u00zz"},
        {"\\u20AC", "\xE2\x82\xAC"},
        {"\\uD83D\\uDE00!", "\xF0\x9F\x98\x80!"}, // a pair of halves is one character
        {"\\uD83Dx", "\xEF\xBF\xBDx"},              // a lone half is not written as it stands
        {"\\uDE00\\uD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\\.", "."},
        {"fim\\", "fim\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::unescapeLangValue(c.value), c.shown) << c.value;
}

TEST(ArRules, MaskColours)
{
    // The "#" is optional and surrounding spaces are ignored. With eight digits the first two are
    // left out of the colour, so "#AB4CAF50" gives the same 76, 175, 80 as "#4CAF50".
    static const struct {
        const char* text;
        bool ok;
        int r, g, b;
    } cases[] = {
        {"#4CAF50", true, 76, 175, 80}, {"#FF0000", true, 255, 0, 0}, {" #00ff00 ", true, 0, 255, 0},
        {"#AB4CAF50", true, 76, 175, 80}, {"4CAF50", true, 76, 175, 80}, {"#xyz", false, 0, 0, 0},
        {"#", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto colour = vilmora::maskColour(c.text);
        ASSERT_EQ(colour.has_value(), c.ok) << c.text;
        if (!colour)
            continue;
        EXPECT_FLOAT_EQ(colour->r, c.r / 255.0f) << c.text;
        EXPECT_FLOAT_EQ(colour->g, c.g / 255.0f) << c.text;
        EXPECT_FLOAT_EQ(colour->b, c.b / 255.0f) << c.text;
        // Alpha is 1 even for the eight-digit text, whose leading AB does not reach the result.
        EXPECT_FLOAT_EQ(colour->a, 1.0f) << c.text;
    }
}

TEST(ArRules, ContentFileNamesStayInTheirFolder)
{
    // Two dots are refused as a path component, not as text: "a..b.png" is an ordinary name. A
    // name that climbs out only after entering a subfolder is refused too, and so is an absolute
    // path.
    static const struct {
        const char* name;
        bool inside;
    } cases[] = {
        {"imagens/a.png", true}, {"a.png", true}, {"modelos/azeitona.zip", true}, {"a..b.png", true},
        {"../a.png", false}, {"imagens/../../a.png", false}, {"/etc/passwd", false}, {"..", false},
    };
    for (const auto& c : cases) {
        const auto path = vilmora::inFolder("/data/os33arbooks/", c.name);
        EXPECT_EQ(path.has_value(), c.inside) << c.name;
        if (path) {
            // The accepted path is the folder and the name joined unchanged, so the folder must be
            // passed with its trailing slash.
            EXPECT_EQ(*path, std::string("/data/os33arbooks/") + c.name);
        }
    }
}

TEST(ArRules, ReferenceIsThePartAfterTheLastUnderscore)
{
    EXPECT_EQ(vilmora::referenceOf("ImageTarget_sobreiro"), "sobreiro");
    // A reference that itself contains an underscore loses its first part, so two targets ending
    // in "_manso" would share one reference. A name without an underscore comes back whole.
    EXPECT_EQ(vilmora::referenceOf("ImageTarget_pinheiro_manso"), "manso");
    EXPECT_EQ(vilmora::referenceOf("semtraco"), "semtraco");
    EXPECT_EQ(vilmora::referenceOf("Panel_Home_3"), "3");
}

} // namespace

// The expected angle is 2 * atan(visible rows / 2 / fy). For 640 x 480 that is 2 * atan(240 /
// 554.26), about 46.83. For 900 x 1920 only 900 * 1920 / 1080 = 1600 rows stay visible, giving 2 *
// atan(800 / 935.3), about 81.07.
TEST(ArRules, TheArCameraSeesWhatTheCameraPictureShowsInThePortraitView)
{
    const glm::vec2 view(1080, 1920);
    static const struct {
        const char* picture;
        int width, height;
        float fy;
        float fieldOfView; // vertical, degrees
    } cases[] = {
        // Landscape: the picture's whole height fills the view, its sides are cropped.
        {"640 x 480", 640, 480, 554.26f, 46.83f},
        // Portrait, narrower than the view: its whole height again.
        {"480 x 640", 480, 640, 415.69f, 75.18f},
        // Taller than the view: its width fills it and rows are cropped.
        {"900 x 1920", 900, 1920, 935.3f, 81.07f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::Camera camera;
        platform::CameraFrame frame;
        frame.width = c.width;
        frame.height = c.height;
        // Order is focal lengths x and y, then the principal point, here the centre of the
        // picture.
        frame.intrinsics = std::array<float, 4>{c.fy, c.fy, c.width / 2.0f, c.height / 2.0f};
        vilmora::matchCameraToPicture(camera, frame, view);
        EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 0.05f);
    }
    engine::Camera still;
    platform::CameraFrame unknown;
    unknown.width = 640;
    unknown.height = 480;
    vilmora::matchCameraToPicture(still, unknown, view);
    EXPECT_EQ(still.fieldOfView, engine::Camera().fieldOfView) << "without intrinsics the lens stays";
}

// A descriptor far larger than any real one is refused before it is parsed, for every content kind.
TEST(ArRules, OversizedDescriptorsAreRefusedWhole)
{
    // The title text alone is 2 << 20 = 2,097,152 characters. The JSON around it is well formed,
    // so a failure cannot come from its syntax.
    const std::string huge = "{\"info\": [{\"referencia\": \"" + std::string(2 << 20, 'a') + "\"}]}";
    const auto book = vilmora::arbook::InitialInfoList::CreateFromJSON(huge);
    const auto marker = vilmora::maum::InitialInfoList::CreateFromJSON(huge);
    const auto object = vilmora::obj3d::InitialInfoList::CreateFromJSON(huge);
    ASSERT_FALSE(book || marker || object);
    // Each message must name the file, so that a refused descriptor can be traced from the error
    // alone.
    for (const std::string& message : {book.message(), marker.message(), object.message()})
        EXPECT_NE(message.find("InitialInfo.json"), std::string::npos) << message;
    // The same shape with a short reference is accepted, which shows that size was the reason for
    // the refusals above.
    EXPECT_TRUE(vilmora::arbook::InitialInfoList::CreateFromJSON("{\"info\": [{\"referencia\": \"sobreiro\"}]}"));
}
