/*
 * Chooses and restarts the music, plays interface clips, switches mixer states and cross-fades
 * songs. A scene load schedules musicDJ, which picks a playlist entry and hands it to PlayMusic;
 * Update independently checks for a stopped source. The scene name decides between entry 0 and the
 * city rotation, whose position is kept in nextSong. Awake adds the scene listener and Start
 * registers the instance, and OnDestroy undoes both.
 */
#include "ui/SoundManager.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
engine::Ref<SoundManager> g_instance;
constexpr std::string_view kCityScene = "SceneInGame";
constexpr std::string_view kResourcesScene = "SceneLoadResources";

bool InCity() { return engine::SceneManager::Instance().GetActiveScene().name() == kCityScene; }
}  // namespace

SoundManager::Links& SoundManager::Services() {
    static Links links;
    return links;
}

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& type) {
    type.Field("_music", &SoundManager::_music)
        .Field("_interfaceAS", &SoundManager::_interfaceAS)
        .Field("_songs", &SoundManager::_songs)
        .Field("_buttonSound", &SoundManager::_buttonSound)
        .Field("_allsound", &SoundManager::_allsound)
        .Field("_soloSFX", &SoundManager::_soloSFX)
        .Field("_soloInterface", &SoundManager::_soloInterface)
        .Field("_soloInterfaceMusic", &SoundManager::_soloInterfaceMusic)
        .Field("_solomusic", &SoundManager::_solomusic)
        .Field("_nosound", &SoundManager::_nosound)
        .Field("_transition", &SoundManager::_transition)
        .Method("musicDJ", &SoundManager::musicDJ)
        .Method("changeMusic", &SoundManager::changeMusic)
        .Method("PlayDefaultButtonSound", &SoundManager::PlayDefaultButtonSound);
}
CITYDRIVE_REGISTER_COMPONENT(SoundManager)

SoundManager* SoundManager::Instance() {
    // Until a manager's Start has run nothing is registered, so early callers get the result of
    // the search.
    if (SoundManager* registered = g_instance.Get()) return registered;
    return engine::GameObject::FindObjectOfType<SoundManager>();
}

