#pragma once
#include <memory>
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Transform.h"
#include "missions/ModeInfoProgress.h"
#include "missions/ItemMissionInfo.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// The mission list of a mode in the information popup: completion percentage and bars, levels
/// completed, gold trophies, and one row per mission with its state, medal and best time. Opening
/// the list also selects the mode's available mission.
class ModeInfoProgress : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ModeInfoProgress>& type);

    /// Shows the list of `mode` (built anew: counters start at 0).
    void ISetModeInfo(eMission mode);
    /// A row's button: selects the row marked as pressed (mission 0 when none is marked).
    void SelectMission();
    /// Scrolls the list so that row `index` is in view.
    void SnapTo(int index);

    bool NewMissions() const { return _newMissions; }
    const std::vector<engine::Ref<ItemMissionInfo>>& Rows() const { return itemsInfoList; }
    int LevelsCompleted() const { return _ammountOfLevelsCompleted; }
    int GoldTrophies() const { return _ammountOfGoldTrophies; }

    engine::Ref<engine::Text> _textPercent;
    std::vector<engine::Ref<engine::UiImage>> _imageArray;
    engine::Ref<engine::Text> _textTrophies;
    engine::Ref<engine::Text> _textLvlsCompleted;
    engine::Ref<engine::Transform> _scroll;
    /// 0 locked star, 1 bronze, 2 silver, 3 gold.
    std::vector<std::shared_ptr<engine::Sprite>> _rewardStarImages;
    /// 0 bronze, 1 silver, 2 gold.
    std::vector<std::shared_ptr<engine::Sprite>> _trophyImages;
    std::shared_ptr<engine::Sprite> _timerImage;
    engine::Ref<engine::UiImage> _trophyAmmountImage;
    engine::TemplateRef _itemInfo;
    engine::Ref<engine::RectTransform> contentPanel;
    /// Canvas units the content moves per row when the list scrolls to a row.
    float _rowStep = 132.0f;

protected:
    void Start() override;

private:
    void CheckMissionState(ItemMissionInfo& row, int n);
    void SetAvailable(ItemMissionInfo& row, int n);
    void SetBlocked(ItemMissionInfo& row, int n);
    void SetCompleted(ItemMissionInfo& row, int n, ePrize prize, float bestTime);
    void RefreshLevelsCompleted();
    std::shared_ptr<engine::Sprite> Picture(const std::vector<std::shared_ptr<engine::Sprite>>& list, int index) const;
    int Reward(int n) const;

    eMission _mode = eMission::Freeride;
    int _ammountOfLevelsCompleted = 0;
    int _ammountOfGoldTrophies = 0;
    int _ammountOfMissions = 0;
    int _counter = 0;
    /// The coins of each mission of the mode, as many as the catalogue lists.
    std::vector<int> rewards;
    bool _newMissions = false;
    bool _haveAvailableMission = false;
    std::vector<engine::Ref<ItemMissionInfo>> itemsInfoList;
    engine::Ref<ItemMissionInfo> previousItem;
};
