/*
 * Connects a mission row to the list that contains it: a press marks the row and passes control up
 * to the list, while the highlight is set from outside.
 */
#include "missions/ItemMissionInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "missions/ModeInfoProgress.h"

void ItemMissionInfo::Reflect(engine::TypeBuilder<ItemMissionInfo>& type) {
    type.Field("_title", &ItemMissionInfo::_title)
        .Field("_positionText", &ItemMissionInfo::_positionText)
        .Field("_trophyImage", &ItemMissionInfo::_trophyImage)
        .Field("_glowImage", &ItemMissionInfo::_glowImage)
        .Field("_blockedImage", &ItemMissionInfo::_blockedImage)
        .Field("_coinIcon", &ItemMissionInfo::_coinIcon)
        .Field("_newLevelIcon", &ItemMissionInfo::_newLevelIcon)
        .Field("_strokeSelected", &ItemMissionInfo::_strokeSelected)
        .Field("actualNode", &ItemMissionInfo::actualNode)
        .Method("SetBool", &ItemMissionInfo::SetBool);
}
CITYDRIVE_REGISTER_COMPONENT(ItemMissionInfo)

void ItemMissionInfo::SetBool() {
    // Must come before the call below: SelectMission takes no argument, so this flag is what marks
    // the pressed row. Nothing in this method clears it.
    hasBeenSelected = true;
    // The row template cannot name the list it is placed in; the list is the row's ancestor.
    if (auto* list = GetComponentInParent<ModeInfoProgress>(true)) list->SelectMission();
}

void ItemMissionInfo::SetHighlighted(bool on) {
    if (_glowImage) _glowImage->SetActive(on);
    if (_strokeSelected) _strokeSelected->SetActive(on);
}
