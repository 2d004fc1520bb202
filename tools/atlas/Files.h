/*
 * Reads and writes whole files as unchanged bytes, and throws std::runtime_error with the path on
 * failure.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace atlas {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, an error in writing the last buffered bytes would surface only after the
    // check.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

} // namespace atlas
