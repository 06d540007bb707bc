/*
 * Chooses the content language of AR books and markers and writes its texts into the bound nodes.
 * A resolver reads its language files on awake, settles the language from the stored setting or
 * the device, and fills the texts when a panel's hook starts or the language is changed.
 * Resolvers, bindings and hooks meet in their family's registry, so a binding has to join it
 * before a fill to be part of that fill.
 */
#include "ar/lang_resolver.h"

#include "ar/ar_content_state.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <algorithm>

namespace vilmora {


namespace {

// ARBook33 reports under the ARBook wording too; only the augmented marker has its own.
const char* errorPrefix(LangFamily family)
{
    return family == LangFamily::ARMarcadorAumentado ? "Erro no ficheiro do Marcador Aumentado (Script Lang Resolver): "
                                                     : "Erro no ficheiro do ARBook (Script Lang Resolver): ";
}

} // namespace

// These names are also the stored form of the setting "Lang", so languageFromName has to accept
// the same spellings. "Unknown" reads back as Unsupported.
std::string languageName(ContentLanguage language)
{
    switch (language) {
    case ContentLanguage::English: return "English";
    case ContentLanguage::Portuguese: return "Portuguese";
    case ContentLanguage::Unsupported: break;
    }
    return "Unknown";
}

ContentLanguage languageFromName(std::string_view name)
{
    if (name == "English")
        return ContentLanguage::English;
    if (name == "Portuguese")
        return ContentLanguage::Portuguese;
    return ContentLanguage::Unsupported;
}

ContentLanguage languageOfLocale(std::string_view locale)
{
    // Cuts at the first separator, so "pt_BR" gives "pt"; without one the whole locale is kept.
    // The comparisons below are case-sensitive.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "pt")
        return ContentLanguage::Portuguese;
    if (language == "en")
        return ContentLanguage::English;
    return ContentLanguage::Unsupported;
}

template <LangFamily F>
ContentLanguage PrefsHolderT<F>::GetLang(const platform::Storage& storage, const platform::Device& device)
{
    // The key is the same for every family, so a choice made in one is what the others read. A
    // stored name that is not known gives Unsupported; it does not fall back to the device's
    // language.
    const auto stored = storage.setting("Lang");
    return stored ? languageFromName(*stored) : languageOfLocale(device.systemLanguage());
}

template <LangFamily F>
void PrefsHolderT<F>::SaveLang(platform::Storage& storage, ContentLanguage language)
{
    (void)storage.setSetting("Lang", languageName(language));
}

template <LangFamily F>
void LangTextT<F>::ChangeText(const std::string& text)
{
    // The tables keep the escapes as written in the file; they are resolved only here, on the way
    // to the node.
    if (auto* element = node()->template component<engine::Text>())
        element->setText(unescapeLangValue(text));
}

template <LangFamily F>
void LangTextT<F>::awake()
{
    m_context.content->template langFamily<F>().texts.emplace_back(this);
}

template <LangFamily F>
LangResolverT<F>* LangFamilyRegistry<F>::current() const
{
    if (LangResolverT<F>* last = active.get())
        return last;
    // Reached when no resolver is active or the active one is gone. The list is in the order of
    // awake, so the oldest remaining one wins.
    for (const auto& resolver : resolvers)
        if (resolver)
            return resolver.get();
    return nullptr;
}

template <LangFamily F>
void LangResolverT<F>::awake()
{
    // pathtofolder must be set by now, because ReadProperties builds the file names from it.
    m_context.content->template langFamily<F>().resolvers.emplace_back(this);
    ReadProperties();
}

template <LangFamily F>
void LangResolverT<F>::onEnable()
{
    m_context.content->template langFamily<F>().active = engine::Handle<LangResolverT>(this);
}

template <LangFamily F>
void LangResolverT<F>::onDestroy()
{
    LangFamilyRegistry<F>& family = m_context.content->template langFamily<F>();
    // Only the current resolver clears the entry; one that became active later stays current when
    // an older one goes.
    if (family.active.get() == this)
        family.active.reset();
    std::erase_if(family.resolvers, [this](const auto& resolver) { return !resolver || resolver.get() == this; });
}

template <LangFamily F>
void LangResolverT<F>::ReadProperties()
{
    platform::Storage& storage = m_context.platform.storage;
    platform::Log& log = m_context.platform.log;
    // The order matters twice: a missing English.txt also keeps Portuguese.txt from being read,
    // and ChangeLanguage steps through the languages in this order.
    const std::pair<const char*, ContentLanguage> files[] = {{"English.txt", ContentLanguage::English},
                                                             {"Portuguese.txt", ContentLanguage::Portuguese}};
    for (auto [file, language] : files) {
        auto text = storage.readText(pathtofolder + file);
        if (!text) {
            // The tables stop here: this language and the ones after it are missing.
            log.write(platform::LogLevel::Info, std::string(errorPrefix(F)) + text.message());
            break;
        }
        LanguageTable table = parseLanguageFile(*text);
        for (const std::string& skipped : table.skipped)
            log.write(platform::LogLevel::Info, std::string(errorPrefix(F)) + skipped);
        // The messages are logged by now, so the table that is kept holds only texts.
        table.skipped.clear();
        _langData[language] = std::move(table);
        _supportedLanguages.push_back(language);
    }
    ResolveLanguage();
}

template <LangFamily F>
void LangResolverT<F>::ResolveLanguage()
{
    _language = PrefsHolderT<F>::GetLang(m_context.platform.storage, m_context.platform.device);
    // A stored or device language without a loaded file becomes Portuguese, even if Portuguese was
    // not loaded either; ResolveTexts then finds no table and changes nothing.
    if (std::find(_supportedLanguages.begin(), _supportedLanguages.end(), _language) == _supportedLanguages.end())
        _language = ContentLanguage::Portuguese;
}

template <LangFamily F>
void LangResolverT<F>::ResolveTexts()
{
    auto table = _langData.find(_language);
    if (table == _langData.end())
        return; // no table for this language: every text keeps what it shows
    auto& texts = m_context.content->template langFamily<F>().texts;
    std::erase_if(texts, [](const auto& binding) { return !binding; });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LangTextT<F>* binding = texts[i].get();
        if (!binding || binding->Identifier.empty())
            continue; // bound to no key yet
        // A key that is missing from the table is logged, and its text keeps what it shows.
        if (auto value = table->second.Lang.find(binding->Identifier); value != table->second.Lang.end())
            binding->ChangeText(value->second);
        else
            m_context.platform.log.write(platform::LogLevel::Info, "Key is not found.");
    }
}

