/*
 * Registers the drift screen's component with the engine's type system, exposing its text
 * references, its start flag and the empty StartMission by name, and adds no behaviour.
 */
#include "missions/GuiMissionDrift.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void GuiMissionDrift::Reflect(engine::TypeBuilder<GuiMissionDrift>& type) {
    type.Field("_totalTime", &GuiMissionDrift::_totalTime)
        .Field("_contTime", &GuiMissionDrift::_contTime)
        .Field("_contDrift", &GuiMissionDrift::_contDrift)
        .Field("_missionStart", &GuiMissionDrift::_missionStart);
    type.Method("StartMission", &GuiMissionDrift::StartMission);
}
CITYDRIVE_REGISTER_COMPONENT(GuiMissionDrift)
