/*
 * Loads the text and picture tables from JSON, indexes them by Chinese text and by key, and
 * answers lookups in the current language. The tables are built on first use and shared by the
 * whole process. A change of language is stored and then signalled, and each enabled listener
 * looks its entry up again from the text or key it kept, not from what it shows.
 */
#include "framework/Language.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/AssetJson.h"

namespace holdout::Welk {
namespace {

template <class Entry>
using Dictionary = std::map<std::string, Entry, std::less<>>;

/// Empty, with the warning, when the file is missing or malformed.
template <class Asset>
Asset LoadTable(const std::string& file, std::string_view whenAbsent) {
    Asset asset;
    if (ReadAssetFile(file, [&](const AssetNode& root) { ReadAsset(root, asset); })) return asset;
    Log::Warning("{}", whenAbsent);
    // A read that failed midway may have filled part of the asset, so a fresh one is returned
    // instead.
    return {};
}

/// Of two entries with one key the later wins.
template <class Entry>
Dictionary<Entry> IndexBy(const std::vector<Entry>& entries, std::string Entry::*key) {
    Dictionary<Entry> dictionary;
    for (const Entry& entry : entries) dictionary[entry.*key] = entry;
    return dictionary;
}

// Members are initialised in the order declared, so the dictionaries must stay below the lists
// they index.
struct Tables {
    LanguageType _currentLanguage = LanguageType::Chinese;
    LanguageAssets languageAssets = LoadTable<LanguageAssets>("config/LanguageAssets.json", "多语言文本资源文件不存在");
    LanguageSpriteAssets languageSpriteAssets =
        LoadTable<LanguageSpriteAssets>("config/LanguageSpriteAssets.json", "多语言精灵图资源文件不存在");
    Dictionary<Language> languageDictionary = IndexBy(languageAssets.languageList, &Language::CN);
    Dictionary<LanguageSprite> languageSpriteDictionary =
        IndexBy(languageSpriteAssets.languageList, &LanguageSprite::key);
    Signal<> onLanguageChange;
};

Tables& TheTables() { return Immortal<Tables>(); }

template <class Entry>
auto InCurrentLanguage(const Entry& entry) {
    // The auto return type makes this a copy: a string for texts, a pointer for pictures.
    // Japanese, for one, gets CN.
    return LanguageManager::CurrentLanguage() == LanguageType::English ? entry.EN : entry.CN;
}

} // namespace

LanguageType LanguageManager::CurrentLanguage() { return TheTables()._currentLanguage; }

void LanguageManager::SetCurrentLanguage(LanguageType language) {
    // Stored before the signal, because the listeners read it back while they translate. Setting
    // the same language again signals too.
    TheTables()._currentLanguage = language;
    onLanguageChange().Emit();
}

Signal<>& LanguageManager::onLanguageChange() { return TheTables().onLanguageChange; }

std::string LanguageManager::GetTranslation(std::string_view cn) {
    const auto& texts = TheTables().languageDictionary;
    if (const auto entry = texts.find(cn); entry != texts.end()) return InCurrentLanguage(entry->second);
    Log::Error("找不到翻译文本:{}", cn);
    return std::string(cn);
}

const Sprite* LanguageManager::GetTranslationSprite(std::string_view key) {
    const auto& sprites = TheTables().languageSpriteDictionary;
    if (const auto entry = sprites.find(key); entry != sprites.end()) return InCurrentLanguage(entry->second);
    Log::Error("找不到翻译精灵图,key值为:{}", key);
    return nullptr;
}

void LanguageListener::OnEnable() {
    // The language may have changed while this was disabled and not subscribed, so it catches up
    // first.
    Translate();
    LanguageManager::onLanguageChange().Add({this, &LanguageListener::Translate});
}

void LanguageListener::OnDisable() { LanguageManager::onLanguageChange().Remove(this); }

void LanguageText::OnCreate() {
    text = GetObject().Get<Text>();
    if (text) {
        // The lookup key is the Chinese text, so it is saved before Translate replaces it; an
        // English text on display would not be found as a key.
        originalText = text->GetText();
    } else {
        Log::Error("LanguageText组件没有找到Text组件");
    }
}

void LanguageText::Translate() {
    if (text) text->SetText(LanguageManager::GetTranslation(originalText));
}

void LanguageImage::OnCreate() {
    image = GetObject().Get<Image>();
    if (!image) Log::Error("LanguageImage组件没有找到Image组件");
}

void LanguageImage::Translate() {
    // An unknown key clears the picture, since the lookup then gives null.
    if (image) image->sprite = LanguageManager::GetTranslationSprite(key);
}

} // namespace holdout::Welk
