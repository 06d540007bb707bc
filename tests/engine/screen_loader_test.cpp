#include "engine/behaviour_registry.h"
#include "engine/button.h"
#include "engine/layout_group.h"
#include "engine/resources.h"
#include "engine/screen_loader.h"
#include "engine/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Reads a whole fixture file from disk. A file that cannot be opened gives an empty string rather
// than an error, so a wrong path shows up later, when the loader meets the empty content.
std::string fixture(const std::string& relative)
{
    std::ifstream in(std::string(ENGINE_TEST_FIXTURES) + "/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A global because the registry creates the behaviours, leaving a test no constructor argument
// through which to pass its journal. The awake and start methods dereference it unchecked, so it
// must point at a live vector whenever they can run.
std::vector<std::string>* g_journal = nullptr;

// Stands for the screen's main behaviour: it has one member for each kind of binding (node,
// component, text, flag, number) and records what the loader and the button send it.
struct Manager : Behaviour {
    Node* menugeral_panel = nullptr;
    Text* titulo = nullptr;
    LayoutGroup* lista = nullptr;
    std::string url_api;
    bool prod_prevalece = true;
    int unlockCount = 0;
    std::string greeting;
    std::vector<std::string> panels;
    // Set in awake when the node, the text and the list pointers were all non-null at that moment.
    // Checking them after the load could not tell binding before awake from binding after it.
    bool sawRowTemplateAtAwake = false;

    Manager()
    {
        // Registered in the constructor, so the message can be received as soon as the object
        // exists. Each key is appended, so a click delivered twice would show as two entries.
        handle("changePanel", [this](const std::string& key) { panels.push_back(key); });
    }
    void awake() override
    {
        g_journal->push_back("Manager.awake");
        // Everything is bound before the first awake.
        sawRowTemplateAtAwake = menugeral_panel && titulo && lista;
    }
    void start() override { g_journal->push_back("Manager.start"); }
};

// Serves both as the template's behaviour and, in the error cases, as a type with two required
// component fields.
struct Row : Behaviour {
    Text* label = nullptr;
    Button* button = nullptr;
    void awake() override { g_journal->push_back("Row.awake"); }
};

// A row that reaches objects outside its own file by name.
struct LinkedRow : Behaviour {
    Manager* manager = nullptr;
    Node* panel = nullptr;
};

struct Cfg : Behaviour {
    std::string url_api;
    // Keeps this 0 when its optional binding finds no value, which the tests use to recognise an
    // unset count.
    int count = 0;
};

// Member order matters here: the resources are built from the storage and decoder, and the loader
// from the engine, resources and registry, so each must be declared after what it uses.
struct LoaderFixture : ::testing::Test {
    enginetest::EngineFixture f;
    enginetest::MemoryStorage storage;
    enginetest::PicDecoder decoder;
    Resources resources{storage, decoder};
    BehaviourRegistry registry;
    ScreenLoader loader{f.engine, resources, registry};
    std::vector<std::string> journal;

    // Runs before every test with fresh members, so neither files, cached assets nor journal
    // entries carry over from one test to the next.
    void SetUp() override
    {
        g_journal = &journal;
        storage.files["/assets/screens/main.json"] = fixture("screens/main.json");
        storage.files["/assets/templates/Prefabs/Row.json"] = fixture("templates/Prefabs/Row.json");
        // The string is the key looked up under "fields" in the JSON, and the reference is the
        // member that receives the result; the two must be kept in step with the fixture files.
        registry.add<Manager>("Manager", [](Manager& m, Binder& b) {
            b.node("menugeral_panel", m.menugeral_panel);
            b.component("titulo", m.titulo);
            b.component("lista", m.lista);
            b.config("url_api", m.url_api);
            b.config("prod_prevalece", m.prod_prevalece);
            b.config("unlockCount", m.unlockCount);
            b.config("greeting", m.greeting);
        });
        registry.add<Cfg>("Cfg", [](Cfg& c, Binder& b) {
            b.config("url_api", c.url_api);
            // Optional forgives only an absent value. One that is present but of the wrong kind,
            // such as "many" for this number, still fails the load.
            b.config("count", c.count, Binding::Optional);
        });
        registry.add<LinkedRow>("LinkedRow", [](LinkedRow& r, Binder& b) {
            b.component("manager", r.manager);
            b.node("panel", r.panel);
        });
        registry.add<Row>("Row", [](Row& r, Binder& b) {
            b.component("label", r.label);
            b.component("button", r.button);
        });
    }
    // The journal is a member of the fixture and dies with it, so the global is cleared first and
    // cannot outlive it.
    void TearDown() override { g_journal = nullptr; }
    // Also supplies the number that the error test puts into its expected file names.
    int m_loads = 0;

    platform::Result<std::vector<Node*>> loadWith(const std::string& screen)
    {
        // A new name each time: the resources cache what they parsed.
        const std::string name = "screens/test" + std::to_string(++m_loads) + ".json";
        storage.files["/assets/" + name] = screen;
        return loader.loadScreen(name);
    }
};

} // namespace

TEST_F(LoaderFixture, TheScreenIsBuiltBoundAwokenAndStartedInThatOrder)
{
    // Given before the load, because bindings take their configuration values while the screen is
    // being built. Both values are strings, even the one bound to a bool.
    loader.setOverrides({{"url_api", "https://prod.example.org/api/"}, {"prod_prevalece", "true"}});
    auto loaded = loader.loadScreen();
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    ASSERT_EQ(loaded->size(), 1u);

    auto* manager = f.scene().findActive("Manager")->component<Manager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->sawRowTemplateAtAwake);
    EXPECT_EQ(manager->menugeral_panel, f.scene().find("Canvas/menugeral_panel"));
    EXPECT_EQ(manager->titulo->text, "Vilmora<br>Jogos");
    EXPECT_EQ(manager->url_api, "https://prod.example.org/api/"); // overridden
    EXPECT_TRUE(manager->prod_prevalece);                          // override converted to bool
    EXPECT_EQ(manager->unlockCount, 3);
    EXPECT_EQ(manager->greeting, "Olá");
    // Loading alone runs awake; start waits for the first tick, which the next frame supplies.
    EXPECT_EQ(journal, (std::vector<std::string>{"Manager.awake"}));
    f.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Manager.awake", "Manager.start"}));

    // The button's configured action reaches the Manager by message.
    f.engine.hitTest(0, 0); // lays out
    // Taken after the layout pass above, since the centre depends on the computed rectangles.
    const glm::vec2 centre = f.scene().find("Canvas/menugeral_panel/bt_novo")->centre();
    f.engine.input().pointerDown(1, centre.x, centre.y);
    f.engine.input().pointerUp(1, centre.x, centre.y);
    f.frame();
    EXPECT_EQ(manager->panels, (std::vector<std::string>{"novojg"}));
}

