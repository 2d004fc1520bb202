/*
 * Reads and lists files below one folder, which CurrentFolder holds for the whole process and
 * SetFolder can swap.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

fs::path& CurrentFolder() {
    static fs::path folder = HOLDOUT_ASSET_DIR;
    return folder;
}

} // namespace

const fs::path& Folder() { return CurrentFolder(); }

void SetFolder(fs::path folder) { CurrentFolder() = std::move(folder); }

std::optional<std::string> Read(std::string_view file) {
    const std::ifstream stream(Folder() / file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const fs::path root = Folder() / folder;
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that is missing gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        // The extension is compared with its dot: for `.json`, `a/b.json` under the root is listed
        // as `a/b`.
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

} // namespace engine::Assets
