/*
 * Writes ten times the step count into the text each frame. Enabling the object puts the count
 * back to 0, and with WebPlayer set the object destroys itself as it wakes.
 */
#include "core/loading/GuiResourcesLoader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

void GuiResourcesLoader::Reflect(engine::TypeBuilder<GuiResourcesLoader>& type) {
    type.Field("text", &GuiResourcesLoader::text)
        .Field("WebPlayer", &GuiResourcesLoader::WebPlayer)
        .Field("progress", &GuiResourcesLoader::progress);
}
CITYDRIVE_REGISTER_COMPONENT(GuiResourcesLoader)

void GuiResourcesLoader::Awake() {
    if (WebPlayer) Destroy(gameObject());
}

void GuiResourcesLoader::OnEnable() { state = 0; }

void GuiResourcesLoader::Update() {
    // A count of 7 reads "70 %".
    if (engine::TextMesh* label = text.Get()) label->SetText(std::to_string(state * 10) + " %");
}