TEST_F(LoaderFixture, LoadErrorsNameTheFileAndThePath)
{
    // Each message is compared in full. The first '#' in it stands for the load number, which is
    // filled in by the loop below.
    static const struct {
        const char* what;
        const char* screen;
        const char* message;
    } cases[] = {
        {"path that finds nothing",
         R"({"nodes":[{"name":"Canvas","children":[{"name":"Manager","components":[{"behaviour":"Row",
             "fields":{"label":"Canvas/menugeral_panel","button":"Canvas"}}]}]}]})",
         "screens/test#.json: Canvas/Manager: field 'label': no node at 'Canvas/menugeral_panel'"},
        {"missing binding",
         R"({"nodes":[{"name":"Canvas","children":[{"name":"Manager","components":[{"behaviour":"Row",
             "fields":{"button":"Canvas"}}]}]}]})",
         "screens/test#.json: Canvas/Manager: field 'label': missing"},
        {"unknown behaviour type",
         R"({"nodes":[{"name":"Canvas","children":[{"name":"Manager","components":[{"behaviour":"Gerente"}]}]}]})",
         "screens/test#.json: Canvas/Manager: unknown behaviour type 'Gerente'"},
        {"component of the wrong type",
         R"({"nodes":[{"name":"Canvas","components":[{"type":"Button"}],"children":[{"name":"M",
             "components":[{"behaviour":"Row","fields":{"label":"Canvas","button":"Canvas"}}]}]}]})",
         "screens/test#.json: Canvas/M: field 'label': no Text on 'Canvas'"},
        {"field nobody binds",
         R"({"nodes":[{"name":"C","components":[{"type":"Text"},{"type":"Button"}],"children":[{"name":"M",
             "components":[{"behaviour":"Row","fields":{"label":"C","button":"C","lable":"C"}}]}]}]})",
         "screens/test#.json: C/M: field 'lable' is not a field of this behaviour"},
        {"unknown component type",
         R"({"nodes":[{"name":"C","children":[{"name":"x","components":[{"type":"Sprite"}]}]}]})",
         "screens/test#.json: C/x: unknown component type 'Sprite'"},
        {"scroll content that is not there",
         R"({"nodes":[{"name":"C","children":[{"name":"view","components":[{"type":"ScrollRect","content":"C/view/content"}]}]}]})",
         "screens/test#.json: C/view: ScrollRect: content: no node at 'C/view/content'"},
        {"choice that is not one of its values",
         R"({"nodes":[{"name":"C","components":[{"type":"Collider","shape":"cone"}]}]})",
         "screens/test#.json: C: Collider: shape must be \"box\" or \"sphere\""},
        {"colour that is not a colour",
         R"({"nodes":[{"name":"C","components":[{"type":"MeshRenderer","material":{"color":"red"}}]}]})",
         "screens/test#.json: C: MeshRenderer: material: 'color' must be a colour ([r, g, b, a] in 0..1 or \"#rrggbbaa\")"},
        {"clicks that are not a list",
         R"({"nodes":[{"name":"C","components":[{"type":"Button","onClick":{"send":"x","to":"C"}}]}]})",
         "screens/test#.json: C: Button: 'onClick' must be a list"},
        {"canvas camera on a node without a camera",
         R"({"nodes":[{"name":"C","components":[{"type":"Canvas","camera":"C"}]}]})",
         "screens/test#.json: C: Canvas: camera: no Camera on 'C'"},
        {"misspelt property",
         R"({"nodes":[{"name":"C","components":[{"type":"Text","txt":"hi"}]}]})",
         "screens/test#.json: C: Text: unknown key 'txt'"},
        {"missing configuration value",
         R"({"nodes":[{"name":"M","components":[{"behaviour":"Cfg","fields":{"url_api":{"config":"nope"}}}]}]})",
         "screens/test#.json: M: field 'url_api': no configuration value 'nope'"},
        {"named object that is not there",
         R"({"nodes":[{"name":"C","components":[{"type":"Button"}],"children":[{"name":"M",
             "components":[{"behaviour":"Row","fields":{"label":{"object":"Nada"},"button":"C"}}]}]}]})",
         "screens/test#.json: C/M: field 'label': no screen object named 'Nada'"},
        {"named object that is there twice",
         R"({"nodes":[{"name":"C","components":[{"type":"Button"}],"children":[{"name":"t"},{"name":"M","children":[{"name":"t"}],
             "components":[{"behaviour":"Row","fields":{"label":{"object":"t"},"button":"C"}}]}]}]})",
         "screens/test#.json: C/M: field 'label': more than one screen object named 't': C/t, C/M/t"},
        {"named object of the wrong type",
         R"({"nodes":[{"name":"C","components":[{"type":"Button"}],"children":[{"name":"M",
             "components":[{"behaviour":"Row","fields":{"label":{"object":"C"},"button":"C"}}]}]}]})",
         "screens/test#.json: C/M: field 'label': no Text on 'C'"},
        {"configuration of the wrong kind",
         R"({"config":{"n":"many"},"nodes":[{"name":"M","components":[{"behaviour":"Cfg","fields":{"url_api":"x","count":{"config":"n"}}}]}]})",
         "screens/test#.json: M: field 'count': expected a whole number, got \"many\""},
    };
    for (const auto& c : cases) {
        auto loaded = loadWith(c.screen);
        ASSERT_FALSE(loaded.ok()) << c.what;
        std::string expected = c.message;
        // Replaces only the first '#'. The ninth case, the bad colour, therefore expects
        // "screens/test9.json" while the later "#rrggbbaa" in its message stays untouched.
        expected.replace(expected.find('#'), 1, std::to_string(m_loads));
        EXPECT_EQ(loaded.message(), expected) << c.what;
        // The cases share one scene and reuse names such as "C" and "M", so a node left behind by
        // one failure could make a later lookup by name ambiguous.
        EXPECT_EQ(f.scene().root().childCount(), 0u) << c.what << ": nothing joins the scene";
    }
    EXPECT_TRUE(journal.empty()); // nothing was awoken
}

