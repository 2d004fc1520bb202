#pragma once

#include "framework/EventManager.h"
#include "framework/ReferencePool.h"

namespace holdout {

struct CharacterBonusData;

/// What the two events that announce a chosen bonus carry.
class BonusChosenArgs : public EventArgs, public IReference {
public:
    const CharacterBonusData* characterBonusData() const { return _bonus; }
    void SetCharacterBonusData(const CharacterBonusData* data) { _bonus = data; }
    void Clear() override { _bonus = nullptr; }

private:
    const CharacterBonusData* _bonus = nullptr;
};

struct OnChoosePlayerOneOutOfThreeArgs final : BonusChosenArgs {};

struct OnChooseTowerOneOutOfThreeArgs final : BonusChosenArgs {
    explicit OnChooseTowerOneOutOfThreeArgs(const CharacterBonusData* data = nullptr) { SetCharacterBonusData(data); }
};

/// The bonus that the arguments carry; null when they are of another kind.
template <class Args>
const CharacterBonusData* ChosenBonus(const EventArgs* args) {
    const auto* chosen = dynamic_cast<const Args*>(args);
    return chosen ? chosen->characterBonusData() : nullptr;
}

} // namespace holdout
