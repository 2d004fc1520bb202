#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that come with the game. Typed things are found by name through their own classes: `Sprite::Find`,
/// `SkeletonData::Find`, `AudioClip::Find` and `Template::Find`.
namespace engine::Assets {

const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

/// By its path under the folder, with its extension.
std::optional<std::string> Read(std::string_view file);
/// The files with that extension at any depth under `folder`, sorted, as paths from there without the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace engine::Assets
