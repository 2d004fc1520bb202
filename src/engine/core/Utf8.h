#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Refills `characters`. A broken sequence gives the replacement character.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& characters);

} // namespace engine
