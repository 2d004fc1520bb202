/*
 * Keeps an estimate of how far the device's clock is from a time server's. `OnUpdate` counts frame
 * time and starts a detached worker, which does the blocking exchange and leaves its result in a
 * mailbox guarded by a mutex. The static getters read that mailbox through `LastAnswer` and add
 * the stored offset to the device's present time, so they do not wait for the network. Until an
 * answer arrives they fall back to local values.
 */
#include "services/NetworkTime.h"

#include <array>
#include <mutex>
#include <thread>

#include <boost/endian/conversion.hpp>

#include "engine/platform/Udp.h"

namespace holdout {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

// RFC 4330
constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kVersion3Client = 0x1B;
constexpr std::size_t kTransmitSecondsAt = 40, kTransmitFractionAt = 44;
constexpr chrono::sys_days kNtpEpoch = 1900y / 1 / 1;
constexpr auto kAnswerWait = 2000ms;

WallClock::Instant TransmitTime(std::span<const std::uint8_t> packet) {
    if (packet.size() < kPacketSize) throw std::runtime_error("the answer is too short");
    const std::int64_t seconds = boost::endian::load_big_u32(&packet[kTransmitSecondsAt]);
    // Held in 64 bits because the fraction is multiplied by 1000 before the shift, which would
    // overflow 32 bits. The fraction counts parts of 2^32: 2147483648 * 1000 >> 32 is 500 ms.
    const std::int64_t fraction = boost::endian::load_big_u32(&packet[kTransmitFractionAt]);
    return kNtpEpoch + chrono::seconds(seconds) + chrono::milliseconds(fraction * 1000 >> 32);
}

} // namespace

struct NetworkTime::Answer {
    DateTime lastNetworkTime;
    DateTime lastNetworkTick; ///< the device's time when it arrived
    chrono::milliseconds timeOffset;
};

struct NetworkTime::Mailbox {
    std::mutex mutex;
    std::optional<Answer> answer;
};

NetworkTime::NetworkTime() : _mailbox(std::make_shared<Mailbox>()) {}

void NetworkTime::OnCreate() {
    // The first component stays the instance; a later one removes itself and leaves `s_instance`
    // alone.
    if (s_instance) return GetObject().Destroy();
    s_instance = this;
    GetObject().KeepAcrossScenes();
}

void NetworkTime::OnUpdate() {
    timer += Time::Delta();
    if (timer < interval) return;
    timer = 0;
    // `std::thread` copies its arguments, so the worker has its own server name and its own share
    // of the mailbox and does not touch the component. The first query comes only after a full
    // `interval`, unless `ForceSync` is called.
    std::thread(Query, ntpServer, ntpPort, _mailbox).detach();
}

std::optional<DateTime> NetworkTime::GetNetworkTime(const std::string& server, int port) {
    // The remaining 47 bytes are zero.
    constexpr std::array<std::uint8_t, kPacketSize> kRequest{kVersion3Client};
    try {
        if (const auto packet = Udp::Exchange(server, port, kRequest, kAnswerWait)) {
            return ToLocalTime(TransmitTime(*packet));
        }
    } catch (const std::exception& error) {
        // The exception must stop here: one that escaped a worker thread would end the program.
        Log::Error("NTP获取时间异常: {}", error.what());
    }
    return std::nullopt;
}

void NetworkTime::Query(const std::string& server, int port, const std::shared_ptr<Mailbox>& mailbox) {
    const auto time = GetNetworkTime(server, port);
    if (!time) return Log::Error("获取NTP时间失败");
    // Read after the exchange, so that the offset compares both clocks at the moment of arrival. A
    // server at 12:00:05 and a device at 12:00:00 give +5 s.
    const DateTime now = LocalNow();
    Log::Info("NTP网络时间：{}.{:03}", FormatTime("%F %T", *time),
              (*time - chrono::floor<chrono::seconds>(*time)).count());
    // Locked only for the store, not during the exchange, so a getter on the main thread does not
    // wait for the network.
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->answer = {*time, now, *time - now};
}

std::optional<NetworkTime::Answer> NetworkTime::LastAnswer() {
    if (!s_instance) return std::nullopt;
    const std::scoped_lock lock(s_instance->_mailbox->mutex);
    // Returns a copy, which stays valid after the lock is released and a worker writes a newer
    // answer.
    return s_instance->_mailbox->answer;
}

bool NetworkTime::IsNetworkTimeAvailable() { return LastAnswer().has_value(); }

float NetworkTime::GetNetworkTimestamp() {
    if (IsNetworkTimeAvailable()) {
        return chrono::duration<float>(GetNetworkDateTime().time_since_epoch() + kTicksAtUnixEpoch).count();
    }
    Log::Warning("网络时间未初始化，使用本地时间");
    return static_cast<float>(Time::Now());
}

DateTime NetworkTime::GetNetworkDateTime() {
    const auto answer = LastAnswer();
    return LocalNow() + (answer ? answer->timeOffset : 0ms);
}

std::int64_t NetworkTime::GetUnixTimestamp() { return GetUnixTimestampMilliseconds() / 1000; }

std::int64_t NetworkTime::GetUnixTimestampMilliseconds() {
    // The network time is held as local time, so it is turned back to UTC before counting from the
    // Unix epoch.
    return FromLocalTime(GetNetworkDateTime()).time_since_epoch().count();
}

float NetworkTime::GetLastSyncInterval() {
    const auto answer = LastAnswer();
    // Measured on the device's clock, so changing that clock between answers changes the result.
    return answer ? chrono::duration<float>(LocalNow() - answer->lastNetworkTick).count() : 0;
}

void NetworkTime::ForceSync() {
    // The next `OnUpdate` then passes its interval test. Without an instance the call does
    // nothing.
    if (s_instance) s_instance->timer = s_instance->interval;
}

std::string NetworkTime::FormatTimestamp(float unixSeconds) {
    return FormatDateTime(ToLocalTime(WallClock::Instant(chrono::seconds(static_cast<std::int64_t>(unixSeconds)))));
}

std::string NetworkTime::FormatDateTime(DateTime time) { return FormatTime("%m月%d日%H时%M分", time); }

std::string NetworkTime::FormatTimeSpan(chrono::milliseconds span) {
    // Each remainder drops the larger units: 93784 s splits into 1 day, 2 hours, 3 minutes and 4
    // seconds. The largest unit that is not zero picks the format, so this one prints days, hours
    // and minutes and leaves out the seconds.
    const auto days = span / 24h, hours = span % 24h / 1h, minutes = span % 1h / 1min, seconds = span % 1min / 1s;
    if (days >= 1) return fmt::format("{}天{}小时{}分钟", days, hours, minutes);
    if (hours >= 1) return fmt::format("{}小时{}分钟", hours, minutes);
    if (minutes >= 1) return fmt::format("{}分钟{}秒", minutes, seconds);
    return fmt::format("{}秒", seconds);
}

} // namespace holdout
