#include "core/ResourcesLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void ResourcesLoader::Reflect(engine::TypeBuilder<ResourcesLoader>& type) { type.Field("state", &ResourcesLoader::state); }
CITYDRIVE_REGISTER_COMPONENT(ResourcesLoader)

void ResourcesLoader::OnEnable() { state = 0; }

void ResourcesLoader::loadMusic(std::string_view name) {
    // Reading the clip checks that it is there and readable; the audio module caches decoded samples
    // itself when the clip first plays, so nothing is kept here.
    if (const auto file = engine::Resources::Resolve(name)) {
        (void)engine::AudioClip::Load(*file);
    } else {
        engine::Log::Warning("ResourcesLoader: no sound clip at \"" + std::string(name) + "\"");
    }
}

void ResourcesLoader::loadPrefab(std::string_view name, bool persist) {
    const auto prefab = engine::Template::Load(name);
    if (!prefab) return;  // the loader has logged why
    engine::GameObject* copy = prefab->Instantiate();
    if (copy == nullptr) return;
    if (!persist) {
        Destroy(copy);
        return;
    }
    copy->SetName(std::string(name));
    if (engine::GameObject* main = engine::GameObject::Find("Main")) copy->transform()->SetParent(main->transform());
}
