// The section pages of an AR book: built on the first press of their button, then turned page by
// page and left back to the menu.

#include "ar/book_builder.h"

#include "ar/content_files.h"
#include "ar/model_node.h"
#include "ar/touch_rotation.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "platform/models.h"
#include "platform/platform.h"

namespace vilmora {

namespace {

// Takes the ending as lastThree returns it, so "page1.png" arrives here as "png". In makePage an
// element inside the folder that fails this test becomes a 3D page.
bool isPicture(const std::string& kind) { return kind == "png" || kind == "jpg" || kind == "bmp" || kind == "gif"; }

// Accepts null so that the result of a child or path lookup can be passed straight in.
engine::Button* buttonOf(engine::Node* n) { return n ? n->component<engine::Button>() : nullptr; }

} // namespace

// Builds one section as a hidden page with its contents, then wires its three buttons to
// SetPanelAllToHome, SetContentBack and SetContentNext. Showing it is left to SetPanelHomeToOther,
// which finds it by the same namePanel.
template <LangFamily F>
void BookBuilder<F>::CreatePanelGeneral(engine::Node*, engine::Node* canvas, const std::string& namePanel,
                                        const std::string& textPrefix, const std::string& titleKey,
                                        const std::string& commonNameKey, const std::string& scientificNameKey,
                                        const std::vector<std::string>& arrayPanel, const std::string& textButtonBack,
                                        const std::string&, const std::string&, const std::string& namePanelHome)
{
    if (!canvas || canvas->child(namePanel))
        return; // a section is built once per book and build
    engine::Node* page = make(tpl("Panel"), canvas, namePanel);
    if (!page)
        return;
    page->setSiblingIndex(1);
    page->setActive(false);
    setLangKey<F>(m_context, page->find("Headers/Header_Page/Text_CommonName"), titleKey);
    setLangKey<F>(m_context, page->find("Headers/Header_Default/Text_CientificName"), scientificNameKey);
    setLangKey<F>(m_context, page->find("Headers/Header_Default/Text_CommonName"), commonNameKey);

    engine::Node* contents = page->child("Content_Container");
    const int count = static_cast<int>(arrayPanel.size());
    // The index goes into the node's name and its text key, so the order of arrayPanel is the
    // reading order. A page without "Content_Container" still gets its headers and buttons.
    for (int n = 0; contents && n < count; ++n)
        makePage(arrayPanel[static_cast<std::size_t>(n)], n, textPrefix, *contents);

    // The actions are kept by the buttons and may be pressed after the builder or the page is
    // gone, so they capture handles and test them at the press instead of holding raw pointers.
    engine::Handle<BookBuilder> self(this);
    engine::Handle<engine::Node> pageHandle(page), contentsHandle(contents);
    engine::Node* back = page->find("Controls/Button_Layer");
    setLangKey<F>(m_context, back ? back->child("Button Text") : nullptr, textButtonBack);
    if (engine::Button* press = buttonOf(back))
        press->onClick.replace([self, pageHandle, contentsHandle, namePanelHome, count] {
            if (self && pageHandle)
                self->SetPanelAllToHome(pageHandle.get(), namePanelHome, contentsHandle.get(), count);
        });

    engine::Node* previous = page->find("Controls/Button_Previous");
    engine::Node* next = page->find("Controls/Button_Next");
    // Turning needs at least two pages; with fewer, both buttons stay as the template has them.
    // The section opens on Content_0, so only the next button starts usable.
    if (count >= 2 && previous && next) {
        previous->setActive(true);
        next->setActive(true);
        engine::Handle<engine::Button> prev(buttonOf(previous)), nxt(buttonOf(next));
        if (prev)
            prev->interactable = false;
        if (nxt)
            nxt->interactable = true;
        if (prev)
            prev->onClick.replace([self, contentsHandle, count, prev, nxt] {
                if (self)
                    self->SetContentBack(contentsHandle.get(), count, prev.get(), nxt.get());
            });
        // Both turning methods take the button of their own direction first, which is why nxt and
        // prev are swapped against the call above.
        if (nxt)
            nxt->onClick.replace([self, contentsHandle, count, prev, nxt] {
                if (self)
                    self->SetContentNext(contentsHandle.get(), count, nxt.get(), prev.get());
            });
    }
}

// Makes page n in one of three forms: text only, picture or 3D model. The turning methods look
// pages up as "Content_" plus the number, so the names given here must keep that form.
template <LangFamily F>
engine::Node* BookBuilder<F>::makePage(const std::string& element, int n, const std::string& textPrefix,
                                       engine::Node& contents)
{
    // A page file outside the book's folder is shown as a text page.
    const auto inside = inFolder(pathToArbook, element);
    const std::string path = inside ? *inside : std::string();
    const std::string kind = lastThree(path);
    engine::Node* content = nullptr;
    // A text page reuses the picture template and drops its "Image" node. This test comes first
    // because path is empty when the element lies outside the folder, and the branches below would
    // read from it.
    if (element.empty() || !inside) {
        content = make(tpl("Content_Image"), &contents, "Content_" + std::to_string(n));
        if (engine::Node* image = content ? content->child("Image") : nullptr)
            image->destroy();
    } else if (isPicture(kind)) {
        content = make(tpl("Content_Image"), &contents, "Content_" + std::to_string(n));
        engine::Node* image = content ? content->child("Image") : nullptr;
        // When the file cannot be decoded the page is still kept, with its image component left as
        // the template made it.
        if (engine::Texture texture = decodeTexture(m_context, path); texture && image)
            if (auto* picture = image->component<engine::Image>())
                picture->texture = std::move(texture);
    } else {
        content = make(tpl("Content_3D"), &contents, "Content_" + std::to_string(n));
        if (content) {
            make(tpl("Directional Light"), content, "Directional Light");
            setLangKey<F>(m_context, content->child("Text3DModel"), "textToHelpeObject3D");
            if (engine::Node* holder = content->child("3DModel")) {
                auto& rotate = holder->template addComponent<RotateModel>();
                rotate.lateUpdate();
                // An element such as "fox.zip" is looked up as the folder "fox" beside it. The
                // files come sorted by name, so of "a.obj" and "b.obj" only "a.obj" is loaded.
                const auto objs = filesWithSuffix(m_context, modelFolder(path), ".obj");
                platform::ModelLoader* loader = m_context.platform.models;
                // Without an .obj file or a model loader the page still has its light, its help
                // text and an empty holder; a failed load ends the same way, with a line in the
                // log.
                if (!objs.empty() && loader) {
                    auto model = loader->loadObj(objs.front());
                    if (model) {
                        engine::Node* object = holder->createChild("Object3D");
                        addModelMeshes(*object, std::make_shared<const platform::Model>(std::move(*model)),
                                       objs.front().string());
                        object->setLocalScale({1, 1, 1});
                        object->setLocalPosition({0, 0, 0});
                        object->template addComponent<PinchToScale>();
                    } else {
                        log("Erro: " + model.message());
                    }
                }
            }
        }
    }
    if (!content)
        return nullptr;
    // Only the first page starts active. SetContentNext and SetContentBack take the first active
    // page as the open one, so no more than one page may be active at a time.
    if (n != 0)
        content->setActive(false);
    // With textPrefix "fox_" page 2 gets the key "fox_2" and its node becomes "Text_2". The rename
    // comes after the lookup, which relies on the template's plain name.
    if (engine::Node* text = content->child("Text")) {
        text->setName("Text_" + std::to_string(n));
        setLangKey<F>(m_context, text, textPrefix + std::to_string(n));
    }
    return content;
}

// Opens a section from the menu. The contents need no change here, because makePage and
// SetPanelAllToHome both leave the first page as the active one.
template <LangFamily F>
void BookBuilder<F>::SetPanelHomeToOther(engine::Node* canvas, const std::string& namePanel,
                                         const std::string& namePanelHome)
{
    if (engine::Node* page = canvas ? canvas->child(namePanel) : nullptr)
        page->setActive(true);
    if (engine::Node* home = canvas ? canvas->child(namePanelHome) : nullptr)
        home->setActive(false);
}

// Leaves a section and rewinds it, so that it next opens on Content_0 with the button states
// CreatePanelGeneral gave it. Nodes that are missing are skipped one by one.
template <LangFamily F>
void BookBuilder<F>::SetPanelAllToHome(engine::Node* gameObjectHide, const std::string& namePanelHome,
                                       engine::Node* goContentContainer, int length)
{
    if (gameObjectHide)
        gameObjectHide->setActive(false);
    engine::Node* page = gameObjectHide;
    // Sets every page's flag instead of looking for the open one, so the result is the same
    // whichever page the reader left from.
    for (int n = 0; goContentContainer && n < length; ++n)
        if (engine::Node* content = goContentContainer->child("Content_" + std::to_string(n)))
            content->setActive(n == 0);
    if (page) {
        if (engine::Button* previous = buttonOf(page->find("Controls/Button_Previous")))
            previous->interactable = false;
        if (engine::Button* next = buttonOf(page->find("Controls/Button_Next")))
            next->interactable = true;
    }
    // The menu page is the section page's sibling on the book's canvas.
    engine::Node* canvas = page ? page->parent() : nullptr;
    if (engine::Node* home = canvas ? canvas->child(namePanelHome) : nullptr)
        home->setActive(true);
}

// Finds the open page by its active flag and not by numberContent, which the sections of a builder
// share and which may still hold another section's page. With three pages and Content_1 open,
// numberContent becomes 2, the next button is disabled, the back button is enabled and Content_2
// is shown.
template <LangFamily F>
void BookBuilder<F>::SetContentNext(engine::Node* gameObjectInitial, int numberOfContainer, engine::Button* buttonNext,
                                    engine::Button* buttonBack)
{
    if (!gameObjectInitial)
        return;
    for (int n = 0; n < numberOfContainer; ++n) {
        engine::Node* current = gameObjectInitial->child("Content_" + std::to_string(n));
        if (!current || !current->activeSelf())
            continue;
        numberContent = n + 1;
        // The last page has nothing after it, so it stays open and the buttons keep their state.
        if (numberContent >= numberOfContainer)
            return;
        if (numberContent == numberOfContainer - 1 && buttonNext)
            buttonNext->interactable = false;
        if (buttonBack && !buttonBack->interactable)
            buttonBack->interactable = true;
        current->setActive(false);
        if (engine::Node* following = gameObjectInitial->child("Content_" + std::to_string(numberContent)))
            following->setActive(true);
        // Leaving the loop here is essential: the next pass would find the page just activated and
        // turn again, running on to the last page with one press.
        return;
    }
}

// Mirrors SetContentNext. With three pages and Content_1 open, numberContent becomes 0, the back
// button is disabled, the next button is enabled and Content_0 is shown.
template <LangFamily F>
void BookBuilder<F>::SetContentBack(engine::Node* gameObjectInitial, int numberOfContainer, engine::Button* buttonBack,
                                    engine::Button* buttonnext)
{
    if (!gameObjectInitial)
        return;
    for (int n = 0; n < numberOfContainer; ++n) {
        engine::Node* current = gameObjectInitial->child("Content_" + std::to_string(n));
        if (!current || !current->activeSelf())
            continue;
        numberContent = n - 1;
        // The first page has nothing before it, so it stays open.
        if (numberContent < 0)
            return;
        if (numberContent == 0 && buttonBack)
            buttonBack->interactable = false;
        if (buttonnext && !buttonnext->interactable)
            buttonnext->interactable = true;
        current->setActive(false);
        if (engine::Node* earlier = gameObjectInitial->child("Content_" + std::to_string(numberContent)))
            earlier->setActive(true);
        return;
    }
}

// The member templates are defined in this source file, so other files can link to them only
// through these instantiations. A further language family would need its own line here.
template class BookBuilder<LangFamily::ARBook>;
template class BookBuilder<LangFamily::ARBook33>;

} // namespace vilmora
