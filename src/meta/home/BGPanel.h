#pragma once

#include "engine/gui/Image.h"
#include "ui/PanelBase.h"

#include <optional>

namespace holdout {

/// The backdrop of the home scene, whose pattern drifts.
class BGPanel final : public PanelBase {
public:
    enum class MoveDirection { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

    Ref<Image> skullImage;
    MoveDirection direction = MoveDirection::Right; ///< Of the texture's offset; the pattern goes the other way.
    float speed = 0.1f;                             ///< Tiles a second.

    /// Of length 1.
    static Vec2 GetDirectionVector(MoveDirection towards);

    void OnEnable() override;
    void OnUpdate() override;

    static void RegisterTemplate();

private:
    std::optional<Material> runtimeMat;
    Vec2 currentOffset{0}; ///< 0..1 on each axis.
};

} // namespace holdout
