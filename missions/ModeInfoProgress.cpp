/*
 * Fills a mode's mission list from stored progress and the mission catalogue, then handles presses
 * on its rows. ISetModeInfo writes the percentage, loads the rewards and creates the rows, and
 * CheckMissionState passes each row to the setter for its state. The rewards have to be loaded
 * before the rows, because those setters read them through Reward. The completed and gold counts
 * grow while the rows are built, so their texts are rewritten along the way. previousItem
 * remembers the highlighted row, which lets SelectMission switch it off later.
 */
#include "missions/ModeInfoProgress.h"

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/UiImage.h"
#include "missions/GuiLevelSelector.h"
#include "missions/ItemMissionInfo.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionTimeText.h"

void ModeInfoProgress::Reflect(engine::TypeBuilder<ModeInfoProgress>& type) {
    type.Field("_textPercent", &ModeInfoProgress::_textPercent)
        .Field("_imageArray", &ModeInfoProgress::_imageArray)
        .Field("_textTrophies", &ModeInfoProgress::_textTrophies)
        .Field("_textLvlsCompleted", &ModeInfoProgress::_textLvlsCompleted)
        .Field("_scroll", &ModeInfoProgress::_scroll)
        .Field("_rewardStarImages", &ModeInfoProgress::_rewardStarImages)
        .Field("_trophyImages", &ModeInfoProgress::_trophyImages)
        .Field("_timerImage", &ModeInfoProgress::_timerImage)
        .Field("_trophyAmmountImage", &ModeInfoProgress::_trophyAmmountImage)
        .Field("_itemInfo", &ModeInfoProgress::_itemInfo)
        .Field("contentPanel", &ModeInfoProgress::contentPanel)
        .Field("_rowStep", &ModeInfoProgress::_rowStep)
        .Method("SelectMission", &ModeInfoProgress::SelectMission);
}
CITYDRIVE_REGISTER_COMPONENT(ModeInfoProgress)

