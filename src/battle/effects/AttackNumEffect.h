#pragma once

#include "battle/control/IPoolable.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// A damage number that rises, lingers, fades and gives itself back. Distances are in units of the canvas.
class AttackNumEffect final : public Component, public IPoolable {
public:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _txtNum;
    float _floatDistance = 50;
    float _floatDuration = 0.8f, _holdDuration = 0.3f, _fadeDuration = 0.3f;
    Ease _floatEase = Ease::OutSine;
    float _randomXOffsetRange = 0.5f;
    float _floatDurationJitter = 0.15f;
    Color _normalColor = kWhite;
    Color _critColor = Color::Hex(0xffeb04);
    float _critScale = 1;
    Vec2 _offset{0, -0.5f}; ///< From the point of the hit.
    Ref<Object> _target;    ///< For `PositionAtTarget`.

    /// Plays one from the pool, if it has any.
    static void Show(int num, Vec2 worldPosition, bool isCrit);

    void OnTakeDamageAtPosition(int num, Vec2 worldPosition, bool isCrit);
    void PositionAtTarget();

    void OnSpawn() override;
    void OnDespawn() override;
    void OnCreate() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    void FindRoots();
    void Hide();
    void Attach();
    void PlaceAt(Vec2 worldPosition);
    void Play();
    void Finish();

    float _currentRandomX = 0, _currentFloatDuration = 0;
    Tween _sequence;
    Vec2 _originalAnchoredPos{0}, _originalScale{1};
    bool _isPlaying = false, _isReturning = false;
    Ref<Canvas> _healthBarCanvas;
    Ref<Object> _damageRoot;
};

} // namespace holdout
