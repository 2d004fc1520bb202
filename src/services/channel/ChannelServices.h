// What the game needs of a store platform and of an advertising network. A port implements the two interfaces over
// its channel's kits. Every callback comes on the main thread, and never inside the call that asked for it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/Engine.h"

namespace holdout::VorqSDK {

enum class Orientation { Portrait, Landscape };

/// A service's own code and words for what happened.
struct ServiceStatus {
    int code = 0;
    std::string message;
};

/// Login, and the rules on minors' play time.
class IStorePlatform {
public:
    virtual ~IStorePlatform() = default;

    virtual void Start(const std::string& gameId, Orientation orientation, Action onStarted,
                       Callback<const ServiceStatus&> onFailed) = 0;
    /// A description of the user; none while nobody is logged in.
    virtual std::optional<std::string> User() const = 0;
    virtual void Login(Callback<bool> onResult) = 0;
    /// Told when the player must stop playing.
    virtual void SetPlayTimeListener(Callback<const ServiceStatus&> onNotice) = 0;
    virtual void StartComplianceCheck(const std::string& gameId, Orientation orientation, bool debug,
                                      Callback<bool> onResult) = 0;
};

enum class AdKind { Reward, FullScreen, Banner };

struct AdRequest {
    AdKind kind = AdKind::Reward;
    std::string codeId;
    std::string userId;
    Orientation orientation = Orientation::Portrait;
    Vec2i sizeDp{0}; ///< of a banner, in density-independent units
};

/// Something that happened to an advertisement.
struct AdNotice {
    enum class Type {
        Cached,
        Shown,
        Clicked,
        Skipped,
        Completed,
        VideoError,
        Reward,
        Closed,
        Removed,
        Rendered,
        RenderError
    };

    Type type = Type::Shown;
    bool rewardValid = false; ///< of Reward
    Vec2 size{0};             ///< of Rendered
    ServiceStatus error;      ///< of RenderError
};

/// A loaded advertisement. Destroying it disposes of it, which is allowed inside one of its own notices.
class IAd {
public:
    virtual ~IAd() = default;

    /// `topLeft` places a banner, in pixels from the top left of the screen.
    virtual void Show(Callback<const AdNotice&> onNotice, Vec2 topLeft = Vec2(0)) = 0;
};

struct AdNetworkSettings {
    std::string appId, appName;
    bool useMediation = false;
    bool debug = false;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Start(const AdNetworkSettings& settings, Callback<bool, const std::string&> onResult) = 0;
    /// Neither callback runs while the network has not started.
    virtual void Load(const AdRequest& request, Callback<std::shared_ptr<IAd>> onLoaded,
                      Callback<const ServiceStatus&> onFailed) = 0;
    /// 0 when the device reports none.
    virtual float ScreenDpi() const = 0;
};

} // namespace holdout::VorqSDK
