/*
 * Measures and rasterises the characters of a single font through FreeType. Everything goes
 * through the Typeface that Immortal hands out, and carries on without a font: HasGlyph is then
 * false, Advance gives a full square, BaselineDrop gives 0 and Render an empty mask. Measuring
 * works in unscaled font units, so it does not depend on the pixel size that Render last set on
 * the face.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphMask.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf";
/// It fills the square of the Chinese characters.
constexpr char32_t kSquareCharacter = U'国';

struct Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr; ///< Null if the font is missing.
    float middle = 0;       ///< Of the Chinese characters, above the baseline, for a size of 1.

    Typeface() {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontFile, 0, &face) != 0) {
            face = nullptr;
            Log::Error("The font {} is missing (package fonts-smiley-sans)", kFontFile);
        } else if (FT_Load_Char(face, kSquareCharacter, FT_LOAD_NO_SCALE) == 0) {
            // The centre of the ink, its top less half its height: a top of 800 and a height of
            // 900 units give 350, which is 0.35 at 1000 units to the em.
            middle = ToSizeOne(face->glyph->metrics.horiBearingY - face->glyph->metrics.height / 2);
        }
    }

    float ToSizeOne(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

} // namespace

bool Font::HasGlyph(char32_t character) {
    const FT_Face face = Immortal<Typeface>().face;
    // FreeType answers with index 0 for a character that the font lacks.
    return face && FT_Get_Char_Index(face, character) != 0;
}

float Font::Advance(char32_t character, float size) {
    const Typeface& typeface = Immortal<Typeface>();
    if (!typeface.face) return size;
    FT_Fixed advance = 0;
    FT_Get_Advance(typeface.face, FT_Get_Char_Index(typeface.face, character), FT_LOAD_NO_SCALE, &advance);
    return typeface.ToSizeOne(advance) * size;
}

float Font::BaselineDrop(float size) { return Immortal<Typeface>().middle * size; }

GlyphMask GlyphMask::Render(char32_t character, float size) {
    constexpr FT_UInt kDotsPerInch = 72; // Makes a point a pixel.
    const FT_Face face = Immortal<Typeface>().face;
    if (!face || character < U' ' ||
        FT_Set_Char_Size(face, 0, RoundToInt(size * 64), kDotsPerInch, kDotsPerInch) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The bitmap belongs to the face's glyph slot, which the next load overwrites, so the coverage
    // is copied out.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphMask mask{Vec2i(bitmap.width, bitmap.rows), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (std::ptrdiff_t y = 0; y < mask.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied by
        // itself.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.size.x);
    }
    return mask;
}

} // namespace engine
