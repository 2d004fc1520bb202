#pragma once

#include <string_view>
#include <vector>

#include "battle/combat/BonusData.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

namespace holdout {

/// One bonus card: to be taken in the choice between rounds, or only looked at on the pause screen.
class OneOutOfThreeItem final : public Component {
public:
    static constexpr std::string_view kTemplate = "OneOutOfThreeItem";
    /// Of the template, without the prompt that hangs below it.
    static constexpr Vec2 kSize{228, 440};

    static constexpr float WEAPON_SCALE = 0.35f, TOWER_SCALE = 1;
    static constexpr float WEAPON_ROTATION = 20, TOWER_ROTATION = 0;

    std::vector<Ref<Image>> _animationButtons;
    Ref<Button> _btnGet;
    Ref<Object> _takePrompt; ///< hidden on a card that cannot be taken
    Ref<Text> _txtDescription;
    Ref<Image> _imgBg, _imgBgOutline;
    Ref<Text> _txtTitle;
    Ref<Image> _imgWeaponIcon; ///< the gun or tower that the bonus is for
    Ref<Text> _txtName;
    Ref<Image> _imgIcon; ///< the kind of bonus
    const Sprite *_greenBgSprite{}, *_blueBgSprite{}, *_purpleBgSprite{}, *_goldBgSprite{}, *_redBgSprite{};
    const Sprite *_greenBgOutlineSprite{}, *_blueBgOutlineSprite{}, *_purpleBgOutlineSprite{}, *_goldBgOutlineSprite{},
        *_redBgOutlineSprite{};
    const Sprite *_damageSprite{}, *_fireRateSprite{}, *_rangeSprite{}, *_specialSkillSprite{}, *_accuracySprite{},
        *_magazineCapacitySprite{}, *_switchSpeedSprite{};
    Material _sourceMat; ///< of the gun's or tower's outline

    /// Without data it logs an error and keeps what it showed.
    void Init(const CharacterBonusData* data);
    /// Makes it a card that was never filled.
    void Clear();
    const CharacterBonusData* Data() const { return _data; }
    /// Records the bonus and announces it to the units.
    void GetBonus();
    void DisableInteraction();
    void OnBtnGetClicked();

    static std::string_view GetTitle(CharacterBonusData::BonusTitleType type);
    static std::string_view GetName(CharacterBonusData::BonusNameType type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterTemplate();

private:
    const Sprite* GetIconSprite(CharacterBonusData::BonusIconType type) const;
    const Sprite* GetWeaponIcon(const CharacterBonusData& data);
    /// Scales the picture's parent so that a gun or tower of any size fills its badge.
    void FitWeaponIcon();
    static Color GetColor(Quality quality);
    void ShowQuality(Quality quality);
    void ShowOutline(const CharacterBonusData& data);
    template <class Args>
    void Announce(std::string_view eventName);

    const CharacterBonusData* _data = nullptr; ///< valid until its battle ends
};

} // namespace holdout
