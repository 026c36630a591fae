/*
 * Exposes the row's five references to the engine by name and registers the component; the row has
 * no behaviour of its own, so other code has to fill it.
 */
#include "missions/ItemFreeRideInfo.h"

#include "engine/core/TypeRegistry.h"
#include "ui/LanguageText.h"

void ItemFreeRideInfo::Reflect(engine::TypeBuilder<ItemFreeRideInfo>& type) {
    type.Field("_languageText", &ItemFreeRideInfo::_languageText)
        .Field("_backgroundMissionImage", &ItemFreeRideInfo::_backgroundMissionImage)
        .Field("_missionTitle", &ItemFreeRideInfo::_missionTitle)
        .Field("_missionPlayedQuantity", &ItemFreeRideInfo::_missionPlayedQuantity)
        .Field("_missionRewardQuantity", &ItemFreeRideInfo::_missionRewardQuantity);
}
CITYDRIVE_REGISTER_COMPONENT(ItemFreeRideInfo)
