/*
 * Checks the sound service through its shared instance: how effects share a fixed set of sources,
 * which settings are stored, and what an unknown key does. Settings go through Prefs, so
 * destroying the instance and asking for it again stands for a restart.
 */
#include "services/AudioManager.h"

#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "engine/storage/Prefs.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

TEST(AudioManager, ASixthEffectCutsOffTheFirst) {
    AudioManager& audio = *AudioManager::Instance();
    for (int key = 0; key < 6; ++key) audio.PlaySFX(static_cast<AudioKey>(key), 0.5f);
    // Five sources are used in turn, so the sixth effect lands on the first one again. The 0.5
    // asked for is multiplied by the effects volume of 0.5, which gives 0.25.
    const int expected[] = {5, 1, 2, 3, 4};
    ASSERT_EQ(audio.SfxSources().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(audio.SfxSources()[i]->Clip(), AudioManager::GetAudioClip(static_cast<AudioKey>(expected[i])));
        EXPECT_EQ(audio.SfxSources()[i]->Volume(), 0.25f);
    }
}

TEST(AudioManager, VolumesAndVibrationSurviveARestartButMutesDoNot) {
    Ref<AudioManager> audio = AudioManager::Instance();
    EXPECT_EQ(std::tuple(audio->GetMusicVolume(), audio->GetVibrateEnable()), std::tuple(0.5f, true));
    audio->SetMusicMute(true);
    // Setting an audible volume lifts the mute, and 1.5 is cut to 1 before it is stored. A volume
    // of 0, as for the effects below, leaves the mute on.
    audio->SetMusicVolume(1.5f);
    EXPECT_FALSE(audio->MusicSource().Muted());
    EXPECT_EQ(Prefs::GetFloat("MUSIC_VOLUME"), 1);
    audio->SetSFXMute(true);
    audio->SetSFXVolume(0);
    EXPECT_TRUE(audio->SfxSources()[4]->Muted());
    audio->SetVibrateEnable(false);

    audio->GetObject().DestroyNow();
    audio = AudioManager::Instance();
    EXPECT_EQ(std::tuple(audio->MusicSource().Volume(), audio->GetSFXVolume()), std::tuple(1.f, 0.f));
    EXPECT_FALSE(audio->GetSFXMute() || audio->GetVibrateEnable());
}

TEST(AudioManager, TheLowPassHasItsUsualCutoffs) {
    AudioManager& audio = *AudioManager::Instance();
    const auto state = [&] {
        return std::pair(audio.GetMusicLowPass(), audio.GetObject().Get<LowPassFilter>()->Cutoff());
    };
    // A cutoff of -1 asks for the default, 950 with the filter on and 22000 with it off.
    audio.SetMusicLowPass(true, -1);
    EXPECT_EQ(state(), std::pair(true, 950.f));
    audio.SetMusicLowPass(false, -1);
    EXPECT_EQ(state(), std::pair(false, 22000.f));
}

TEST(AudioManager, EveryKeyHasAClipAndAnUnknownOneLeavesTheMusicPlaying) {
    AudioManager& audio = *AudioManager::Instance();
    for (const AudioKey key : AudioConfig::GetAvailableAudioKeys())
        EXPECT_TRUE(audio.HasAudioClip(key)) << ToString(key);
    audio.PlayMusic(AudioKey::游戏主页BGM);
    // Captured only from here, so the list holds exactly the two warnings of the unknown key, in
    // order.
    test::LogCapture log;
    audio.PlayMusic(static_cast<AudioKey>(99));
    EXPECT_THAT(log.warnings, testing::ElementsAre("未找到AudioKey: 99 对应的音频配置", "未找到音频Key: 99"));
    EXPECT_EQ(audio.MusicSource().Clip(), AudioClip::Find("music_home"));
    EXPECT_TRUE(audio.MusicSource().Loops());
}

} // namespace
} // namespace holdout
