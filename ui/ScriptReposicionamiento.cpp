/*
 * Exposes a set of stored layout measurements to the engine and can print some of them. Nothing
 * here computes or applies a position; `Debuguear` just reports what the fields hold when it is
 * called.
 */
#include "ui/ScriptReposicionamiento.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

void ScriptReposicionamiento::Reflect(engine::TypeBuilder<ScriptReposicionamiento>& type) {
    using S = ScriptReposicionamiento;
    // The strings are the keys documents use, so renaming a member must leave its string alone.
    type.Field("PosicionEn800", &S::PosicionEn800)
        .Field("SizeX", &S::SizeX)
        .Field("SizeY", &S::SizeY)
        .Field("RatioActual", &S::RatioActual)
        .Field("RatioStandart", &S::RatioStandart)
        .Field("posX", &S::posX)
        .Field("posY", &S::posY)
        .Field("posXPadre", &S::posXPadre)
        .Field("posYPadre", &S::posYPadre)
        .Field("NewPosX", &S::NewPosX)
        .Field("NewPosY", &S::NewPosY)
        .Field("NewPosYRegladeTres", &S::NewPosYRegladeTres)
        .Field("DiferenciaY", &S::DiferenciaY)
        .Field("IsChild", &S::IsChild);
}
CITYDRIVE_REGISTER_COMPONENT(ScriptReposicionamiento)

void ScriptReposicionamiento::Debuguear() const {
    // Nine of the fourteen fields are listed; `PosicionEn800`, `RatioStandart`, both parent
    // positions and `IsChild` are not printed.
    const std::pair<const char*, float> lines[] = {
        {"Ratio Actual: ", RatioActual}, {"Size X: ", SizeX}, {"Pos X: ", posX},
        {"New Pos X: ", NewPosX},        {"Size Y: ", SizeY}, {"Pos Y: ", posY},
        {"New Pos Y Regla 3: ", NewPosYRegladeTres}, {"DiferenciaY: ", DiferenciaY}, {"NewPosY: ", NewPosY}};
    // Each label brings its own colon and space, so a `posX` of 1.5 is logged as "Pos X: 1.5".
    for (const auto& [label, value] : lines) engine::Log::Debug(fmt::format("{}{}", label, value));
}
