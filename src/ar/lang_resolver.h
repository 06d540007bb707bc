#pragma once
// The content language of AR books and augmented markers: per family (ARBook, ARBook33,
// ARMarcadorAumentado) a resolver that reads the folder's language files, the text bindings it
// fills, the panel hook that fills them when a panel first shows, the stored setting "Lang" and
// the marker of the language button. A family's classes only work with each other, and find each
// other through the family's registry in the app's ArContentState.

#include "ar/ar_context.h"
#include "ar/language_file.h"
#include "engine/behaviour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Device;
class Storage;
class Log;
} // namespace platform

namespace vilmora {

enum class LangFamily { ARBook, ARBook33, ARMarcadorAumentado };
enum class ContentLanguage { English, Portuguese, Unsupported };

std::string languageName(ContentLanguage language);
ContentLanguage languageFromName(std::string_view name);

// The content language of a device locale ("pt_BR" and every other Portuguese one, "en_GB"); any
// other language is unsupported.
ContentLanguage languageOfLocale(std::string_view locale);

template <LangFamily F>
struct PrefsHolderT {
    // The stored "Lang", parsed; absent, the device's language.
    static ContentLanguage GetLang(const platform::Storage& storage, const platform::Device& device);
    static void SaveLang(platform::Storage& storage, ContentLanguage language);
};

template <LangFamily F>
class LangTextT : public engine::Behaviour {
public:
    explicit LangTextT(const ArContext& context) : m_context(context) {}

    std::string Identifier;
    // Shows the unescaped text in the node's Text, if it has one.
    void ChangeText(const std::string& text);

    // Joins the family's text bindings, which its resolvers fill.
    void awake() override;

private:
    ArContext m_context;
};

template <LangFamily F>
class LangResolverT : public engine::Behaviour {
public:
    explicit LangResolverT(const ArContext& context) : m_context(context) {}

    static constexpr std::string_view Separator = kLangSeparator;
    // The content folder this resolver reads, bound from the configuration value "contentFolder"
    // that the builder gives the copy it makes; ends with "/".
    std::string pathtofolder;

    void ReadProperties();
    void ResolveLanguage();
    void ResolveTexts();
    void ChangeLanguage();

    ContentLanguage language() const { return _language; }

    void awake() override;
    // The resolver that became active last is the family's current one.
    void onEnable() override;
    void onDestroy() override;

    std::map<ContentLanguage, LanguageTable> _langData;
    std::vector<ContentLanguage> _supportedLanguages;
    ContentLanguage _language = ContentLanguage::Portuguese;

private:
    ArContext m_context;
};

template <LangFamily F>
class UIResolverT : public engine::Behaviour {
public:
    explicit UIResolverT(const ArContext& context) : m_context(context) {}

    void start() override;
    void ChangeLanguage();
    LangResolverT<F>* _langResolver = nullptr;

private:
    ArContext m_context;
};

// The resolvers and text bindings of one family in one app (kept in its ArContentState).
template <LangFamily F>
struct LangFamilyRegistry {
    // Every text binding made; a binding that is gone is dropped when the texts are next filled.
    std::vector<engine::Handle<LangTextT<F>>> texts;
    // Every resolver made, in the order made, and the one that became active last.
    std::vector<engine::Handle<LangResolverT<F>>> resolvers;
    engine::Handle<LangResolverT<F>> active;

    // The resolver that became active last, else the first one made that is still there.
    LangResolverT<F>* current() const;
};

template <LangFamily F>
class LangButtonT : public engine::Behaviour {};

using ARBook_LangResolver = LangResolverT<LangFamily::ARBook>;
using ARBook_LangText = LangTextT<LangFamily::ARBook>;
using ARBook_UIResolver = UIResolverT<LangFamily::ARBook>;
using ARBook_PrefsHolder = PrefsHolderT<LangFamily::ARBook>;
using ARBook_LangButton = LangButtonT<LangFamily::ARBook>;
using ARBook33_LangResolver = LangResolverT<LangFamily::ARBook33>;
using ARBook33_LangText = LangTextT<LangFamily::ARBook33>;
using ARBook33_UIResolver = UIResolverT<LangFamily::ARBook33>;
using ARBook33_PrefsHolder = PrefsHolderT<LangFamily::ARBook33>;
using ARBook33_LangButton = LangButtonT<LangFamily::ARBook33>;
using ARMarcadorAumentado_LangResolver = LangResolverT<LangFamily::ARMarcadorAumentado>;
using ARMarcadorAumentado_LangText = LangTextT<LangFamily::ARMarcadorAumentado>;
using ARMarcadorAumentado_UIResolver = UIResolverT<LangFamily::ARMarcadorAumentado>;
using ARMarcadorAumentado_PrefsHolder = PrefsHolderT<LangFamily::ARMarcadorAumentado>;
using ARMarcadorAumentado_LangButton = LangButtonT<LangFamily::ARMarcadorAumentado>;

// Sets the key of the family's text binding on `node` (added when the node has none).
template <LangFamily F>
void setLangKey(const ArContext& context, engine::Node* node, const std::string& key)
{
    if (!node)
        return;
    auto* binding = node->component<LangTextT<F>>();
    if (!binding)
        binding = &node->template addComponent<LangTextT<F>>(context);
    binding->Identifier = key;
}

} // namespace vilmora
