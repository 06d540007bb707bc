#pragma once
// The content language of AR books and augmented markers: per family (ARBook, ARBook33,
// ARMarcadorAumentado) a resolver that reads the folder's language files, the text bindings it
// fills, the panel hook that fills them when a panel first shows, the stored setting "Lang" and
// the marker of the language button. A family's classes only work with each other.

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
    std::string Identifier;
    // Shows the unescaped text in the node's Text, if it has one.
    void ChangeText(const std::string& text);
};

template <LangFamily F>
class LangResolverT : public engine::Behaviour {
public:
    explicit LangResolverT(const ArContext& context) : m_context(context) {}

    static constexpr std::string_view Separator = kLangSeparator;
    static inline LangResolverT* Instance = nullptr;
    // The folder the next resolver reads; ends with "/".
    static inline std::string pathtofolder;
    static void SetPath(std::string newPath) { pathtofolder = std::move(newPath); }

    void ReadProperties();
    void ResolveLanguage();
    void ResolveTexts();
    void ChangeLanguage();

    ContentLanguage language() const { return _language; }

    void awake() override { ReadProperties(); }
    void onEnable() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this)
            Instance = nullptr;
    }

    std::map<ContentLanguage, LanguageTable> _langData;
    std::vector<ContentLanguage> _supportedLanguages;
    ContentLanguage _language = ContentLanguage::Portuguese;

private:
    ArContext m_context;
};

template <LangFamily F>
class UIResolverT : public engine::Behaviour {
public:
    void start() override;
    void ChangeLanguage();
    LangResolverT<F>* _langResolver = nullptr;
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
void setLangKey(engine::Node* node, const std::string& key)
{
    if (!node)
        return;
    auto* binding = node->component<LangTextT<F>>();
    if (!binding)
        binding = &node->addComponent<LangTextT<F>>();
    binding->Identifier = key;
}

} // namespace vilmora