void SoundManager::Awake() {
    // The music must go on across scene loads.
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
    // The callback captures this, so OnDestroy must remove it before the object goes away.
    _sceneListener = engine::SceneManager::Instance().AddSceneLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void SoundManager::Start() {
    g_instance = this;
    _timer = 0.0f;
    const float volume = engine::PlayerPrefs::GetFloat(kVolumeKey, 1.0f);
    // The clamp brings a stored value outside 0..1 back into range, for example 1.7 to 1.
    engine::AudioListener::SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SoundManager::OnDestroy() {
    if (_sceneListener >= 0) engine::SceneManager::Instance().RemoveSceneLoadedListener(_sceneListener);
    // Only the registered manager clears the entry; destroying another one leaves the registration
    // intact.
    if (g_instance.Get() == this) g_instance.Reset();
}

void SoundManager::OnSceneLoaded(engine::Scene& scene) {
    // Returning here also leaves _splashShowed unset, so the check in Update stays off until
    // another scene has loaded or SetSplashShowed turns it on.
    if (scene.name() == kResourcesScene) return;
    Invoke("musicDJ", 0.5f);
    _splashShowed = true;
}

std::shared_ptr<const engine::AudioClip> SoundManager::Song(int index) const {
    if (index < 0 || index >= static_cast<int>(_songs.size())) return nullptr;
    return _songs[static_cast<std::size_t>(index)].Load();
}

void SoundManager::PlayMusic(const std::shared_ptr<const engine::AudioClip>& clip, bool restartHeld) {
    engine::AudioSource* music = _music.Get();
    if (!music || !clip) return;
    // musicDJ passes false, so a song that is already held plays on across a scene change. Update
    // passes true, because a stopped source still holds its clip and would otherwise stay silent.
    if (!restartHeld && music->clip == clip) return;
    music->clip = clip;
    music->Play();
}

void SoundManager::musicDJ() {
    engine::AudioSource* music = _music.Get();
    if (!InCity()) {
        PlayMusic(Song(0), false);
        if (music) music->volume = 1.0f;
        return;
    }
    // Asks again every 0.1 s until the game is ready, leaving the current music and nextSong
    // untouched meanwhile.
    if (Services().gameReady && !Services().gameReady()) {
        Invoke("musicDJ", 0.1f);
        return;
    }
    // The city rotates entries 1 and up; a playlist without them has nothing to rotate.
    if (static_cast<int>(_songs.size()) < 2) {
        PlayMusic(Song(0), false);
        return;
    }
    // With four entries the city plays 1, 2, 3 and then 1 again; entry 0 stays out of the
    // rotation. The range check covers a playlist that has become shorter than nextSong.
    if (nextSong < 1 || nextSong >= static_cast<int>(_songs.size())) nextSong = 1;
    PlayMusic(Song(nextSong), false);
    if (music) {
        // Entries from 4 up set no volume and play at the one the source already has.
        if (nextSong == 1) music->volume = 0.9f;
        else if (nextSong == 2 || nextSong == 3) music->volume = 1.0f;
    }
    ++nextSong;
    if (nextSong >= static_cast<int>(_songs.size())) nextSong = 1;
}

void SoundManager::changeMusic() { Invoke("musicDJ", 0.5f); }

void SoundManager::Update() {
    // Unscaled time keeps the check running while the time scale is zero.
    _timer += engine::Time::unscaledDeltaTime();
    // The timer runs whether or not music is playing, so a stop is noticed at the next check,
    // about five seconds later at most.
    if (_timer <= kMusicCheckSeconds || !_splashShowed) return;
    _timer = 0.0f;
    engine::AudioSource* music = _music.Get();
    if (!music || music->isPlaying()) return;
    Logger::LogMessage("SoundManager", "The music stopped; starting it again", logType::debug);
    // The restart takes a fixed entry and does not move nextSong, so the rotation goes on from
    // where it was.
    const int entry = InCity() && _songs.size() >= 2 ? 1 : 0;
    PlayMusic(Song(entry), true);
}

void SoundManager::PlaySoundInterface(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* source = _interfaceAS.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void SoundManager::PlayDefaultButtonSound() { PlaySoundInterface(_buttonSound.Load()); }

const std::string& SoundManager::StateFor(bool sfx, bool interfaceSounds, bool music) const {
    // With effects on, the interface switch is not consulted: (true, false, true) still selects
    // _allsound. That is why eight combinations give six states.
    if (sfx) return music ? _allsound : _soloSFX;
    if (interfaceSounds) return music ? _soloInterfaceMusic : _soloInterface;
    return music ? _solomusic : _nosound;
}

void SoundManager::SetSounds(bool sfx, bool interfaceSounds, bool music) {
    engine::AudioModule* audio = engine::AudioModule::Active();
    if (!audio) return;
    // A time scale of 0.5 halves the default 0.1 s to 0.05 s, and a scale of zero asks for a
    // transition of no length.
    audio->Audio().Mixer().TransitionTo(StateFor(sfx, interfaceSounds, music), _transition * engine::Time::timeScale());
}

void SoundManager::Fade(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    // FadeRoutine uses the music source without a check at its start, so an empty reference has to
    // be stopped here.
    if (!_music) return;
    StartRoutine(FadeRoutine(std::move(clip), volume));
}

// The clip is taken by value because the routine outlives the call that started it.
engine::Routine SoundManager::FadeRoutine(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    engine::AudioSource* music = _music.Get();
    // The old music goes on in a copy that fades away while the music source fades in.
    engine::Ref<engine::AudioSource> copy = gameObject()->AddComponent<engine::AudioSource>();
    copy->playOnAwake = false;
    // The copy has to take clip, volume and time before the music source gets its new clip and
    // zero volume, or the old song could not continue from its place.
    copy->clip = music->clip;
    copy->volume = music->volume;
    copy->loop = music->loop;
    copy->outputAudioMixerGroup = music->outputAudioMixerGroup;
    copy->Play();
    copy->SetTime(music->time());

    music->volume = 0.0f;
    music->clip = std::move(clip);
    const float v = copy->volume;
    float t = 0.0f;
    music->Play();
    engine::Ref<engine::AudioSource> target = music;
    while (t < 0.98f) {
        // Each frame covers part of what is left, so t nears 1 without a fixed duration. At 0.02 s
        // per frame the first step gives t = 0.017, leaving the old song at 98.3% of its volume.
        t += (1.0f - t) * std::clamp(engine::Time::deltaTime() * 0.85f, 0.0f, 1.0f);
        // Both sources are looked up again after each wait, since either may have been destroyed
        // between frames.
        if (engine::AudioSource* old = copy.Get()) old->volume = v * (1.0f - t);
        if (engine::AudioSource* now = target.Get()) now->volume = t * volume;
        co_await engine::NextFrame();
    }
    // The loop ends at 0.98 or a little above, so the exact target volume is set here.
    if (engine::AudioSource* now = target.Get()) now->volume = volume;
    Destroy(copy.Get());
}
