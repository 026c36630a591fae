/*
 * Runs a two-lamp flasher with a looping siren, toggled by the car's special control. Update first
 * advances the flashing and then reads the control, so lamps set by SwitchOn keep their starting
 * state until a later frame. The siren object exists only between SwitchOn and SwitchOff.
 */
#include "vehicle/PoliceLights.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/CarController.h"

void PoliceLights::Reflect(engine::TypeBuilder<PoliceLights>& type) {
    type.Field("BlueLight", &PoliceLights::BlueLight)
        .Field("RedLight", &PoliceLights::RedLight)
        .Field("_maxTimer", &PoliceLights::_maxTimer)
        .Field("_siren", &PoliceLights::_siren)
        .Field("_audioPrefab", &PoliceLights::_audioPrefab);
}

engine::AudioSource* PoliceLights::Siren() const { return _audio.Get(); }

void PoliceLights::OnEnable() {
    if (!_car) _car = GetComponentInParent<CarController>(true);
}

void PoliceLights::Update() {
    if (_active) {
        _timer += engine::Time::deltaTime();
        if (_timer > _maxTimer) {
            _timer = 0.0f;
            // Each lamp inverts its own state, so the alternation depends on SwitchOn having set
            // them to opposite states.
            for (const auto& light : {BlueLight, RedLight})
                if (engine::GameObject* lamp = light.Get()) lamp->SetActive(!lamp->activeSelf());
        }
    }
    // Read whether lit or not: read only while lit, the lights could never come on.
    checkControl();
}

void PoliceLights::checkControl() {
    if (!_controls.Special(_car.Get())) return;
    if (_active) SwitchOff();
    else SwitchOn();
}

void PoliceLights::SwitchOn() {
    _active = true;
    _timer = 0.0f;
    // One lamp on and one off, so the flips make them take turns.
    if (engine::GameObject* blue = BlueLight.Get()) blue->SetActive(false);
    if (engine::GameObject* red = RedLight.Get()) red->SetActive(true);
    engine::GameObject* holder = _audioPrefab.empty() ? nullptr : engine::Template::Instantiate(_audioPrefab, transform());
    engine::AudioSource* source = holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
    // Without a usable audio source the lamps still flash silently; a holder that lacks one is
    // destroyed here because _audio would not track it for SwitchOff.
    if (source == nullptr) {
        if (holder) engine::Object::Destroy(holder);
        return;
    }
    _audio = source;
    source->clip = _siren.Load();
    source->loop = true;
    source->Play();
}

void PoliceLights::SwitchOff() {
    _active = false;
    // The whole instantiated holder goes, not just its audio component, so repeated toggling
    // leaves no siren objects behind.
    if (engine::AudioSource* source = _audio.Get()) engine::Object::Destroy(source->gameObject());
    _audio = nullptr;
    if (engine::GameObject* blue = BlueLight.Get()) blue->SetActive(false);
    if (engine::GameObject* red = RedLight.Get()) red->SetActive(false);
}