TEST_F(LoaderFixture, TemplatesReachNamedScreenObjectsAndFailWhenTheyAreMissing)
{
    ASSERT_TRUE(loader.loadScreen().ok());
    Node* lista = f.scene().find("Canvas/jogo_panel/lista");
    // Added after the screen load, which works because a template's file is read when it is first
    // instantiated.
    storage.files["/assets/templates/Prefabs/Linked.json"] =
        R"({"name":"Linked","components":[{"behaviour":"LinkedRow","fields":{"manager":{"object":"Manager"},"panel":{"object":"jogo_panel"}}}]})";
    auto made = resources.instantiate("Prefabs/Linked", lista);
    ASSERT_TRUE(made.ok()) << made.message();
    auto* row = (*made)->component<LinkedRow>();
    EXPECT_EQ(row->manager, f.scene().find("Canvas/Manager")->component<Manager>());
    EXPECT_EQ(row->panel, lista->parent()); // found though hidden

    storage.files["/assets/templates/Prefabs/Lost.json"] =
        R"({"name":"Lost","components":[{"behaviour":"LinkedRow","fields":{"manager":{"object":"Gerente"},"panel":"."}}]})";
    auto lost = resources.instantiate("Prefabs/Lost", lista);
    ASSERT_FALSE(lost.ok());
    EXPECT_EQ(lost.message(), "templates/Prefabs/Lost.json: Lost: field 'manager': no screen object named 'Gerente'");
    // The one child is the earlier Linked copy; the failed copy was not attached.
    EXPECT_EQ(lista->childCount(), 1u);
}

