/*
 * Reads the atlas index on first use and builds the texture and sprite objects from it. Textures
 * come first, because a sprite names its texture by its position in that list. An error at any
 * point, even in the last sprite, discards everything read so far and gives an empty atlas with
 * `loaded` false.
 */
#include "engine/render/Atlas.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

using nlohmann::json;

void AddTexture(Atlas& atlas, const std::filesystem::path& folder, const json& entry) {
    auto texture = std::make_unique<Texture::Impl>();
    texture->size = {entry.at("width").get<int>(), entry.at("height").get<int>()};
    texture->file = folder / entry.at("file").get<std::string>();
    if (entry.at("kind") == "repeat") texture->wrap = Texture::Wrap::Repeat;
    // Pages are numbered from 0 in index order, and Device uses the number as the layer in its
    // shared texture.
    if (entry.at("kind") == "page") texture->page = atlas.pageCount++;
    atlas.textures.push_back(std::make_shared<Texture>(std::move(texture)));
}

void AddSprite(Atlas& atlas, const std::string& name, const json& entry) {
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    // The index counts the pivot from the top in the units of the rect; the sprite wants a
    // fraction from the bottom. In a 32 x 64 sprite, (16, 48) becomes (0.5, 0.25).
    const auto [pivotX, pivotY] = entry.at("pivot").get<std::array<float, 2>>();
    const auto [left, top, right, bottom] = entry.at("border").get<std::array<float, 4>>();
    atlas.sprites[name] = Sprite::Create({.name = name,
                                          .texture = atlas.textures.at(entry.at("texture").get<size_t>()),
                                          .rect = {{x, y}, {x + width, y + height}},
                                          .pivot = {pivotX / width, 1 - pivotY / height},
                                          .pixelsPerUnit = entry.at("ppu").get<float>(),
                                          .border = {left, top, right, bottom}});
}

Atlas Load(const std::filesystem::path& folder) {
    try {
        // A file that does not open reads as empty, which the parser rejects with an exception
        // like any damaged index.
        const json index = json::parse(std::ifstream(folder / "index.json"));
        Atlas atlas{.loaded = true};
        for (const json& entry : index.at("textures")) AddTexture(atlas, folder, entry);
        for (const auto& entry : index.at("sprites").items()) AddSprite(atlas, entry.key(), entry.value());
        return atlas;
    } catch (const std::exception&) {
        Log::Error("The atlas in {} is missing or damaged; scripts/build makes it", folder.string());
        return {};
    }
}

} // namespace

const Atlas& Atlas::Get() {
    static const Atlas* const atlas = new Atlas(Load(HOLDOUT_ATLAS_DIR));
    return *atlas;
}

} // namespace engine
