#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Scene;
template <class T> class TypeBuilder;
enum class LoadSceneMode;
}  // namespace engine

/// Music, interface sounds and the player's sound switches.
///
/// Music is a playlist on one source: entry 0 plays everywhere outside the city, entries 1 and up
/// rotate in the city. The switches never stop a source: they select one of six mixer states that
/// mute the effects, interface and music groups. Kept across scene loads; each load (except the
/// resource loader's) chooses the music half a second later.
class SoundManager : public engine::Component {
public:
    /// What the manager asks of the rest of the game.
    struct Links {
        /// True once the run controller has its mission catalogue (city music waits for it);
        /// when empty the city is taken as ready.
        std::function<bool()> gameReady;
    };
    static Links& Services();

    /// Seconds of silence after which the watchdog puts music back on.
    static constexpr float kMusicCheckSeconds = 5.0f;
    /// Stored setting of the global volume (0..1, default 1).
    static constexpr const char* kVolumeKey = "volume_level";

    static void Reflect(engine::TypeBuilder<SoundManager>& type);

    /// The registered manager; when none is, the first one in the loaded scenes (or null).
    static SoundManager* Instance();

    /// Plays `clip` on the interface source (restarting it).
    void PlaySoundInterface(const std::shared_ptr<const engine::AudioClip>& clip);
    /// Plays the default button click.
    void PlayDefaultButtonSound();
    /// SetSounds(sfx, sfx, music).
    void SetSounds(bool sfx, bool music) { SetSounds(sfx, sfx, music); }
    /// Selects the mixer state of the switches over `_transition` × the time scale seconds.
    void SetSounds(bool sfx, bool interfaceSounds, bool music);
    /// The mixer state the switches select.
    const std::string& StateFor(bool sfx, bool interfaceSounds, bool music) const;
    /// Chooses the next clip in half a second (a run restarted or continued).
    void changeMusic();
    /// Cross-fades the music to `clip`, ending at `volume`.
    void Fade(std::shared_ptr<const engine::AudioClip> clip, float volume);
    /// Chooses the music for the active scene (see the class comment).
    void musicDJ();

    bool SplashShowed() const { return _splashShowed; }
    void SetSplashShowed(bool shown) { _splashShowed = shown; }
    int NextSong() const { return nextSong; }
    engine::AudioSource* MusicSource() const { return _music.Get(); }
    engine::AudioSource* InterfaceSource() const { return _interfaceAS.Get(); }
    /// Playlist entry `index`, or null when the playlist has no such entry.
    std::shared_ptr<const engine::AudioClip> Song(int index) const;

    // Scene data.
    engine::Ref<engine::AudioSource> _music;
    engine::Ref<engine::AudioSource> _interfaceAS;
    std::vector<engine::AssetRef<engine::AudioClip>> _songs;
    engine::AssetRef<engine::AudioClip> _buttonSound;
    std::string _allsound = "allsound";
    std::string _soloSFX = "soloSFX";
    std::string _soloInterface = "soloInterface";
    std::string _soloInterfaceMusic = "soloInterfaceMusic";
    std::string _solomusic = "solomusic";
    std::string _nosound = "nosound";
    float _transition = 0.1f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    /// Puts `clip` on the music source and plays it, unless the source already holds it.
    void PlayMusic(const std::shared_ptr<const engine::AudioClip>& clip, bool restartHeld);
    engine::Routine FadeRoutine(std::shared_ptr<const engine::AudioClip> clip, float volume);

    int nextSong = 1;
    bool _splashShowed = false;
    float _timer = 0.0f;
    int _sceneListener = -1;
};
