/*
 * Decodes the files in the `src` folder beside the assets line by line and checks that the font
 * has a glyph for each character found. Two last checks make sure that files were read at all and
 * that a missing glyph would be noticed.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/storage/Assets.h"
#include "framework/Engine.h"

namespace holdout {
namespace {

// Whole files, not only their quoted texts: the names of enumerators are shown too.
TEST(FontCoverage, HasEveryCharacterOfTheSourceCode) {
    std::set<char32_t> seen;
    std::vector<char32_t> characters;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Folder().parent_path() / "src")) {
        if (!file.is_regular_file()) continue;
        std::ifstream source(file.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            DecodeUtf8(line, characters);
            for (const char32_t character : characters) {
                // Leaves out control characters such as tabs, and reports a missing character only
                // at the first place where it is met.
                if (character < U' ' || !seen.insert(character).second) continue;
                EXPECT_TRUE(Font::HasGlyph(character))
                    << fmt::format("{}:{}: U+{:04X}", file.path().string(), number, static_cast<unsigned>(character));
            }
        }
    }
    EXPECT_TRUE(seen.contains(U'僵')) << "the sources were not read";
    EXPECT_FALSE(Font::HasGlyph(U'★')) << "a missing character would go unnoticed";
}

} // namespace
} // namespace holdout
