/*
 * Decodes UTF-8 in one pass, taking each sequence's length from the leading ones of its first
 * byte.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

void DecodeUtf8(std::string_view text, std::vector<char32_t>& characters) {
    constexpr char32_t kReplacement = 0xfffd;
    characters.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // 0 is ASCII and 1 a stray continuation byte. E4 BD A0 gives 3, keeps the low four bits of
        // E4 and ends as U+4F60.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // A byte that breaks the sequence is not consumed, so it starts the next character.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters.push_back(valid ? character : kReplacement);
    }
}

} // namespace engine
