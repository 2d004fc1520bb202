/*
 * Scrolls the texture of the skull image steadily in one of eight directions. OnEnable copies the
 * image's material once and reapplies that copy each time; OnUpdate advances the offset, and does
 * nothing without a copy.
 */
#include "meta/home/BGPanel.h"

namespace holdout {

Vec2 BGPanel::GetDirectionVector(MoveDirection towards) {
    // Half the square root of two, so diagonals scroll as fast as straight directions.
    constexpr float kDiagonal = 0.70710677f;
    switch (towards) {
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Down: return {0, -1};
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::UpLeft: return {-kDiagonal, kDiagonal};
    case MoveDirection::UpRight: return {kDiagonal, kDiagonal};
    case MoveDirection::DownLeft: return {-kDiagonal, -kDiagonal};
    case MoveDirection::DownRight: return {kDiagonal, -kDiagonal};
    default: return {1, 0};
    }
}

void BGPanel::OnEnable() {
    if (!skullImage) return;
    if (!runtimeMat) {
        runtimeMat = skullImage->material;
        if (runtimeMat->name.empty()) runtimeMat->name = "UI-Material";
        runtimeMat->name += " (SkullOffsetInstance)";
    }
    skullImage->material = *runtimeMat;
    currentOffset = runtimeMat->textureOffset;
}

void BGPanel::OnUpdate() {
    if (!runtimeMat) return;
    currentOffset += GetDirectionVector(direction) * speed * Time::Delta();
    // Wraps each axis: 1.2 becomes 0.2 and -0.3 becomes 0.7.
    currentOffset -= Vec2(std::floor(currentOffset.x), std::floor(currentOffset.y));
    // Storing the offset in the copy too lets the next OnEnable resume there.
    skullImage->material.textureOffset = runtimeMat->textureOffset = currentOffset;
}

} // namespace holdout
