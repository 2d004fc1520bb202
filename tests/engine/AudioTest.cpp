/*
 * Tests sound at three depths: the low-pass filter on generated tones, the reading of damaged clip
 * files, and players on an opened device. The device tests use SDL's dummy driver, chosen before
 * Audio::Open, so they need no sound hardware. Decoding and playing go on in real time, so these
 * tests wait on the clock instead of running frames.
 */
#include "engine/audio/Audio.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/LowPass.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/storage/Assets.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Of a tone that has been through the filter for a second, as a share of what went in.
double LevelAfterFilter(double tone, float cutoff) {
    constexpr double kAmplitude = 20'000;
    LowPass filter;
    std::array<std::int16_t, 2048> block;
    for (int frame = 0; frame < LowPass::kSampleRate;) {
        // Left and right samples alternate, so a block of 2048 holds 1024 frames, and the frame
        // count runs on across blocks to keep the tone unbroken.
        for (std::size_t i = 0; i < block.size(); i += 2, ++frame) {
            const double phase = 2 * std::numbers::pi * tone * frame / LowPass::kSampleRate;
            block[i] = block[i + 1] = static_cast<std::int16_t>(kAmplitude * std::sin(phase));
        }
        filter.Process(block, cutoff);
    }
    // Only the last block is measured, when the filter has settled.
    return std::ranges::max(block) / kAmplitude;
}

TEST(Audio, TheLowPassKeepsTheBassAndCutsTheTreble) {
    EXPECT_NEAR(LevelAfterFilter(100, 950), 1, 0.01);
    // At the cutoff itself the level falls to 1/√2, about 0.707.
    EXPECT_NEAR(LevelAfterFilter(950, 950), 0.707, 0.01);
    EXPECT_LT(LevelAfterFilter(8000, 950), 0.02);
    // A cutoff of 0 leaves the sound as it is.
    EXPECT_NEAR(LevelAfterFilter(8000, 0), 1, 0.01);
}

TEST(Audio, AClipThatIsCutShortIsReportedOnceWithoutADevice) {
    // Read before the asset folder is changed, since the clip lies in the usual one.
    const std::string whole = Assets::Read("audio/victory.ogg").value();
    const test::TempFolder folder;
    folder.Write("audio/whole.ogg", whole);
    folder.Write("audio/mid_page.ogg", whole.substr(0, whole.size() - 1));
    // Every Ogg page starts with this mark, so the cut drops the last page whole and leaves no
    // broken one behind.
    folder.Write("audio/between_pages.ogg", whole.substr(0, whole.rfind("OggS")));
    folder.Write("audio/empty.ogg", "");
    Assets::SetFolder(folder.Path());

    test::LogCapture log;
    EXPECT_NE(AudioClip::Find("whole"), nullptr);
    for (const char* name : {"absent", "mid_page", "between_pages", "empty", "empty"}) {
        EXPECT_EQ(AudioClip::Find(name), nullptr) << name;
    }
    // One each for the two cut clips and the empty one, whose second lookup adds none; an absent
    // clip isn't an error.
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST(Audio, ADeviceDecodesEveryClipAndPlaysEachOnItsOwnChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::LogCapture log;
    Audio::Open();
    Object& object = Object::Create("Speakers");
    SoundPlayer& looping = object.Add<SoundPlayer>();
    SoundPlayer& once = object.Add<SoundPlayer>();
    object.Add<LowPassFilter>(looping).SetCutoff(950);
    looping.Play(AudioClip::Find("click"), true);
    once.Play(AudioClip::Find("click"));

    // Waits up to 5 s for the single play to end. The looping one must go on, though both play the
    // same clip.
    for (int i = 0; i < 500 && once.Sounding(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(once.Sounding());
    EXPECT_TRUE(looping.Sounding());
    object.SetActive(false);
    EXPECT_FALSE(looping.Sounding());
    Audio::Close();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Audio, SoundStandsStillWhileTheApplicationIsOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open();
    SoundPlayer& player = Object::Create("Speaker").Add<SoundPlayer>();
    player.Play(AudioClip::Find("click"));
    Application::GoOut();
    std::this_thread::sleep_for(600ms); // far longer than the clip
    // A paused sound still counts as sounding, and it may end only after the return.
    EXPECT_TRUE(player.Sounding());

    Application::ComeBack();
    for (int i = 0; i < 500 && player.Sounding(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(player.Sounding());
    Audio::Close();
}

} // namespace
} // namespace engine
