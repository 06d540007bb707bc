/*
 * Fills the registry with name, factory and binding entries for the AR behaviours. Types that need
 * the app's services go through addWithContext, whose factory hands each new object an ArContext;
 * the rest are registered directly and built without one. The bind functions then connect an
 * object's public fields to the nodes and configuration values of the screen or template that
 * names it. addBook and addFamily spare repetition where several types share the same bindings.
 */
#include "ar/ar_behaviours.h"

#include "ar/ar_hooks.h"
#include "ar/ar_marcador_aumentado.h"
#include "ar/ar_object3d.h"
#include "ar/ar_vilmora.h"
#include "ar/book_builder.h"
#include "ar/lang_resolver.h"
#include "ar/touch_rotation.h"
#include "engine/behaviour_registry.h"
#include "engine/binder.h"

namespace vilmora {

namespace {

// T needs a constructor that takes an ArContext. Without a bind argument an empty function is
// passed on, which suits types with no fields to fill.
template <typename T>
void addWithContext(engine::BehaviourRegistry& registry, const char* name, const ArContext& context,
                    std::function<void(T&, engine::Binder&)> bind = {})
{
    // The factory captures the context by value, so it stays usable after registerArBehaviours
    // returns. Its platform and engine members are references and are not duplicated, while the
    // shared content pointer gives every object made here the same AR state.
    registry.add<T>(name, std::function<std::unique_ptr<T>()>([context] { return std::make_unique<T>(context); }),
                    std::move(bind));
}

// Registers the four language behaviours of one family under its prefix: ARBook33 yields
// ARBook33_LangResolver, ARBook33_LangText, ARBook33_UIResolver and ARBook33_LangButton. Screens
// and templates refer to these composed names, so a changed prefix or suffix breaks those
// references.
template <LangFamily F>
void addFamily(engine::BehaviourRegistry& registry, const std::string& prefix, const ArContext& context)
{
    addWithContext<LangResolverT<F>>(registry, (prefix + "_LangResolver").c_str(), context,
                                     std::function<void(LangResolverT<F>&, engine::Binder&)>(
                                         [](LangResolverT<F>& r, engine::Binder& b) {
                                             // pathtofolder can come from the values given to
                                             // ArContext's instantiate, which lets each copy of a
                                             // template point at its own content folder.
                                             b.config("pathtofolder", r.pathtofolder, engine::Binding::Optional);
                                         }));
    addWithContext<LangTextT<F>>(registry, (prefix + "_LangText").c_str(), context,
                                 std::function<void(LangTextT<F>&, engine::Binder&)>(
                                     [](LangTextT<F>& t, engine::Binder& b) {
                                         b.config("Identifier", t.Identifier, engine::Binding::Optional);
                                     }));
    addWithContext<UIResolverT<F>>(registry, (prefix + "_UIResolver").c_str(), context);
    // The language button is registered without a context, unlike the other three types of the
    // family.
    registry.add<LangButtonT<F>>(prefix + "_LangButton");
}

// The books build under their own content root and skip a reference either root already holds.
template <typename Book>
void addBook(engine::BehaviourRegistry& registry, const char* name, const ArContext& context)
{
    // Both book types must expose these three node fields under the same names, as one bind
    // function serves them.
    addWithContext<Book>(registry, name, context,
                         std::function<void(Book&, engine::Binder&)>([](Book& book, engine::Binder& b) {
                             b.node("ar_cena_panel", book.ar_cena_panel);
                             b.node("markerContentContainer", book.markerContentContainer);
                             b.node("markerContentContainer_33ARBooks", book.markerContentContainer_33ARBooks);
                         }));
}

} // namespace

void registerArBehaviours(engine::BehaviourRegistry& registry, const ArContext& context)
{
    // The type and the name are given separately, and it is the name that screens use.
    addBook<ARBook>(registry, "ARBook", context);
    addBook<ARBook33>(registry, "ARBook33", context);
    addWithContext<ARMarcadorAumentado>(registry, "ARMarcadorAumentado", context,
                                        std::function<void(ARMarcadorAumentado&, engine::Binder&)>(
                                            [](ARMarcadorAumentado& m, engine::Binder& b) {
                                                // This panel is bound by name in the books, the
                                                // augmented markers and the 3D objects alike, so
                                                // renaming its binding affects all of them.
                                                b.node("ar_cena_panel", m.ar_cena_panel);
                                                b.node("markerContentContainer_MA", m.markerContentContainer_MA);
                                            }));
    addWithContext<ARObject3D>(registry, "ARObject3D", context,
                               std::function<void(ARObject3D&, engine::Binder&)>([](ARObject3D& o, engine::Binder& b) {
                                   b.node("ar_cena_panel", o.ar_cena_panel);
                                   b.node("markerContentContainer_OBJ3D", o.markerContentContainer_OBJ3D);
                               }));
    addWithContext<ARVilmora>(registry, "ARVilmora", context,
                              std::function<void(ARVilmora&, engine::Binder&)>([](ARVilmora& v, engine::Binder& b) {
                                  b.node("markerContentContainerNormal", v.markerContentContainerNormal);
                                  // The table is built inside the bind function because its
                                  // pointers lead into the particular ARVilmora being bound; one
                                  // shared table would fill the wrong object.
                                  const std::pair<const char*, std::string*> templates[] = {
                                      {"azulejoTorvelo", &v.azulejoTorvelo}, {"deposito", &v.deposito},
                                      {"santaIlvena", &v.santaIlvena}, {"camaraMunBrismar", &v.camaraMunBrismar},
                                      {"obelisco", &v.obelisco}, {"pontes", &v.pontes}, {"edifLirios", &v.edifLirios}};
                                  // Each landmark template is optional, so a screen can configure
                                  // only some of the seven.
                                  for (auto [field, out] : templates)
                                      b.config(field, *out, engine::Binding::Optional);
                              }));
    addWithContext<CameraFocusController>(registry, "CameraFocusController", context);
    addWithContext<ARCam_manager>(registry, "ARCam_manager", context,
                                  std::function<void(ARCam_manager&, engine::Binder&)>(
                                      [](ARCam_manager& m, engine::Binder& b) {
                                          // The pin button may be left out of a screen, and
                                          // ARCam_manager::init tests the pointer for that case.
                                          b.node("buttonpin", m.buttonpin, engine::Binding::Optional);
                                      }));
    addWithContext<SideLoadFromWeb>(registry, "SideLoadFromWeb", context,
                                    std::function<void(SideLoadFromWeb&, engine::Binder&)>(
                                        [](SideLoadFromWeb& s, engine::Binder& b) {
                                            b.config("webHost", s.webHost, engine::Binding::Optional);
                                        }));
    // The families listed here match the three registries held in ArContentState; a further family
    // needs an entry in both places.
    addFamily<LangFamily::ARBook>(registry, "ARBook", context);
    addFamily<LangFamily::ARBook33>(registry, "ARBook33", context);
    addFamily<LangFamily::ARMarcadorAumentado>(registry, "ARMarcadorAumentado", context);
    // The touch behaviours take no context, so the registry builds them without one.
    registry.add<RotateModel>("RotateModel");
    registry.add<ARObject3D_RotateModelHorizontal>("ARObject3D_RotateModelHorizontal");
    registry.add<PinchToScale>("PinchToScale");
}

} // namespace vilmora