template <LangFamily F>
void LangResolverT<F>::ChangeLanguage()
{
    if (_supportedLanguages.empty())
        return;
    // Steps to the next loaded language and wraps round: with English and Portuguese loaded,
    // Portuguese at index 1 gives (1 + 1) % 2 = 0, English. A current language that is not in the
    // list starts again at 0, and a single loaded language follows itself.
    auto at = std::find(_supportedLanguages.begin(), _supportedLanguages.end(), _language);
    const std::size_t next = at == _supportedLanguages.end()
                                 ? 0
                                 : (static_cast<std::size_t>(at - _supportedLanguages.begin()) + 1) % _supportedLanguages.size();
    _language = _supportedLanguages[next];
    ResolveTexts();
    PrefsHolderT<F>::SaveLang(m_context.platform.storage, _language);
}

template <LangFamily F>
void UIResolverT<F>::start()
{
    // Looked up once, at start. If the family has no resolver by then, the pointer stays null and
    // the language button does nothing.
    _langResolver = m_context.content->template langFamily<F>().current();
    if (_langResolver)
        _langResolver->ResolveTexts();
}

template <LangFamily F>
void UIResolverT<F>::ChangeLanguage()
{
    if (_langResolver)
        _langResolver->ChangeLanguage();
}

// The member bodies are in this source file, so each family used elsewhere has to be instantiated
// here; a new family without its line below would fail to link.
#define VILMORA_LANG_FAMILY(F)                                                                                         \
    template struct PrefsHolderT<F>;                                                                                   \
    template struct LangFamilyRegistry<F>;                                                                             \
    template class LangTextT<F>;                                                                                       \
    template class LangResolverT<F>;                                                                                   \
    template class UIResolverT<F>;
VILMORA_LANG_FAMILY(LangFamily::ARBook)
VILMORA_LANG_FAMILY(LangFamily::ARBook33)
VILMORA_LANG_FAMILY(LangFamily::ARMarcadorAumentado)
#undef VILMORA_LANG_FAMILY

} // namespace vilmora
