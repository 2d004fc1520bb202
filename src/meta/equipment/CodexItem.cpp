/*
 * Fills a codex card for one zombie: Init stores the type, sets the picture and then calls
 * UpdateUnlockState, which chooses between the real entry and a masked one and relies on the
 * stored type.
 */
#include "meta/equipment/CodexItem.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace holdout {
namespace {

// A type outside the cases gets an empty text.
std::string_view HabitsOf(ZombieName zombie) {
    switch (zombie) {
    case ZombieName::普通僵尸: return "成群结队地涌来，\n一中枪就会被打退。";
    case ZombieName::冲刺僵尸: return "跑得飞快却不经打，\n别让它贴到身边。";
    case ZombieName::胖僵尸: return "走得慢，皮糙肉厚，\n子弹也推不动它。";
    case ZombieName::路障僵尸: return "扛着路障硬顶火力，\n耐打，不会被击退。";
    case ZombieName::双头僵尸: return "倒下还不算完，\n会分裂成两只僵尸。";
    case ZombieName::防爆僵尸: return "最结实，下手也最重，\n拉开距离集火消灭。";
    case ZombieName::保安僵尸: return "靠近后蓄力猛冲，\n见它停步就快闪开。";
    case ZombieName::实验员僵尸: return "躲在远处投掷毒瓶，\n千万别站在毒液里。";
    }
    return {};
}

} // namespace

void CodexItem::Init(ZombieName zombie) {
    _zombieName = zombie;
    const SkeletonDataConfigAsset* skeletons = GameConfig::SkeletonDataConfig();
    // Without a config or an entry the graphic keeps its present data, and the rest of the card is
    // still filled.
    const auto* entry = skeletons ? skeletons->GetZombieSkeletonDataConfigByZombieName(zombie) : nullptr;
    if (zombieGraphic && entry) zombieGraphic->SetData(entry->skeletonData);
    FitPicture();
    UpdateUnlockState();
}

void CodexItem::UpdateUnlockState() {
    const bool unlocked = PlayerData::IsZombieUnlock(_zombieName);
    if (lockedPanel) lockedPanel->SetActive(!unlocked);
    // A locked zombie keeps its picture but is tinted black, matching the masked name.
    if (zombieGraphic) zombieGraphic->color = unlocked ? kWhite : kBlack;
    if (zombieNameText) zombieNameText->SetText(unlocked ? EnumName(_zombieName) : "???");
    if (habitsText) habitsText->SetText(unlocked ? HabitsOf(_zombieName) : "尚未遭遇\n继续闯关即可发现");
}

} // namespace holdout