namespace {
void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

// An index outside the list gives a null sprite, so a template with too few pictures leaves an
// image without one instead of reading past the end.
std::shared_ptr<engine::Sprite> ModeInfoProgress::Picture(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                                          int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

// Yields 0 for a mission without a loaded reward, which is the case for all of them when the
// mission manager or the mode's list is absent.
int ModeInfoProgress::Reward(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < rewards.size() ? rewards[static_cast<std::size_t>(n)] : 0;
}

void ModeInfoProgress::ISetModeInfo(eMission mode) {
    gameObject()->SetActive(true);
    _mode = mode;

    float p = MissionsData::GetCompletionPercentage(mode);
    SetText(_textPercent.Get(), fmt::format("{:.0f}%", p * 100.0f));
    // Four bars of a quarter each: full bars while a quarter is left, then the rest in the next.
    for (const auto& bar : _imageArray) {
        // A missing bar is skipped without using up a quarter, so its share moves on to the next
        // bar.
        if (!bar) continue;
        if (p >= 0.25f) {
            bar->fillAmount = 1.0f;
            p -= 0.25f;
        } else {
            // With p = 0.6 the first two bars are full, 0.1 is left and the third bar gets 0.4.
            // The loop stops there, so the fourth bar keeps whatever fill it had.
            bar->fillAmount = p * 4.0f;
            break;
        }
    }

    _ammountOfMissions = MissionsData::GetMissionsAmmount(mode);
    rewards.clear();
    if (MissionScriptable* missions = MissionScreens::MissionManager())
        if (const MissionTypeList* list = missions->GetMissionsFromType(mode))
            for (int n = 0; n < _ammountOfMissions; ++n) rewards.push_back(list->Reward(n));
    // Puts the total on screen even if no row turns out to be completed; SetCompleted refreshes it
    // again as the count rises.
    RefreshLevelsCompleted();

    MissionScriptable* missions = MissionScreens::MissionManager();
    const NewMissionsMode* marks = missions ? missions->NewMissions(mode) : nullptr;
    for (int n = 0; n < _ammountOfMissions; ++n) {
        // The counter supplies the level number the player sees, while n is the zero-based mission
        // number used for every lookup.
        ++_counter;
        engine::GameObject* object = engine::Template::Instantiate(_itemInfo, _scroll.Get());
        auto* row = object ? object->GetComponent<ItemMissionInfo>() : nullptr;
        // The rows share one template, so a failure here would repeat for the remaining missions.
        // The useless object is destroyed and building stops, keeping the rows already made.
        if (row == nullptr) {
            Logger::LogMessage("ModeInfoProgress", "the mission row template has no ItemMissionInfo", logType::error);
            if (object) engine::Object::Destroy(object);
            break;
        }
        if (marks && marks->IsNew(n)) {
            _newMissions = true;
            if (row->NewLevelIcon()) row->NewLevelIcon()->SetActive(true);
        }
        object->SetActive(true);
        SetText(row->Title(), Configuration::FillLanguageValue("lbl_level_number", std::to_string(_counter)));
        // SelectMission reads this number back to learn which mission a pressed row stands for.
        row->actualNode = n;
        if (mode == eMission::Race && _trophyAmmountImage) _trophyAmmountImage->sprite = Picture(_trophyImages, 2);
        CheckMissionState(*row, n);
        itemsInfoList.emplace_back(row);
    }
    // Without an available mission the list scrolls towards its end. For 10 missions that is 9 row
    // steps.
    if (!_haveAvailableMission) SnapTo(_ammountOfMissions);
}

void ModeInfoProgress::RefreshLevelsCompleted() {
    SetText(_textLvlsCompleted.Get(),
            fmt::format("<color=#F5C302> {}</color>/{}",
                        Configuration::FillLanguageValue("lbl_level_number", std::to_string(_ammountOfLevelsCompleted)),
                        _ammountOfMissions));
}

// Turns the stored state of mission n into the look of its row. A mission with no stored state is
// treated as blocked.
void ModeInfoProgress::CheckMissionState(ItemMissionInfo& row, int n) {
    MissionState* state = MissionsData::GetStateMission(_mode, n);
    if (state == nullptr) {
        SetBlocked(row, n);
        return;
    }
    switch (state->State) {
        case eMissionState::available:
            SetAvailable(row, n);
            // Brings the playable mission into view; the flag set next keeps ISetModeInfo from
            // scrolling to the end afterwards.
            SnapTo(n);
            _haveAvailableMission = true;
            break;
        case eMissionState::bloqued: {
            // A level added after the player finished the mode: its predecessor is completed, so it
            // is open now and is stored so.
            const MissionState* previous = n >= 1 ? MissionsData::GetStateMission(_mode, n - 1) : nullptr;
            if (previous != nullptr && previous->State == eMissionState::completed) {
                SetAvailable(row, n);
                MissionsData::UpdateMission(_mode, n, eMissionState::available, ePrize::unranked, 0.0f);
            } else {
                SetBlocked(row, n);
            }
            break;
        }
        case eMissionState::completed:
            SetCompleted(row, n, state->Prize, state->BestTime);
            break;
    }
}

void ModeInfoProgress::SetAvailable(ItemMissionInfo& row, int n) {
    // Recorded so that the next press can remove this row's highlight.
    previousItem = &row;
    row.SetHighlighted(true);
    SetText(row.PositionText(), std::to_string(Reward(n)));
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance())
        selector->SelectLevel(static_cast<int>(_mode), n);
}

// Shows the lock picture, blackens the title and disables the button, but still displays the
// reward the mission would give.
void ModeInfoProgress::SetBlocked(ItemMissionInfo& row, int n) {
    if (row.BlockedImage()) row.BlockedImage()->SetActive(true);
    if (row.Title()) row.Title()->color = engine::Color::Black();
    if (row.TrophyImage()) row.TrophyImage()->sprite = Picture(_rewardStarImages, 0);
    SetText(row.PositionText(), std::to_string(Reward(n)));
    if (auto* button = row.GetComponent<engine::Button>()) button->interactable = false;
}

void ModeInfoProgress::SetCompleted(ItemMissionInfo& row, int n, ePrize prize, float bestTime) {
    // Completed without a medal: the row shows its reward like an unplayed one, and the mission is
    // left out of the completed count.
    if (prize == ePrize::unranked) {
        RefreshLevelsCompleted();
        SetText(row.PositionText(), std::to_string(Reward(n)));
        return;
    }
    // The medal number drives every choice below. Gold (3) in a race takes trophy picture 2 and
    // place 4 - 3 = 1; bronze (1) takes picture 0 and place 3. The star pictures are indexed by
    // the medal itself, because their entry 0 is the locked star.
    const int medal = static_cast<int>(prize);  // bronze 1, silver 2, gold 3
    ++_ammountOfLevelsCompleted;
    if (prize == ePrize::gold) {
        ++_ammountOfGoldTrophies;
        SetText(_textTrophies.Get(), std::to_string(_ammountOfGoldTrophies));
    }
    RefreshLevelsCompleted();
    if (_mode == eMission::Race) {
        // A race result is a place, not a time, so the coin icon is hidden; in other modes the
        // same icon becomes a timer beside the best time.
        if (row.CoinIcon()) row.CoinIcon()->gameObject()->SetActive(false);
        if (row.TrophyImage()) row.TrophyImage()->sprite = Picture(_trophyImages, medal - 1);
        const std::string place = std::to_string(4 - medal);
        SetText(row.PositionText(),
                MissionTimeText::FillPlaceholder(Configuration::GetLanguageValue("lbl_level_selector_position"), place));
    } else {
        if (row.TrophyImage()) row.TrophyImage()->sprite = Picture(_rewardStarImages, medal);
        if (row.CoinIcon()) row.CoinIcon()->sprite = _timerImage;
        SetText(row.PositionText(), MissionTimeText::Format(bestTime));
    }
}

void ModeInfoProgress::SnapTo(int index) {
    // Rows 0 and 1 need no scrolling. The shift is relative to the current position, so repeated
    // calls add up: row 5 moves the content by 4 steps, or 528 units at the default step.
    if (index < 2 || !contentPanel) return;
    contentPanel->anchoredPosition.x -= _rowStep * static_cast<float>(index - 1);
}

void ModeInfoProgress::Start() { SetText(_textTrophies.Get(), std::to_string(_ammountOfGoldTrophies)); }

void ModeInfoProgress::SelectMission() {
    int number = 0;
    for (const auto& row : itemsInfoList) {
        // The pressed row is recognised by its own flag, and the first flagged row wins.
        if (!row || !row->hasBeenSelected) continue;
        number = row->actualNode;
        // The old highlight goes off before the new one comes on, so pressing the row already
        // selected leaves it highlighted.
        if (previousItem) previousItem->SetHighlighted(false);
        row->SetHighlighted(true);
        previousItem = row;
        // The flag is used up here; left set, this row would be found again at the next press and
        // hide a later one.
        row->hasBeenSelected = false;
        break;
    }
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance())
        selector->SelectLevel(static_cast<int>(selector->MissionSelected()), number);
}
