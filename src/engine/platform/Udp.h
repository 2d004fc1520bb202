#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::Udp {

/// Sends one datagram to the host's first address and waits for one from that same address and port. None when the
/// wait runs out; any other failure throws. It blocks, so call it on a worker thread.
std::optional<std::vector<std::uint8_t>>
Exchange(const std::string& host, int port, std::span<const std::uint8_t> request, std::chrono::milliseconds wait);

} // namespace engine::Udp
