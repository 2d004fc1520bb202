/*
 * Turns authored nodes into bonus operators and pool pointers, rejecting unknown kinds and fields,
 * and writes a bonus to the log.
 */
#include "battle/combat/BonusData.h"

#include "battle/combat/BonusOperators.h"
#include "framework/ResourceLoader.h"

namespace holdout {

// The operator is created before the other fields are read, because its kind decides which of them
// are allowed. Null leaves the entry empty.
void ReadAsset(const AssetNode& node, BonusOperatorEntry& out) {
    if (node.IsNull()) return;
    out.operatorBase = BonusOperatorBase::Create(node.Field("kind").AsString());
    node.Require(out.operatorBase != nullptr, "kind", "unknown operator");
    auto* slow = dynamic_cast<EnemyMoveSpeedDecelerateOperator*>(out.operatorBase.get());
    node.ForEachField([&](std::string_view name, const AssetNode& field) {
        if (name == "value") {
            out.operatorBase->value = field.AsFloat();
        } else if (slow && name == "duration") {
            // Only the slow has a duration. On a `DamagePercentOperator` the same field falls
            // through to "unknown field", as a misspelled one does.
            slow->duration = field.AsFloat();
        } else if (name != "kind") {
            field.Fail("unknown field");
        }
    });
}

// Null leaves `out` as it was; a pointer that starts null then reads as an empty pool through
// `BonusesOf`.
void ReadAsset(const AssetNode& node, const BonusDataAsset*& out) {
    if (node.IsNull()) return;
    out = Welk::ResourceLoader::Load<BonusDataAsset>(node.AsString());
}

void CharacterBonusData::Debug() const {
    constexpr std::string_view kRule = "====================================";
    Log::Info("{}", kRule);
    Log::Info("加成名称：{}", bonusName);
    Log::Info("描述：{}", description);
    Log::Info("品质：{0}", quality);
    Log::Info("加成目标：{0}", bonusTarget);
    Log::Info("其他操作：{0}", otherOperatorType);
    Log::Info("互斥加成名称：{}", mutexName);
    Log::Info("属性操作类型实例列表：");
    Log::Info("bonusTitleType：{0}", bonusTitleType);
    Log::Info("bonusNameType：{0}", bonusNameType);
    Log::Info("bonusIconType：{0}", bonusIconType);
    Log::Info("{}", kRule);
}

} // namespace holdout
