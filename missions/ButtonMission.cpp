/*
 * Draws one mission button from the state it is given and the result stored for that mission.
 * setMission first hides the four state objects, then switches on those of the given state with
 * their colours and result text, and finally sets the medal, the number and the badge. The
 * selection frame is separate: buttonSelected alone changes it, so it survives a new setMission.
 */
#include "missions/ButtonMission.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/TextMesh.h"

namespace {
// These three helpers skip an unset reference, so a button may lack any of its parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Paint(const engine::Ref<engine::TextMesh>& text, float r, float g, float b) {
    if (text) text->SetColor({r, g, b, 1.0f});
}
void Write(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void ButtonMission::Reflect(engine::TypeBuilder<ButtonMission>& type) {
    type.Field("_text", &ButtonMission::_text)
        .Field("_bestTime", &ButtonMission::_bestTime)
        .Field("_levelComplete", &ButtonMission::_levelComplete)
        .Field("_levelActive", &ButtonMission::_levelActive)
        .Field("_levelLock", &ButtonMission::_levelLock)
        .Field("_levelPlay", &ButtonMission::_levelPlay)
        .Field("_bronze", &ButtonMission::_bronze)
        .Field("_silver", &ButtonMission::_silver)
        .Field("_gold", &ButtonMission::_gold)
        .Field("_selected", &ButtonMission::_selected)
        .Field("newFeedback", &ButtonMission::newFeedback);
}

std::string ButtonMission::FormatBestTime(float seconds) {
    // Rounding to whole hundredths comes before the split, so carries work out: 59.999 gives 6000
    // and reads "01:00:00", and 83.456 gives 8346 and reads "01:23:46". Negative times count as
    // zero.
    const int hundredths = static_cast<int>(std::lround(std::max(seconds, 0.0f) * 100.0f));
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void ButtonMission::setMission(eMission mission, int number, eMissionState state, bool levelNew) {
    // Clears what an earlier call showed, so each case below only has to switch on its own
    // objects.
    for (const auto* part : {&_levelLock, &_levelComplete, &_levelActive, &_levelPlay}) Show(*part, false);
    _mission = mission;
    _number = number;
    _state = state;
    const MissionState* stored = MissionsData::GetStateMission(mission, number);
    // A mission with no stored record counts as unranked, and its best time as 0.
    const ePrize prize = stored ? stored->Prize : ePrize::unranked;
    const std::string position = Configuration::GetLanguageValue("lbl_position_menu_selection");
    switch (state) {
        case eMissionState::completed:
            Show(_levelComplete, true);
            Show(_levelPlay, true);
            Paint(_text, 0.745f, 0.5333f, 0.043f);
            Paint(_bestTime, 1.0f, 1.0f, 1.0f);
            // The place is 4 minus the prize's numeric value, so the order of `ePrize` matters
            // here: a value of 3 reads as place 1. An unranked prize shows "-" instead.
            if (mission == eMission::Race) {
                // A medal is a place on the podium: gold first, bronze third.
                const std::string place = prize == ePrize::unranked
                                              ? std::string("-")
                                              : Configuration::GetLanguageValue("lbl_pos_ord") +
                                                    std::to_string(4 - static_cast<int>(prize));
                Write(_bestTime, position + " " + place);
            } else {
                Write(_bestTime, FormatBestTime(stored ? stored->BestTime : 0.0f));
            }
            break;
        case eMissionState::available:
            Show(_levelActive, true);
            Show(_levelPlay, true);
            Paint(_text, 0.6117f, 0.1019f, 0.1058f);
            Paint(_bestTime, 0.6078f, 0.4509f, 0.4431f);
            // An open mission shows a blank result without consulting the stored record.
            Write(_bestTime, mission == eMission::Race ? position + " -" : std::string("00:00:00"));
            break;
        case eMissionState::bloqued:
            Show(_levelLock, true);
            Paint(_text, 0.308f, 0.149f, 0.141f);
            Write(_bestTime, "");
            break;
    }
    // The medal follows the stored prize whatever the state.
    setStateComplete(prize);
    // Numbers count from 0 inside and from 1 on screen: mission 0 reads "1".
    Write(_text, std::to_string(number + 1));
    Show(newFeedback, levelNew);
}

// Each medal is set on every call, so the previous one goes out without a separate reset.
void ButtonMission::setStateComplete(ePrize prize) {
    Show(_bronze, prize == ePrize::bronze);
    Show(_silver, prize == ePrize::silver);
    Show(_gold, prize == ePrize::gold);
}

void ButtonMission::buttonSelected(bool selected) { Show(_selected, selected); }
