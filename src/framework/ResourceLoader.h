#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Assets.h"
#include "framework/AssetJson.h"

#include <map>
#include <optional>

namespace holdout::Welk {

/// Loads resources by name. Sprites, skeletons, templates and clips come from the engine; any other type is read from
/// assets/config/<path>.json. What is loaded is shared and lasts for the process; what is not found is an error line.
class ResourceLoader {
public:
    template <class T>
    static const T* Load(std::string_view path) {
        const T* asset = Find<T>(path);
        if (!asset) ReportMissing(path);
        return asset;
    }

    /// Everything under the folder, at any depth, in the order of the names.
    template <class T>
    static std::vector<const T*> LoadFolder(std::string_view path) {
        std::vector<const T*> assets;
        for (const std::string& name : Names<T>()) {
            if (!IsInFolder(name, path)) continue;
            if (const T* asset = Find<T>(name)) assets.push_back(asset);
        }
        if (assets.empty()) ReportMissing(path);
        return assets;
    }

    /// The texture that holds the picture of that name.
    static const Texture* LoadTexture(std::string_view path);
    /// By its path under assets/, with its extension.
    static std::optional<std::string> LoadText(std::string_view path);
    static const AudioClip* LoadAudioClip(std::string_view path) { return Load<AudioClip>(path); }
    static const Template* LoadPrefab(std::string_view path) { return Load<Template>(path); }

private:
    template <class T>
    static constexpr bool kEngineResource = requires {
        T::Find(std::string_view());
    };

    template <class T>
    static const T* Find(std::string_view path) {
        if constexpr (kEngineResource<T>) {
            return T::Find(path);
        } else {
            auto& loaded = Immortal<std::map<std::string, T, std::less<>>>();
            if (const auto known = loaded.find(path); known != loaded.end()) return &known->second;
            T asset{};
            const auto read = [&](const AssetNode& root) { ReadAsset(root, asset); };
            if (!ReadAssetFile(fmt::format("config/{}.json", path), read)) return nullptr;
            return &loaded.emplace(path, std::move(asset)).first->second;
        }
    }

    template <class T>
    static std::vector<std::string> Names() {
        if constexpr (std::is_same_v<T, AudioClip>) {
            return Assets::List("audio", ".ogg");
        } else if constexpr (kEngineResource<T>) {
            return T::Names();
        } else {
            return Assets::List("config", ".json");
        }
    }

    static bool IsInFolder(std::string_view name, std::string_view folder);
    static void ReportMissing(std::string_view path);
};

} // namespace holdout::Welk
