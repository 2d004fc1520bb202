/*
 * Covers translated labels and images, the time stamp helpers and the number animation. The
 * language tests switch a language that is shared by the whole process and read the components
 * back at once, without running frames. The time test sets both the time zone and the clock, so
 * its expected values do not depend on the machine.
 */
#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/storage/Assets.h"
#include "framework/Language.h"
#include "framework/QoviTool.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;
using namespace Welk;
using Qovi::Runtime::Tool::QoviTool;
using testing::ElementsAre;

Text& TranslatedLabel(std::string_view words) {
    Text& text = Object::Create("Label").Add<Text>(words);
    // Text goes on first, because LanguageText looks for one on its own object and logs an error
    // if there is none.
    text.GetObject().Add<LanguageText>();
    return text;
}

TEST(Language, EnabledElementsFollowTheLanguage) {
    const Text& shown = TranslatedLabel("确定");
    const Text& hidden = TranslatedLabel("领取");
    hidden.GetObject().SetActive(false);
    const Object& logo = Object::Create("Logo", nullptr, [](Object& object) {
        object.Add<Image>();
        object.Add<LanguageImage>().key = "logo";
    });

    LanguageManager::SetCurrentLanguage(LanguageType::English);
    // The inactive label keeps its old words until it is activated again below.
    EXPECT_EQ(shown.GetText() + hidden.GetText(), "OK领取");
    EXPECT_EQ(logo.Get<Image>()->sprite, Sprite::Get("boot/logo_en"));
    hidden.GetObject().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Claim");
    LanguageManager::SetCurrentLanguage(LanguageType::Korean);
    // The source words are expected back here, not the English that was shown before.
    EXPECT_EQ(shown.GetText(), "确定");
}

TEST(Language, WithoutTablesEverythingIsReportedAndKept) {
    const test::TempFolder empty;
    Assets::SetFolder(empty.Path());
    test::LogCapture log;
    EXPECT_EQ(TranslatedLabel("确定").GetText(), "确定");
    EXPECT_EQ(LanguageManager::GetTranslationSprite("logo"), nullptr);
    Object::Create("Bare").Add<LanguageText>();
    // Each missing table is warned about once, while each failed lookup is an error of its own.
    EXPECT_THAT(log.warnings, ElementsAre("多语言文本资源文件不存在", "多语言精灵图资源文件不存在"));
    EXPECT_THAT(log.errors, ElementsAre("找不到翻译文本:确定", "找不到翻译精灵图,key值为:logo",
                                        "LanguageText组件没有找到Text组件"));
}

TEST(QoviTool, TimeStampsAreOfTheLocalDay) {
    // POSIX counts offsets westward, so CST-8 lies eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    WallClock::Set(std::chrono::sys_days(2024y / 3 / 1) + 17h + 30min); // 01:30 on the 2nd
    constexpr std::int64_t kMidnight = 1'709'308'800;
    EXPECT_EQ(QoviTool::GetZeroTimestamp(true), kMidnight);
    // -1 keeps the current field: hour 1 and minute 30 stay, second 5 and day 3 are given, so the
    // result is 5405 seconds into the next day, in milliseconds.
    EXPECT_EQ(QoviTool::GetTargetTimestamp(-1, -1, 5, -1, -1, 3, false), (kMidnight + 86'400 + 5405) * 1000);
    EXPECT_THROW(QoviTool::GetTargetTimestamp(0, 0, 0, 2023, 2, 29), std::out_of_range);
}

TEST(QoviTool, ANumberScrollsToItsExactEnd) {
    Text& text = Object::Create("Label").Add<Text>();
    // A float cannot hold 123456789, the nearest being 123456792, so the last step must show the
    // integer itself.
    QoviTool::ScrollNumberAnimation(text, 0, 123'456'789, 0.5f);
    test::RunSeconds(1);
    EXPECT_EQ(text.GetText(), "123456789");
}

} // namespace
} // namespace holdout
