#include "atlas/Rasterizer.h"

#include "atlas/Files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace atlas {
namespace fs = std::filesystem;
namespace {

/// Its complaints go to our own standard error.
bool Convert(const fs::path& svg, const fs::path& png) {
    const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("cannot start rsvg-convert (package librsvg2-bin)");
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Rasterizer::Rasterizer(fs::path cache) : _cache(std::move(cache)) { fs::create_directories(_cache); }

Bitmap Rasterizer::Render(const std::string& svg) {
    const fs::path cached = _cache / fmt::format("{:016x}-{}.png", std::hash<std::string>()(svg), svg.size());
    if (Bitmap bitmap = Bitmap::LoadPng(cached); bitmap.width > 0) return bitmap;

    // Rendered under a name of its own and then renamed, so that no other build reads half a file.
    const std::string scratch = _cache / fmt::format("scratch-{}-{}", getpid(), _misses++);
    const fs::path input = scratch + ".svg", output = scratch + ".png";
    WriteFile(input, svg);
    Bitmap bitmap = Convert(input, output) ? Bitmap::LoadPng(output) : Bitmap();
    fs::remove(input);
    if (bitmap.width == 0) {
        fs::remove(output);
        throw std::runtime_error("rsvg-convert could not render it");
    }
    fs::rename(output, cached);
    return bitmap;
}

} // namespace atlas
