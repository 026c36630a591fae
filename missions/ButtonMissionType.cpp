/*
 * Registers the button's mode, labels and click handler for reflection, and on a click hands the
 * mode as an int to the level selector's single instance; with no selector the click does nothing.
 */
#include "missions/ButtonMissionType.h"

#include "engine/core/TypeRegistry.h"
#include "missions/GuiLevelSelector.h"

void ButtonMissionType::Reflect(engine::TypeBuilder<ButtonMissionType>& type) {
    type.Field("missionType", &ButtonMissionType::missionType)
        .Field("_labelNewLevels", &ButtonMissionType::_labelNewLevels)
        .Field("_labelUpcoming", &ButtonMissionType::_labelUpcoming)
        .Method("ShowInfo", &ButtonMissionType::ShowInfo);
}

void ButtonMissionType::ShowInfo() {
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) selector->ShowInfo(static_cast<int>(missionType));
}
