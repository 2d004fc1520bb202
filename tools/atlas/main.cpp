/*
 * Runs the atlas build on three folders from the command line; the exit status is 0 for success, 1
 * for a failed build and 2 for a wrong number of arguments.
 */
#include "atlas/Atlas.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: make_atlas ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        const atlas::Summary summary = atlas::Build({.art = argv[1], .output = argv[2], .cache = argv[3]});
        fmt::print("{} sprites on {} pages, {} rendered anew\n", summary.sprites, summary.pages, summary.rendered);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
