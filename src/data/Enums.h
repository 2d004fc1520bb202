// The shared vocabulary of the configuration and the profile. The codes are stored in saved profiles and the names in
// the assets, so neither may change.
#pragma once

#include "framework/Reflect.h"

#include <optional>

namespace holdout {

// clang-format off

/// Rarity of guns, towers, fragments and bonuses.
enum class Quality { Green = 1, Blue, Purple, Gold, Red };
BOOST_DESCRIBE_ENUM(Quality, Green, Blue, Purple, Gold, Red)

BOOST_DEFINE_ENUM_CLASS(GunType, Pistol, Submachine, Shotgun, Sniper, Rifle, MachineGun, DMR)

/// The member names are what the player reads.
enum class GunName {
    格洛克19 = 1, AK47, AWM, M248, MAC10, Mini14, 短管霰弹枪, AA21, AUGA2, 巴雷特, 沙漠之鹰, DT_MDTR,
    金色沙漠之鹰, M4A2, M14A1, M1013, M7001, MP_156, P80, PPbull, 左轮手枪, RPKA1, SCAR_H1, SKS2, SR_2M, Vcector,
    VPO_102, UMP_46
};
BOOST_DESCRIBE_ENUM(GunName,
    格洛克19, AK47, AWM, M248, MAC10, Mini14, 短管霰弹枪, AA21, AUGA2, 巴雷特, 沙漠之鹰, DT_MDTR, 金色沙漠之鹰,
    M4A2, M14A1, M1013, M7001, MP_156, P80, PPbull, 左轮手枪, RPKA1, SCAR_H1, SKS2, SR_2M, Vcector, VPO_102,
    UMP_46)

BOOST_DEFINE_ENUM_CLASS(TowerType, Trap, Turret, Defense, Utility)

/// The hundreds digit of a code is the tower's TowerType.
enum class TowerName {
    None = 0, 尖刺陷阱 = 1, 捕兽夹 = 2, 赤铜MK_I = 101, 晶核MK_II = 102, 油桶路障 = 201, 鸡腿诱饵 = 301,
    烤鸡诱饵 = 302
};
BOOST_DESCRIBE_ENUM(TowerName,
    None, 尖刺陷阱, 捕兽夹, 赤铜MK_I, 晶核MK_II, 油桶路障, 鸡腿诱饵, 烤鸡诱饵)

/// Each member's name is also the key of its pool.
enum class ZombieName {
    普通僵尸 = 1, 冲刺僵尸, 胖僵尸, 路障僵尸, 双头僵尸, 防爆僵尸, 保安僵尸, 实验员僵尸
};
BOOST_DESCRIBE_ENUM(ZombieName,
    普通僵尸, 冲刺僵尸, 胖僵尸, 路障僵尸, 双头僵尸, 防爆僵尸, 保安僵尸, 实验员僵尸)

/// Only small zombies are knocked back.
enum class ZombieSize { Small = 1, Medium, Large };
BOOST_DESCRIBE_ENUM(ZombieSize, Small, Medium, Large)

/// What a battle pays and drops.
BOOST_DEFINE_ENUM_CLASS(RewardType,
    金币, 钻石, 碎片, 普通抽奖券, 高级抽奖券, 人物经验)

/// What chests, tasks and sharing pay.
BOOST_DEFINE_ENUM_CLASS(BonusRType,
    金币, 钻石, 绿色碎片, 蓝色碎片, 紫色碎片, 金色碎片, 红色碎片, 普通抽奖券, 高级抽奖券, 人物经验)

enum class LevelName {
    教程关 = 0, 第一关, 第二关, 第三关, 第四关, 第五关, 第六关, 第七关, 第八关, 第九关, 第十关, 第十一关,
    第十二关, 第十三关, 第十四关, 第十五关, 第十六关, 第十七关, 第十八关, 第十九关, 第二十关, 第二十一关,
    第二十二关, 第二十三关, 第二十四关, 第二十五关, 第二十六关, 第二十七关, 第二十八关, 第二十九关, 第三十关,
    第三十一关, 第三十二关, 第三十三关, 第三十四关, 第三十五关, 第三十六关, 第三十七关, 第三十八关, 第三十九关,
    第四十关, 第四十一关, 第四十二关, 第四十三关, 第四十四关, 第四十五关, 第四十六关, 第四十七关, 第四十八关,
    第四十九关, 第五十关, 测试关 = 100
};
BOOST_DESCRIBE_ENUM(LevelName,
    教程关, 第一关, 第二关, 第三关, 第四关, 第五关, 第六关, 第七关, 第八关, 第九关, 第十关, 第十一关, 第十二关,
    第十三关, 第十四关, 第十五关, 第十六关, 第十七关, 第十八关, 第十九关, 第二十关, 第二十一关, 第二十二关,
    第二十三关, 第二十四关, 第二十五关, 第二十六关, 第二十七关, 第二十八关, 第二十九关, 第三十关, 第三十一关,
    第三十二关, 第三十三关, 第三十四关, 第三十五关, 第三十六关, 第三十七关, 第三十八关, 第三十九关, 第四十关,
    第四十一关, 第四十二关, 第四十三关, 第四十四关, 第四十五关, 第四十六关, 第四十七关, 第四十八关, 第四十九关,
    第五十关, 测试关)

BOOST_DEFINE_ENUM_CLASS(Difficulty, Easy, Normal, Hard)

BOOST_DEFINE_ENUM_CLASS(TaskType,
    每日登陆一次, 抽取武器箱, 击杀怪物, 消耗体力, 扫荡, 后勤领取体力, 人物升级, 武器升级, 商店购买, 防御塔升级,
    随机武器击杀怪物, 抽取高级武器箱, 抽取普通武器箱, 领取在线奖励, 购买体力, 通关困难模式, 看广告)

/// The progress marks of a level at one difficulty.
BOOST_DEFINE_ENUM_CLASS(PassLevelType, 进度10, 进度50, 进度100)

/// The last two pay fragments of UMP_46 and 沙漠之鹰.
BOOST_DEFINE_ENUM_CLASS(SevenDayRewardType, 金币, 钻石, 普通抽奖券, 高级抽奖券, UMP45, 沙鹰)

BOOST_DEFINE_ENUM_CLASS(SignRewardType, 金币, 钻石, 体力, 普通抽奖券, 高级抽奖券)

enum class DayOfWeek {
    第一天 = 1, 第二天, 第三天, 第四天, 第五天, 第六天, 第七天
};
BOOST_DESCRIBE_ENUM(DayOfWeek,
    第一天, 第二天, 第三天, 第四天, 第五天, 第六天, 第七天)

enum class DayOfHalfMonth {
    第一天 = 1, 第二天, 第三天, 第四天, 第五天, 第六天, 第七天, 第八天, 第九天, 第十天, 第十一天, 第十二天,
    第十三天, 第十四天, 第十五天
};
BOOST_DESCRIBE_ENUM(DayOfHalfMonth,
    第一天, 第二天, 第三天, 第四天, 第五天, 第六天, 第七天, 第八天, 第九天, 第十天, 第十一天, 第十二天, 第十三天,
    第十四天, 第十五天)

/// The kind of a cell of the daily shop.
BOOST_DEFINE_ENUM_CLASS(DailyItemType, Random, FreeDiamond, CoinBuyTicket)

/// A pool's key text is its member's name.
BOOST_DEFINE_ENUM_CLASS(PoolName,
    Bullet, 普通僵尸, 冲刺僵尸, TowerCell, 僵尸复活特效, 僵尸死亡特效, 僵尸血条, 僵尸奖励物品, 被子弹击中特效,
    被子弹击中伤害特效, 敌人数量指示器, 玩家移动特效, 胖僵尸, 路障僵尸, 双头僵尸, 防爆僵尸, 保安僵尸, 实验员僵尸,
    毒药)

BOOST_DEFINE_ENUM_CLASS(AudioKey,
    失败音效, 建造音效, 恭喜获得音效, 成功音效, 按钮点击音效, 武器升星音效, 武器装备音效, 游戏主页BGM,
    金币获取音效, 冲锋枪开火音效, 机枪开火音效, 散弹枪开火音效, 狙击枪开火音效, 步枪开火音效,
    精确射手步枪开火音效, 手枪开火音效, 游戏游玩BGM, 换弹音效, 获得奖励音效, 人物升级音效, 商店购买音效,
    武器解锁音效, 三选一弹出音效, 三选一选择音效)

// clang-format on

/// The quality of a fragment reward; none for the other rewards.
constexpr std::optional<Quality> FragmentQuality(BonusRType type) {
    if (type < BonusRType::绿色碎片 || type > BonusRType::红色碎片) return std::nullopt;
    return static_cast<Quality>(ToInt(type) - 1);
}

} // namespace holdout
