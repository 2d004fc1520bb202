/*
 * Shows pooled damage numbers. `Show` takes one from the pool, and `OnTakeDamageAtPosition` fills
 * in its text and colour, places it and starts a sequence that rises, waits and fades, whose
 * completion hands it back. `_originalAnchoredPos` links these steps: `PlaceAt` stores it, then
 * `Play` shifts it and measures the rise from it, so placing comes before playing.
 */
#include "battle/effects/AttackNumEffect.h"

#include "battle/control/GameManager.h"
#include "battle/units/Pooled.h"

namespace holdout {
namespace {

constexpr float kShortestRise = 0.05f;

} // namespace

void AttackNumEffect::Show(int num, Vec2 worldPosition, bool isCrit) {
    if (auto* number = TakeFromPool<AttackNumEffect>(PoolName::被子弹击中伤害特效)) {
        number->OnTakeDamageAtPosition(num, worldPosition, isCrit);
    }
}

void AttackNumEffect::OnCreate() {
    if (!_canvasGroup) _canvasGroup = GetObject().GetOrAdd<CanvasGroup>();
    _canvasGroup->interactable = _canvasGroup->blocksInput = false;
    _originalAnchoredPos = GetObject().AnchoredPosition();
    _originalScale = GetObject().LocalScale();
    FindRoots();
}

void AttackNumEffect::FindRoots() {
    if (const GameManager* game = GameManager::I()) {
        _healthBarCanvas = game->healthBarCanvas;
        _damageRoot = game->damageNumberRoot;
    }
}

void AttackNumEffect::OnSpawn() {
    _isReturning = false;
    _originalAnchoredPos = GetObject().AnchoredPosition();
    _txtNum->SetText("");
    _txtNum->color = _normalColor;
    FindRoots();
    Attach();
    Hide();
}

void AttackNumEffect::OnDespawn() {
    Hide();
    GetObject().SetAnchoredPosition(_originalAnchoredPos);
    GetObject().SetLocalScale(_originalScale);
}

void AttackNumEffect::Hide() {
    _sequence.Kill();
    _isPlaying = false;
    _canvasGroup->alpha = 0;
    GetObject().SetActive(false);
}

void AttackNumEffect::Attach() {
    Object* root = _damageRoot;
    // Without a damage root the canvas of the health bars serves as parent; with neither, the
    // number stays where it is.
    if (!root && _healthBarCanvas) root = &_healthBarCanvas->GetObject();
    if (root && root != GetObject().Parent()) GetObject().SetParent(root);
    GetObject().SetLocalScale(_originalScale);
}

void AttackNumEffect::PlaceAt(Vec2 worldPosition) {
    GetObject().SetPosition(worldPosition + _offset);
    _currentRandomX = Random::Float(-_randomXOffsetRange, _randomXOffsetRange);
    // Read back once the world position is set, because the tween works in anchored units of the
    // parent that `Attach` chose.
    _originalAnchoredPos = GetObject().AnchoredPosition();
}

void AttackNumEffect::PositionAtTarget() {
    Attach();
    if (_target) PlaceAt(_target->Position());
}

void AttackNumEffect::OnTakeDamageAtPosition(int num, Vec2 worldPosition, bool isCrit) {
    if (_isReturning) return;
    _txtNum->SetNumber(num);
    _txtNum->color = isCrit ? _critColor : _normalColor;
    Attach();
    // Has to follow `Attach`, which resets the scale; that reset also keeps a critical hit's size
    // from carrying over to the next number.
    if (isCrit) GetObject().SetLocalScale(_originalScale * _critScale);
    PlaceAt(worldPosition);
    Play();
}

void AttackNumEffect::Play() {
    Object& number = GetObject();
    _originalAnchoredPos.x += _currentRandomX;
    number.SetAnchoredPosition(_originalAnchoredPos);
    number.SetActive(true);
    _isPlaying = true;
    // Set before the sequence is built, since the fade takes the current alpha as its starting
    // value.
    _canvasGroup->alpha = 1;

    // A jitter larger than the duration would give a negative time without the floor. With 0.4 and
    // 0.08 the rise takes 0.32 to 0.48.
    _currentFloatDuration =
        std::max(kShortestRise, _floatDuration + Random::Float(-_floatDurationJitter, _floatDurationJitter));
    const float top = _originalAnchoredPos.y + _floatDistance;
    _sequence.Kill();
    _sequence = Tween::Sequence()
                    .Append(Tween::AnchoredMoveY(number, top, _currentFloatDuration).With(_floatEase))
                    .Wait(_holdDuration)
                    .Append(Tween::Field(*_canvasGroup, _canvasGroup->alpha, 0, _fadeDuration).With(Ease::Linear))
                    .Target(*this)
                    .OnComplete({this, [this] { Finish(); }});
}

void AttackNumEffect::Finish() {
    // While the number is being handed back, `OnTakeDamageAtPosition` returns at once and cannot
    // restart it.
    _isReturning = true;
    GiveBack(PoolName::被子弹击中伤害特效, *this);
    _isReturning = false;
}

} // namespace holdout
