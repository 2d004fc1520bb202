// Stand-ins for the channel's services, for machines that have none. Their public fields script what they answer
// and record what they were asked. Every answer comes in a later frame.
#pragma once

#include <vector>

#include "services/channel/ChannelServices.h"

namespace holdout::VorqSDK {

class LocalStorePlatform final : public IStorePlatform, public Tracked {
public:
    bool startSucceeds = true;
    bool loginSucceeds = true;
    bool compliancePasses = true;
    std::optional<std::string> user;

    std::optional<Orientation> startedWith;

    void SendPlayTimeNotice(const ServiceStatus& notice) const { _onPlayTimeNotice(notice); }

    void Start(const std::string& gameId, Orientation orientation, Action onStarted,
               Callback<const ServiceStatus&> onFailed) override;
    std::optional<std::string> User() const override { return user; }
    void Login(Callback<bool> onResult) override;
    void SetPlayTimeListener(Callback<const ServiceStatus&> onNotice) override { _onPlayTimeNotice = onNotice; }
    void StartComplianceCheck(const std::string& gameId, Orientation orientation, bool debug,
                              Callback<bool> onResult) override;

private:
    Callback<const ServiceStatus&> _onPlayTimeNotice;
};

class LocalAdNetwork final : public IAdNetwork, public Tracked {
public:
    /// How the showing of a video goes.
    enum class Viewing { Watched, ClosedEarly, RewardInvalid, Broken };
    struct Showing {
        AdKind kind;
        Vec2 topLeft;
    };

    bool startSucceeds = true;
    bool loadSucceeds = true;
    Viewing viewing = Viewing::Watched;
    float dpi = 0;

    std::vector<AdRequest> requests;
    std::vector<Showing> showings;
    int undisposedAds = 0;

    void Start(const AdNetworkSettings& settings, Callback<bool, const std::string&> onResult) override;
    void Load(const AdRequest& request, Callback<std::shared_ptr<IAd>> onLoaded,
              Callback<const ServiceStatus&> onFailed) override;
    float ScreenDpi() const override { return dpi; }

private:
    bool _started = false;
};

} // namespace holdout::VorqSDK
