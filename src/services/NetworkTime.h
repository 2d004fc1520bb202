#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/DateTime.h"
#include "framework/Engine.h"

namespace holdout {

/// Asks a time server for the time at intervals, on worker threads, and keeps the device's offset from it.
/// The game's own clock does not use it, and no scene carries it. Dates and times are local.
class NetworkTime final : public Component {
public:
    static constexpr int kNtpPort = 123;

    float interval = 10; ///< seconds of scaled time between queries
    std::string ntpServer = "pool.ntp.org";
    int ntpPort = kNtpPort;

    NetworkTime();

    /// Null unless a scene has carried one.
    static Ref<NetworkTime> Instance() { return s_instance; }

    /// One SNTP exchange. Blocks for up to two seconds; none without an answer, or after an error line.
    static std::optional<DateTime> GetNetworkTime(const std::string& server, int port = kNtpPort);

    static bool IsNetworkTimeAvailable();
    /// Seconds since 0001-01-01; before any answer, with a warning, since the game's start.
    static float GetNetworkTimestamp();
    /// The device's own before any answer.
    static DateTime GetNetworkDateTime();
    static std::int64_t GetUnixTimestamp();
    static std::int64_t GetUnixTimestampMilliseconds();
    /// Seconds since the last answer; 0 before any.
    static float GetLastSyncInterval();
    /// Has the next frame query.
    static void ForceSync();

    static float GetTimeDifference(float a, float b) { return std::abs(a - b); }
    static std::chrono::milliseconds GetTimeDifference(DateTime a, DateTime b) { return std::chrono::abs(a - b); }
    static std::string FormatTimestamp(float unixSeconds);
    static std::string FormatDateTime(DateTime time);
    static std::string FormatTimeSpan(std::chrono::milliseconds span);

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Answer;
    struct Mailbox;

    static void Query(const std::string& server, int port, const std::shared_ptr<Mailbox>& mailbox);
    static std::optional<Answer> LastAnswer();

    static inline Ref<NetworkTime> s_instance;
    float timer = 0;
    std::shared_ptr<Mailbox> _mailbox; ///< shared with the workers, which may outlive the component
};

} // namespace holdout