TEST_F(LoaderFixture, ATemplateInstantiatedTwiceGivesTwoIndependentTrees)
{
    ASSERT_TRUE(loader.loadScreen().ok());
    Node* lista = f.scene().find("Canvas/jogo_panel/lista");
    auto first = resources.instantiate("Prefabs/Row", lista);
    auto second = resources.instantiate("Prefabs/Row", lista);
    ASSERT_TRUE(first.ok()) << first.message();
    ASSERT_TRUE(second.ok()) << second.message();
    ASSERT_NE(*first, *second);

    Row* a = (*first)->component<Row>();
    Row* b = (*second)->component<Row>();
    // Each label must be the one inside its own copy. A binding that resolved to the first copy's
    // child would pass for the first row and fail for the second.
    EXPECT_EQ(a->label->node(), (*first)->child("label"));
    EXPECT_EQ(b->label->node(), (*second)->child("label"));
    EXPECT_EQ(a->button, (*first)->component<Button>());
    a->label->text = "Jogo 1";
    EXPECT_EQ(b->label->text, "?");
    EXPECT_EQ(lista->childCount(), 2u);
    // No frame has run yet, so both rows were awoken by instantiate itself, and the Manager's
    // start is still absent.
    EXPECT_EQ(journal, (std::vector<std::string>{"Manager.awake", "Row.awake", "Row.awake"}));

    (*first)->destroy();
    f.frame();
    EXPECT_EQ(lista->childCount(), 1u);
    EXPECT_EQ(b->label->text, "?");

    auto missing = resources.instantiate("Prefabs/Nada", lista);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(), "missing asset 'templates/Prefabs/Nada.json'");
}

TEST_F(LoaderFixture, ValuesGivenWithOneCopyReachOnlyThatCopysBindings)
{
    ASSERT_TRUE(loader.loadScreen().ok());
    storage.files["/assets/templates/Prefabs/Folder.json"] =
        R"({"name":"Folder","components":[{"behaviour":"Cfg","fields":{"url_api":{"config":"url_api"},"count":{"config":"folder"}}}]})";
    // The key "folder" exists only in these values, while "url_api" is also in the screen's
    // configuration, so one copy covers both a new value and a replaced one.
    Config values;
    values.set("folder", 7);
    values.set("url_api", "https://copy.example/");
    auto with = loader.instantiate("Prefabs/Folder", nullptr, values);
    ASSERT_TRUE(with.ok()) << with.message();
    EXPECT_EQ((*with)->component<Cfg>()->count, 7);
    EXPECT_EQ((*with)->component<Cfg>()->url_api, "https://copy.example/") << "a copy's value wins over the screen's";

    auto without = loader.instantiate("Prefabs/Folder", nullptr);
    ASSERT_TRUE(without.ok()) << without.message();
    // With no "folder" value to find, the optional binding leaves the member's initial 0 instead
    // of the 7 given to the first copy.
    EXPECT_EQ((*without)->component<Cfg>()->count, 0) << "the next copy does not see the first one's values";
    EXPECT_EQ((*without)->component<Cfg>()->url_api, loader.config().string("url_api").value());
}

TEST_F(LoaderFixture, ResourcesRefusePathsOutsideTheAssetsAndReportMissingPictures)
{
    storage.files["/assets/images/Images/pin.png"] = "PIC";
    // The test decoder accepts only bytes starting with "PIC", so this file is found and read but
    // fails to decode, unlike the missing one below.
    storage.files["/assets/images/Images/broken.png"] = "GIF89a";
    auto pin = resources.picture("Images/pin");
    ASSERT_TRUE(pin.ok()) << pin.message();
    EXPECT_EQ((*pin)->width, 1);
    // The storage counts its reads. An unchanged count after the second request proves the picture
    // came from memory, and the equal pointers show that both callers share one object.
    const int reads = storage.reads;
    EXPECT_EQ(resources.picture("Images/pin")->get(), pin->get()); // cached
    EXPECT_EQ(storage.reads, reads);

    EXPECT_EQ(resources.picture("Images/none").message(), "missing picture 'images/Images/none.png'");
    EXPECT_EQ(resources.picture("Images/broken").message(), "images/Images/broken.png: not a picture");
    EXPECT_FALSE(resources.text("../data/player.fun").ok());
    EXPECT_FALSE(resources.text("/etc/passwd").ok());
}
