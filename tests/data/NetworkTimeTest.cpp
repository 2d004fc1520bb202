/*
 * Runs the NTP client against a small UDP server on the loopback address and checks how spans and
 * dates are written out. The server binds its socket and learns its port before its thread starts,
 * so a test can hand the port to the client at once. The device clock is set by hand, which makes
 * the expected times exact.
 */
#include "services/NetworkTime.h"

#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Frames.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;
using Packet = std::vector<std::uint8_t>;

constexpr std::int64_t kServerUnixSeconds = 1'700'000'000;

/// Half a second past that Unix time.
Packet TimePacket(std::int64_t unixSeconds) {
    Packet packet(48);
    // NTP counts from 1900, which is 2'208'988'800 s before the Unix epoch. The sum for the test's
    // time, 3'908'988'800, fits 32 bits only without a sign.
    const auto seconds = static_cast<std::uint32_t>(unixSeconds + 2'208'988'800);
    // The most significant byte goes first, as network order demands.
    for (int i = 0; i < 4; ++i) packet[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    // The fraction counts in units of 2^-32 s, so its top bit alone is 0.5 s.
    packet[44] = 0x80;
    return packet;
}

/// Answers one request on the loopback address. A stranger on another port always answers first, with a wrong time.
class TimeServer {
public:
    explicit TimeServer(std::optional<Packet> answer) {
        const timeval patience{.tv_sec = 5};
        // Without this limit a client that never asks would leave the thread in recvfrom and the
        // destructor in join.
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(_socket, Generic(_address), _length), 0);
        // The address was bound with port 0, so the system picked a free one; this reads it back
        // for Port().
        getsockname(_socket, Generic(_address), &_length);
        _thread = std::thread([this, answer] { Serve(answer); });
    }
    ~TimeServer() {
        // The thread uses both sockets, so it has to end before they are closed.
        _thread.join();
        close(_socket);
        close(_stranger);
    }

    int Port() const { return ntohs(_address.sin_port); }

private:
    static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Serve(const std::optional<Packet>& answer) {
        Packet request(64);
        sockaddr_in client{};
        ASSERT_EQ(recvfrom(_socket, request.data(), request.size(), 0, Generic(client), &_length), 48);
        EXPECT_EQ(request[0], 0x1B);
        const Packet forged = TimePacket(0);
        sendto(_stranger, forged.data(), forged.size(), 0, Generic(client), _length);
        // Without an answer the client hears only the stranger and has to give up by itself.
        if (answer) sendto(_socket, answer->data(), answer->size(), 0, Generic(client), _length);
    }

    int _socket = socket(AF_INET, SOCK_DGRAM, 0), _stranger = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t _length = sizeof _address;
    std::thread _thread;
};

TEST(NetworkTime, TakesTheTimeOnlyFromTheServerItAsked) {
    WallClock::Set(std::chrono::sys_days(2020y / 1 / 1));
    const TimeServer server(TimePacket(kServerUnixSeconds));
    NetworkTime& client = Object::Create("NetworkTime").Add<NetworkTime>();
    client.ntpServer = "127.0.0.1";
    client.ntpPort = server.Port();
    EXPECT_EQ(NetworkTime::GetNetworkDateTime(), LocalNow());

    NetworkTime::ForceSync();
    Application::RunFrame(0);
    // Waits at most 5 s and runs no frames meanwhile, so the answer has to arrive outside the
    // frame loop.
    for (int i = 0; i < 500 && !NetworkTime::IsNetworkTimeAvailable(); ++i) std::this_thread::sleep_for(10ms);
    WallClock::Advance(3);
    // The packet's half second and the 3 s since the sync make the 3500 ms.
    EXPECT_EQ(NetworkTime::GetUnixTimestampMilliseconds(), kServerUnixSeconds * 1000 + 3500);
    EXPECT_FLOAT_EQ(NetworkTime::GetLastSyncInterval(), 3);
}

TEST(NetworkTime, SilenceAndAShortAnswerGiveNoTime) {
    test::LogCapture log;
    // The temporary server lives until the end of the full expression, so it answers during the
    // call and is joined after it.
    EXPECT_FALSE(NetworkTime::GetNetworkTime("127.0.0.1", TimeServer(std::nullopt).Port()));
    EXPECT_FALSE(NetworkTime::GetNetworkTime("127.0.0.1", TimeServer(Packet(47)).Port()));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("NTP获取时间异常: ")));
}

TEST(NetworkTime, FormatsSpansAndDates) {
    // The largest unit that isn't zero decides which are shown, and the rest is cut off, not
    // rounded: 59999 ms gives 59 seconds.
    EXPECT_EQ(NetworkTime::FormatTimeSpan(24h + 5min), "1天0小时5分钟");
    EXPECT_EQ(NetworkTime::FormatTimeSpan(1h + 59s), "1小时0分钟");
    EXPECT_EQ(NetworkTime::FormatTimeSpan(61s), "1分钟1秒");
    EXPECT_EQ(NetworkTime::FormatTimeSpan(59999ms), "59秒");
    EXPECT_EQ(NetworkTime::FormatDateTime(std::chrono::local_days(2024y / 3 / 1) + 7h + 5min), "03月01日07时05分");
}

} // namespace
} // namespace holdout
