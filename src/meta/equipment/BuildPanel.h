#pragma once

#include "data/UnitData.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

#include <map>
#include <vector>

namespace holdout {

/// The tower tab: the selected tower's details, and a strip of tower types over the cards of one type.
class BuildPanel final : public PanelBase {
public:
    TowerType currentTowerType = TowerType::Trap;
    TowerName currentSelectTower = TowerName::尖刺陷阱;
    std::vector<Ref<Image>> animationButtons;
    Ref<Image> towerImage;
    Ref<Text> towerNameText, towerEquipmentText;
    Ref<Text> towerDamageText, towerAttackIntervalText, towerRangeText, towerHealthText;
    const Template* towerItemPrefab = nullptr;
    Ref<Object> towerItemRoot;
    /// The selected tower and its level, at each refresh of the details: the template dresses the stage to suit.
    Signal<const TowerData&, int> onDetailShown;

    // The strip. Lengths are canvas units and durations seconds.
    std::vector<Ref<Object>> towerTypeList; ///< the tabs, by TowerType; siblings of the icon
    Ref<Image> towerTypeIcon, downArrow;
    float arrowOffsetY = 20;
    float arrowIdleDuration = 0.8f; ///< half a bob
    Ease arrowIdleEase = Ease::InOutSine;
    float rightClickDuration = 0.35f;
    float firstPunchX = 40, secondPunchX = 40;
    Ease rightClickEase = Ease::OutCubic;
    bool isAnimating = false; ///< the strip ignores input

    // ---- Cards and details (BuildPanel.cpp)

    void LoadTowerItems();
    void CreateAndCacheTowerItem(const TowerData& data);
    void UpdateTowerTypeDisplay();
    void RefreshTowerItemsDisplay() { UpdateTowerTypeDisplay(); }
    /// The tower cards. Also sounds each tower that has been unlocked since the last time.
    void UpdateAllGunItemStatus(bool force);
    void SetCurrentSelectTower(TowerName tower);
    void RefreshSelectedTowerDetail();
    void OnClickEquipSelectedTower();
    void OnClickUpgrade();

    static const TowerData* FindTowerConfig(TowerName tower);
    static std::string GetTowerDisplayName(TowerName tower);
    static bool IsTowerEquipped(TowerName tower);
    static std::string FormatByTier(float first, float second, float third, int tier);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // ---- The strip (BuildPanel.tabs.cpp)

    void OnClickLeft() { Step(false); }
    void OnClickRight() { Step(true); }
    void OnClickTowerType(int targetTowerTypeIndex);

    static void RegisterTemplate();

private:
    void OnTowerDataChangedHandler();
    void ShowValues(const TowerData* data, int tier);

    void SetUpStrip();
    void Step(bool toRight);
    void MoveToType(int index, bool toRight);
    void CacheTowerItemPositions();
    float TabX(int index) const;
    void SnapIconToCurrentType();
    void AnimateIconToIndex(int index, bool toRight);
    void AnimateIconBounce(bool toRight);
    void PunchIcon(float restX, float firstDirection);
    void StartArrowIdle();
    void StopArrowIdle();
    void ReturnArrow();

    std::map<TowerType, std::vector<Ref<Object>>> towerTypeToItemLists;
    std::map<TowerName, bool> _lastTowerUnlockState;

    Ref<Object> downArrowRect, towerTypeIconRect; ///< null before the first frame
    Tween downArrowTween;
    float arrowBaseY = 0;
    std::vector<float> towerItemXs;
};

} // namespace holdout
