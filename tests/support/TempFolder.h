/*
 * Creates a folder of its own under the system's temporary path and deletes it with its contents
 * at the end of its life. File names are relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {

/// An empty folder that is removed again.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "holdout-test-XXXXXX";
        // mkdtemp() replaces the six X in place, hence the writable string.
        _path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Forked children that leave by _exit() skip this, so the parent's folder outlasts them.
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& file, std::string_view content) const {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << content;
    }
    std::string Read(const std::string& file) const {
        std::ifstream stream(_path / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::filesystem::path _path;
};

} // namespace engine::test
