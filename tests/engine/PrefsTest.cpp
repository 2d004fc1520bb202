/*
 * Stores preferences in temporary folders and reopens them to see what survived. Opening a folder
 * again makes the next reads come from disk, which is how most tests check saving. The harder
 * cases kill the process, damage the file, take away the room to write or hold the profile's lock.
 * A LogCapture counts the errors, since one mishap should be reported once.
 */
#include "engine/storage/Prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/ProfileFile.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Prefs, KeepsEachTypeAndSetsAsideAValueOfAnother) {
    const TempFolder folder;
    // The folder doesn't exist yet, and its name holds characters that have a meaning of their own
    // in URIs.
    ASSERT_TRUE(Prefs::Open(folder.Path() / "new?%"));
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 1);
    Prefs::SetString("text", "12'; 街区");
    Prefs::SetInt("gone", 1);
    RunFrames();
    // No frame runs after the delete, so opening again has to save the pending change first.
    Prefs::Delete("gone");
    ASSERT_TRUE(Prefs::Open(folder.Path() / "new?%"));

    const LogCapture log;
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 1);
    EXPECT_EQ(Prefs::GetInt("gone", 7), 7);
    // Both reads return the fallback, so 5 + 5. The first moves the text to "text.damaged" and
    // logs it. The second finds nothing left to complain about, hence the single error.
    EXPECT_EQ(Prefs::GetInt("text", 5) + Prefs::GetInt("text", 5), 10);
    EXPECT_EQ(Prefs::GetString("text.damaged"), "12'; 街区");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("text")));
}

TEST(Prefs, AKilledProcessKeepsWholeFramesOnly) {
    const TempFolder folder;
    const auto buyTwiceAndDie = [&] {
        Prefs::Open(folder.Path());
        Prefs::SetInt("coins", 90);
        Prefs::SetInt("goods", 1);
        RunFrames();
        Prefs::SetInt("coins", 80);
        // The frame isn't over, so even a flush must not store the 80 on its own. Otherwise a kill
        // between paying and receiving would leave half a purchase.
        Prefs::Flush();
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, so the parent survives the kill and can open the
    // profile afterwards.
    EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(Prefs::Open(folder.Path()));
    EXPECT_EQ(Prefs::GetInt("coins"), 90);
    EXPECT_EQ(Prefs::GetInt("goods"), 1);
}

TEST(Prefs, ADamagedFileIsSetAsideUntouchedAndTheCopyIsUsed) {
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](const std::string& bytes) { return std::string(bytes.size(), '\0'); },
        [](const std::string&) { return std::string(); },
        [](const std::string&) { return std::string("a shopping list"); },
        [](std::string bytes) { return bytes.replace(bytes.find("key TEXT"), 3, "lid"); }, // someone else's table
    };
    for (const auto& damage : damages) {
        const TempFolder folder;
        Prefs::Open(folder.Path());
        Prefs::SetInt("coins", 100);
        // Opening a second time, with the coins already saved, provides the copy that is used
        // later. Close then lets go of the file before it is overwritten.
        Prefs::Open(folder.Path());
        Prefs::Close();
        const std::string damaged = damage(folder.Read("profile.db"));
        folder.Write("profile.db", damaged);

        const LogCapture log;
        ASSERT_TRUE(Prefs::Open(folder.Path()));
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("profile.db")));
        EXPECT_TRUE(exists(folder.Path() / "profile.damaged-1.db"));
        EXPECT_EQ(folder.Read("profile.damaged-1.db"), damaged);
        // The repaired profile must open quietly, so the error count stays at 1.
        Prefs::Open(folder.Path());
        EXPECT_EQ(log.errors.size(), 1u);
        Prefs::Close();
    }
}

TEST(Prefs, AFullDiskIsOneErrorAndSavingResumes) {
    const TempFolder folder;
    Prefs::Open(folder.Path());
    const LogCapture log;
    // By default, writing past the size limit ends the process with this signal. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to zero. The hard limit stays, because without it the old value
    // couldn't be restored.
    const rlimit none{0, room.rlim_max};

    setrlimit(RLIMIT_FSIZE, &none);
    for (int coins = 1; coins <= 10; ++coins) {
        Prefs::SetInt("coins", coins);
        RunSeconds(1);
    }
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(log.errors.size(), 1u);

    // Nothing is set again here, so the value 10 has to be saved by a retry. A copy of the folder
    // is read because the original is still open.
    RunSeconds(3);
    const TempFolder snapshot;
    copy(folder.Path(), snapshot.Path());
    EXPECT_EQ(ProfileFile(snapshot.Path()).Load().at("coins"), Prefs::Value(10));
}

TEST(Prefs, ASecondGameOnOneProfileIsRefused) {
    const TempFolder folder;
    ProfileFile first(folder.Path());
    // The lock is held through a separate ProfileFile, standing in for another running game.
    ASSERT_TRUE(first.Lock());
    const LogCapture log;
    EXPECT_FALSE(Prefs::Open(folder.Path()));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(folder.Path().string())));
}

} // namespace
} // namespace engine::test
