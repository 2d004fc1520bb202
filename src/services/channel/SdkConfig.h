#pragma once

#include <optional>
#include <string>

#include "framework/OrderedMap.h"
#include "framework/Reflect.h"

namespace holdout::VorqSDK {

enum class Channel { Jy, Grelm, Tervo, OVRK, None };

/// The shape of a grid advertisement.
enum class GridType { grid_1_1, grid_4_1, grid_1_3 };
BOOST_DESCRIBE_ENUM(GridType, grid_1_1, grid_4_1, grid_1_3)

struct GridAd {
    GridType gridType{};
    std::string adId;
};

/// The ids under which the channels know the game. A build for a channel supplies its own in the asset.
struct AdConfig {
    // The messenger channel.
    std::string JyInterstitialAdId = "jy-interstitial", JyRewardAdId = "jy-reward", JyBannerAdId = "jy-banner";
    OrderedMap<GridType, std::string> gridIds{
        {GridType::grid_1_1, "jy-grid-1-1"}, {GridType::grid_4_1, "jy-grid-4-1"}, {GridType::grid_1_3, "jy-grid-1-3"}};
    // The global channel.
    std::string GrelmInterstitialAdId = "grelm-interstitial", GrelmRewardAdId = "grelm-reward";
    std::string GrelmBannerAdId = "grelm-banner";
    // The store platform's channel, and its advertising network.
    std::string TervoClientId, TervoClientToken, TervoClientPublicKey;
    std::string TervoInterstitialAdId, TervoRewardAdId, TervoBannerAdId;
    std::string VaqAppId, VaqAppName;
    std::string gameId;
    /// Whether the log keeps its informational lines after the boot.
    bool EnableDebugLog = true;
};
BOOST_DESCRIBE_STRUCT(AdConfig, (),
                      (JyInterstitialAdId, JyRewardAdId, JyBannerAdId, gridIds, GrelmInterstitialAdId, GrelmRewardAdId,
                       GrelmBannerAdId, TervoClientId, TervoClientToken, TervoClientPublicKey, TervoInterstitialAdId,
                       TervoRewardAdId, TervoBannerAdId, VaqAppId, VaqAppName, gameId, EnableDebugLog))

/// The channel layer's settings.
class SdkConfig {
public:
    /// False on a device; see `SdkTool::UseDevice`.
    static inline bool inEditor = true;

    /// Acts only once.
    static void LoadConfig();
    /// Null when the asset is missing or malformed.
    static const VorqSDK::AdConfig* AdConfig();

private:
    static inline bool isDone = false;
    static inline std::optional<VorqSDK::AdConfig> adConfig;
};

} // namespace holdout::VorqSDK
