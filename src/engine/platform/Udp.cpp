/*
 * Makes one blocking request and answer over UDP: resolve the host, connect a socket to the first
 * address, send, poll, then read. Failing calls become exceptions, and destructors free the
 * address list and the socket on each way out.
 */
#include "engine/platform/Udp.h"

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::Udp {
namespace {

// `recv` cuts a longer datagram to this size without an error.
constexpr std::size_t kLongestAnswer = 1500;

template <class Result>
Result Checked(Result result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> Resolve(const std::string& host, int port) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        // getaddrinfo returns error codes of its own instead of setting errno, so Checked does not
        // fit here.
        throw std::runtime_error(gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

struct Socket {
    explicit Socket(int family) : descriptor(Checked(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket")) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    const int descriptor;
};

} // namespace

std::optional<std::vector<std::uint8_t>>
Exchange(const std::string& host, int port, std::span<const std::uint8_t> request, std::chrono::milliseconds wait) {
    const auto address = Resolve(host, port);
    const Socket link(address->ai_family);
    // Connected, the socket drops what anyone else sends to it.
    Checked(connect(link.descriptor, address->ai_addr, address->ai_addrlen), "connect");
    Checked(send(link.descriptor, request.data(), request.size(), 0), "send");

    pollfd readable{.fd = link.descriptor, .events = POLLIN};
    // Zero means that the time ran out. A negative `wait` would block without limit.
    if (Checked(poll(&readable, 1, static_cast<int>(wait.count())), "poll") == 0) return std::nullopt;
    std::vector<std::uint8_t> answer(kLongestAnswer);
    // A datagram can still be dropped after poll has announced it, for instance over a bad
    // checksum. Without the flag, `recv` would then block past `wait`; with it, the call throws.
    const auto length = Checked(recv(link.descriptor, answer.data(), answer.size(), MSG_DONTWAIT), "recv");
    answer.resize(static_cast<std::size_t>(length));
    return answer;
}

} // namespace engine::Udp
