/*
 * Checks how markup becomes plain lines and link runs, and how a text component wraps those lines
 * and maps a point back to a link. The parsing tests call free functions on strings. The others
 * put a text component on a node of fixed size below a canvas, where a font size of 20 gives 10
 * units a character, so widths translate directly into character counts.
 */
#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/rich_text.h"
#include "engine/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(RichTextTest, PlainLinesDropTagsAndBreakAtBr)
{
    // Break tags match in any case, with or without a slash, and a newline counts as one. A "<"
    // that opens no complete tag stays as text, and empty markup yields one empty line rather than
    // none.
    static const struct {
        const char* markup;
        std::vector<std::string> lines;
    } cases[] = {
        {"Pontos: 10<br>Tempo: 5 min", {"Pontos: 10", "Tempo: 5 min"}},
        {"a<br/>b<BR />c\nd", {"a", "b", "c", "d"}},
        {"<b>Bold</b> and <color=#ff0000>red</color>", {"Bold and red"}},
        {"Ver <link=\"https://x.org/p\">aqui</link>.", {"Ver aqui."}},
        {"1 < 2 but <a href='https://y.org'>link</a>", {"1 < 2 but link"}},
        {"unterminated <b", {"unterminated <b"}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainLines(c.markup), c.lines) << c.markup;
}

TEST(RichTextTest, LinksKeepTheirAddressesAndLabels)
{
    const auto lines = parseRichText("Ler <link=\"https://a.org\">termos</link> e <a href=\"https://b.org\">privacidade</a>");
    ASSERT_EQ(lines.size(), 1u);
    // The text is split wherever the link changes, and runs outside a link carry an empty address.
    // Both link notations lead to the same form.
    std::vector<std::pair<std::string, std::string>> runs;
    for (const auto& r : lines[0])
        runs.emplace_back(r.text, r.link);
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::string>>{
                        {"Ler ", ""}, {"termos", "https://a.org"}, {" e ", ""}, {"privacidade", "https://b.org"}}));
}

TEST(RichTextTest, LinkAtFindsTheLinkUnderAPointOfTheLaidOutText)
{
    Node canvas("Canvas");
    canvas.addComponent<Canvas>();
    Node* n = canvas.createChild("text");
    n->rect() = {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}};
    auto& text = n->addComponent<Text>();
    text.fontSize = 20; // 10 units a character, 24 a line, 20 characters a line
    text.text = "see <link=\"https://a.org\">here</link> now and then more words";

    const auto lines = text.lines();
    // The points below depend on this wrap. "see here now and" has 16 characters; adding " then"
    // would make 21, one more than fits.
    ASSERT_EQ(lines, (std::vector<std::string>{"see here now and", "then more words"}));
    static const struct {
        glm::vec2 point;
        const char* link; // empty: none
    } cases[] = {
        {{45, 10}, "https://a.org"}, // 'h'
        {{75, 23}, "https://a.org"}, // 'e' at the end of "here"
        {{35, 10}, ""},              // the space before it
        {{45, 30}, ""},              // same column, second line
        {{45, 100}, ""},             // below the text
    };
    for (const auto& c : cases) {
        auto link = text.linkAt(c.point);
        EXPECT_EQ(link ? link->url : std::string(), c.link) << c.point.x << "," << c.point.y;
    }
}

TEST(RichTextTest, WordWrapBreaksAtSpacesCountingCharactersNotBytes)
{
    static const struct {
        const char* text;
        float width; // 10 units a character
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"Não há ligação à internet", 100, true, {"Não há", "ligação à", "internet"}},
        {"Pontuações<br>ok", 100, true, {"Pontuações", "ok"}},
        {"abcdefghijklmnop", 50, true, {"abcde", "fghij", "klmno", "p"}}, // one long word
        {"a b c", 30, true, {"a b", "c"}},
        {"too long to fit", 50, false, {"too long to fit"}},
    };
    for (const auto& c : cases) {
        Node canvas("Canvas");
        canvas.addComponent<Canvas>();
        Node* n = canvas.createChild("t");
        n->rect() = {{0, 0}, {0, 0}, {0, 0}, {c.width, 100}, {0, 0}};
        auto& text = n->addComponent<Text>();
        text.fontSize = 20;
        text.wordWrap = c.wrap;
        text.text = c.text;
        EXPECT_EQ(text.lines(), c.lines) << c.text;
    }
}
