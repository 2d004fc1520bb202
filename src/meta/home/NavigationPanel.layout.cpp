/*
 * Builds the bottom bar's template: a plate along the lower edge, split into tabs of equal width
 * from one table. Each tab appends its highlight, icon and dot to the panel's lists as it is
 * built, so the lists end up in table order and the panel can look them up by `IconIndex`.
 */
#include "meta/home/NavigationPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

#include <array>

namespace holdout {
namespace {

using namespace Kit;

constexpr float kBarHeight = 142;
constexpr Color kBarColor = Color::Hex(0x352b62), kDividerColor = Color::Hex(0x292150);

struct TabLook {
    const char* name;
    std::string_view label, icon;
    void (NavigationPanel::*onClick)();
};
// The order has to match `IconIndex`, since a row's place here becomes its index in the panel's
// lists. The tab width follows from the number of rows.
constexpr std::array kTabs{
    TabLook{"Character", "人物", "icons/tab/character", &NavigationPanel::OnClickCharacter},
    TabLook{"Build", "防御塔", "icons/tab/tower", &NavigationPanel::OnClickBuild},
    TabLook{"Home", "战斗", "icons/tab/battle", &NavigationPanel::OnClickHome},
    TabLook{"Gun", "枪械", "icons/tab/gun", &NavigationPanel::OnClickGun},
    TabLook{"Shop", "商店", "icons/tab/shop", &NavigationPanel::OnClickShop},
};

void BuildTab(Object& bar, NavigationPanel& panel, std::size_t index) {
    const TabLook& look = kTabs[index];
    // In fractions of the bar: five tabs are 0.2 wide each, so index 2 spans 0.4 to 0.6.
    const float width = 1.f / kTabs.size(), left = static_cast<float>(index) * width;
    // The divider stands on a tab's left edge, so the first tab has none.
    if (index > 0) Decal(bar, "Divider", At({left, 0.5f}, {0, -4}, {3, 92}), {}, kDividerColor);
    Object& tab = Node(bar, look.name, {.anchorMin = {left, 0}, .anchorMax = {left + width, 1}});
    Clickable(tab, {&panel, look.onClick});

    // Its lower corners stay below the screen's edge.
    Image& highlight = Decal(tab, "Highlight", Fill({2, kBarHeight - 180, 2, -40}), Toned(Theme::kSlab, Tone::Gold));
    // Hidden at first, so a freshly built bar marks no tab as selected.
    highlight.GetObject().SetActive(false);
    panel.iconBG.push_back(highlight);
    panel.icon.push_back(Picture(tab, "Icon", At(Anchor::Bottom, {0, 86}, Vec2(90)), look.icon));
    Label(tab, "Label", Band(Anchor::Bottom, 25, 36, 8), look.label, Theme::kLabel.Size(27));
    panel.exclamationMarkIcon.push_back(RedDot(tab, Anchor::Top, {48, -28}));
}

void Build(Object& root, NavigationPanel& panel) {
    // Placed by its centre: 71 above the edge for a height of 142, which puts its bottom flush
    // with the edge.
    Image& back = Plate(root, "Bar", Band(Anchor::Bottom, kBarHeight / 2, kBarHeight), {});
    back.color = kBarColor;
    Object& bar = back.GetObject();
    Decal(bar, "Ink", Band(Anchor::Top, 0, 6), {}, Theme::kInk);
    Decal(bar, "Shine", Band(Anchor::Top, -5, 4), {}, Theme::kIndigo);
    for (std::size_t i = 0; i < kTabs.size(); ++i) BuildTab(bar, panel, i);
}

} // namespace

void NavigationPanel::RegisterTemplate() { RegisterPanel<NavigationPanel>(CanvasLayer::Navigation, Build); }

} // namespace holdout
