#pragma once

#include <string_view>

#include "framework/ReferencePool.h"

namespace holdout {

class BonusController;

/// A passing effect on one unit. Buffs come from the reference pool and go back to it.
class BuffBase : public IReference {
public:
    enum class BuffOperatorType {
        Add,      ///< applied every time, and never held
        Override, ///< a unit holds one of a kind; a repeat restarts its timer
    };
    static constexpr int kNoTimer = -1;

    float duration = 0; ///< seconds of scaled time
    float value = 0;
    int timerId = kNoTimer;

    virtual BuffOperatorType operatorType() const { return BuffOperatorType::Add; }
    virtual void ApplyBuff(BonusController& controller) = 0;
    virtual void RemoveBuff(BonusController& controller) = 0;

    /// False when it has no running timer.
    bool ResetTimer(float time) const;

    // The line begins with the buff's kind.
    void Log(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;

protected:
    void StopTimer();
};

/// Adds its value to a zombie's speed percentage until its time is up.
class EnemyMoveSpeedBuff final : public BuffBase {
public:
    BuffOperatorType operatorType() const override { return BuffOperatorType::Override; }
    void ApplyBuff(BonusController& controller) override;
    void RemoveBuff(BonusController& controller) override;
    void Clear() override {}
};

/// Has no effect yet, and nothing makes one.
class PlayerMoveSpeedBuff final : public BuffBase {
public:
    void ApplyBuff(BonusController&) override {}
    void RemoveBuff(BonusController&) override {}
    void Clear() override {}
};

} // namespace holdout
