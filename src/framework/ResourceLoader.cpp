/*
 * Finds named assets through the header's templates and gives each miss the same error line, so
 * callers have only a null or empty result to handle.
 */
#include "framework/ResourceLoader.h"

namespace holdout::Welk {

const Texture* ResourceLoader::LoadTexture(std::string_view path) {
    const Sprite* sprite = Load<Sprite>(path);
    return sprite ? sprite->texture.get() : nullptr;
}

std::optional<std::string> ResourceLoader::LoadText(std::string_view path) {
    auto text = Assets::Read(path);
    if (!text) ReportMissing(path);
    return text;
}

bool ResourceLoader::IsInFolder(std::string_view name, std::string_view folder) {
    // The slash after the folder keeps "ui" from matching "uiOld/a"; an empty folder matches every
    // name.
    return folder.empty() || (name.starts_with(folder) && name.substr(folder.size()).starts_with('/'));
}

void ResourceLoader::ReportMissing(std::string_view path) { Log::Error("资源未找到: {}", path); }

} // namespace holdout::Welk
