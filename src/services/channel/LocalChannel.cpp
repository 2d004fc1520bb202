/*
 * Plays both channel services without any kit, answering through Later with what the public fields
 * say. Those success fields are read when the answer falls due, so they can still be changed after
 * the request, whereas the notices of an advertisement are settled when Show is called. Load hands
 * out LocalAd objects, which record their showings in the network they came from and keep its
 * count of undisposed advertisements.
 */
#include "services/channel/LocalChannel.h"

namespace holdout::VorqSDK {
namespace {

using Notice = AdNotice::Type;
using Viewing = LocalAdNetwork::Viewing;

ServiceStatus Refusal() { return {1, "refused by the local stand-in"}; }

/// On unscaled time, because videos are asked for while a battle is frozen.
template <class Function>
void Later(Tracked* owner, Function function) {
    // Above zero, so that the answer does not come inside the call that asked for it.
    constexpr float kAnyTimeAtAll = 0.001f;
    Tween::After(kAnyTimeAtAll, {owner, std::move(function)}).Unscaled();
}

// Each course of a video ends with Closed, however it went, because that is the notice on which
// OVRKAdManager settles a request. Banners get none.
std::vector<AdNotice> NoticesOf(const AdRequest& request, Viewing viewing) {
    if (request.kind == AdKind::Banner) {
        if (viewing == Viewing::Broken) return {{.type = Notice::RenderError, .error = Refusal()}};
        return {{.type = Notice::Rendered, .size = request.sizeDp}, {Notice::Shown}};
    }
    if (viewing == Viewing::Broken) return {{Notice::VideoError}, {Notice::Closed}};
    if (viewing == Viewing::ClosedEarly) return {{Notice::Shown}, {Notice::Skipped}, {Notice::Closed}};
    // RewardInvalid has no meaning for this kind, which then runs as if watched.
    if (request.kind == AdKind::FullScreen) return {{Notice::Shown}, {Notice::Completed}, {Notice::Closed}};
    // Only Watched and RewardInvalid get this far. Both send a Reward notice, so the receiver must
    // look at its flag and not just at its arrival.
    return {{Notice::Shown}, {Notice::Completed}, {Notice::Reward, viewing == Viewing::Watched}, {Notice::Closed}};
}

class LocalAd final : public IAd, public Tracked {
public:
    LocalAd(LocalAdNetwork& network, AdRequest request) : _network(network), _request(std::move(request)) {
        ++network.undisposedAds;
    }
    ~LocalAd() override {
        // The advertisement is shared and may outlive its network, hence the test.
        if (_network) --_network->undisposedAds;
    }

    void Show(Callback<const AdNotice&> onNotice, Vec2 topLeft) override {
        _network->showings.push_back({_request.kind, topLeft});
        for (const AdNotice& notice : NoticesOf(_request, _network->viewing)) {
            // Each notice is a delayed call of its own with the same delay, so their order rests
            // on the tweens firing in the order they were started.
            Later(this, [onNotice, notice] { onNotice(notice); });
        }
    }

private:
    Ref<LocalAdNetwork> _network;
    AdRequest _request;
};

} // namespace

void LocalStorePlatform::Start(const std::string& /*gameId*/, Orientation orientation, Action onStarted,
                               Callback<const ServiceStatus&> onFailed) {
    startedWith = orientation;
    Later(this, [this, onStarted, onFailed] { startSucceeds ? onStarted() : onFailed(Refusal()); });
}

void LocalStorePlatform::Login(Callback<bool> onResult) {
    Later(this, [this, onResult] {
        // Set before the answer, so that the callback can already read User(). A name scripted
        // beforehand is kept, and a failed login does not clear it.
        if (loginSucceeds && !user) user = "local player";
        onResult(loginSucceeds);
    });
}

void LocalStorePlatform::StartComplianceCheck(const std::string& /*gameId*/, Orientation /*orientation*/,
                                              bool /*debug*/, Callback<bool> onResult) {
    Later(this, [this, onResult] { onResult(compliancePasses); });
}

void LocalAdNetwork::Start(const AdNetworkSettings& /*settings*/, Callback<bool, const std::string&> onResult) {
    Later(this, [this, onResult] {
        // Set before the answer, because the callback may call Load at once, as OnQuendleInit does
        // through LoadRewardAd, and Load drops requests until this is true.
        _started = startSucceeds;
        onResult(_started, _started ? "local stand-in" : Refusal().message);
    });
}

void LocalAdNetwork::Load(const AdRequest& request, Callback<std::shared_ptr<IAd>> onLoaded,
                          Callback<const ServiceStatus&> onFailed) {
    // Recorded even when the network has not started and the request goes unanswered.
    requests.push_back(request);
    if (!_started) return;
    // The request is captured by value, since the caller's may be gone by the time this runs.
    Later(this, [this, request, onLoaded, onFailed] {
        loadSucceeds ? onLoaded(std::make_shared<LocalAd>(*this, request)) : onFailed(Refusal());
    });
}

} // namespace holdout::VorqSDK
