/*
 * Gives the drawing benches one Qt application per process, a view fitted to the reference canvas,
 * and scene nodes with pictures or texts. A bench calls ensureApp before it paints, then makes
 * nodes with box and passes them to image or text, which attach a component.
 */
#include "support/render_bench.h"

#include "engine/canvas.h"

#include <QGuiApplication>

namespace benchsupport {

void ensureApp(const char* name, QtPlatform platform)
{
    // Static because QGuiApplication keeps using argc and argv for as long as it lives, here until
    // the program ends.
    static int argc = 1;
    static std::string program;
    static char* argv[] = {nullptr, nullptr};
    if (QGuiApplication::instance())
        return;
    // Qt picks its platform plugin while the application is constructed, so the variable must be
    // set before that.
    if (platform == QtPlatform::Offscreen || !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    program = name;
    argv[0] = program.data();
    new QGuiApplication(argc, argv); // lives until the program ends
}

platform::qt::ViewTransform referenceView(QSize size)
{
    const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    return platform::qt::ViewTransform::fit(QSizeF(size), reference);
}

engine::Node* RenderBench::box(engine::Node* parent, const std::string& name, float x, float y, float w, float h)
{
    engine::Node* n = parent->createChild(name);
    auto& r = n->rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
    r.sizeDelta = {w, h};
    r.anchoredPosition = {x, y};
    return n;
}

engine::Image& RenderBench::image(engine::Node* n, glm::vec4 color, std::string picture)
{
    auto& i = n->addComponent<engine::Image>();
    i.color = color;
    i.picture = std::move(picture);
    return i;
}

engine::Text& RenderBench::text(engine::Node* n, std::string value, float size, engine::TextAlignment align)
{
    auto& t = n->addComponent<engine::Text>();
    t.text = std::move(value);
    t.fontSize = size;
    t.alignment = align;
    t.color = {0.13f, 0.19f, 0.18f, 1};
    return t;
}

} // namespace benchsupport
