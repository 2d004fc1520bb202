#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/AssetTypes.h"
#include "framework/Reflect.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace holdout::Welk {

/// Every language but English shows the Chinese forms.
enum class LanguageType { Chinese, English, Russian, Japanese, Korean };

struct Language {
    std::string CN, EN;
};
BOOST_DESCRIBE_STRUCT(Language, (), (CN, EN))

struct LanguageAssets {
    std::vector<Language> languageList;
};
BOOST_DESCRIBE_STRUCT(LanguageAssets, (), (languageList))

struct LanguageSprite {
    std::string key;
    const Sprite* CN = nullptr;
    const Sprite* EN = nullptr;
};
BOOST_DESCRIBE_STRUCT(LanguageSprite, (), (key, CN, EN))

struct LanguageSpriteAssets {
    std::vector<LanguageSprite> languageList;
};
BOOST_DESCRIBE_STRUCT(LanguageSpriteAssets, (), (languageList))

/// Translates texts, by their Chinese form, and pictures, by a key. The tables load on first use.
class LanguageManager {
public:
    static LanguageType CurrentLanguage();
    static void SetCurrentLanguage(LanguageType language);
    static Signal<>& onLanguageChange();

    /// An unknown text is an error line, and comes back as it is.
    static std::string GetTranslation(std::string_view cn);
    /// An unknown key is an error line, and gives null.
    static const Sprite* GetTranslationSprite(std::string_view key);
};

/// A component that translates something when it is enabled, and again at each change of language.
class LanguageListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Translate() = 0;
};

/// Keeps its object's text in the current language.
class LanguageText final : public LanguageListener {
public:
    void OnCreate() override;

private:
    void Translate() override;

    Ref<Text> text;
    std::string originalText;
};

/// Keeps its object's picture in the current language.
class LanguageImage final : public LanguageListener {
public:
    std::string key = "未设置";

    void OnCreate() override;

private:
    void Translate() override;

    Ref<Image> image;
};

} // namespace holdout::Welk
