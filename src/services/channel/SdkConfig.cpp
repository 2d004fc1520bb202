/*
 * Reads the advertising settings at the first request and remembers the outcome, a failure
 * included.
 */
#include "services/channel/SdkConfig.h"

#include "framework/AssetJson.h"

namespace holdout::VorqSDK {

void SdkConfig::LoadConfig() {
    if (std::exchange(isDone, true)) return;
    if (ReadAssetFile("config/AdConfig.json", [](const AssetNode& root) { ReadAsset(root, adConfig.emplace()); }))
        return;
    // `emplace` has run before the reading, so a failure could leave half-read settings.
    adConfig.reset();
    Log::Error("未找到 AdConfig（Resources/AdConfig.asset）。");
}

const AdConfig* SdkConfig::AdConfig() {
    LoadConfig();
    return adConfig ? &*adConfig : nullptr;
}

} // namespace holdout::VorqSDK
