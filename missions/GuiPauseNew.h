#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class CanvasScaler;
class GameObject;
class Polyline;
class RectTransform;
class Text;
class Transform;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class ButtonClickEvent;
class ConfigItemSelectable;

/// The in-game pause screen "GuiPauseNew": the game's time almost stops (0.0001) while it is open,
/// a map of the city shows the car and the mission's next point, the player's name and the mode
/// are shown, and three sections (sound and display, controls, language: the settings screen's
/// submenus) open beside the map with a short fade on real time. Resume, restart and home leave it.
class GuiPauseNew : public engine::Component {
public:
    static constexpr float kPausedTimeScale = 0.0001f;
    /// Real seconds of each half of a section fade.
    static constexpr float kFadeSeconds = 0.3f;

    static void Reflect(engine::TypeBuilder<GuiPauseNew>& type);

    /// The mode label's key and whether the mission number shows, for each mode the screen names;
    /// empty for a mode it leaves as the template has it.
    struct ModeLabel {
        const char* key = nullptr;
        bool showsNumber = false;
    };
    static ModeLabel LabelFor(eMission mode);
    /// The race route's points: the waypoints, each kept when it lies more than 5 m (in 3D) from
    /// the last kept one (the first is measured from waypoint 0 raised by 10 on z), scaled by
    /// `escala` after the offsets, closed with waypoint 0's point.
    static std::vector<glm::vec2> RoutePoints(const std::vector<glm::vec3>& waypoints, float escala, float despX,
                                              float despY);
    /// Where a world position is drawn under the points holder.
    glm::vec2 MapPosition(const glm::vec3& world) const;

    std::vector<engine::Ref<ButtonClickEvent>> _buttonEvents;
    engine::Ref<engine::Text> _mode, _level, _driverName;
    engine::Ref<engine::RectTransform> _configHolder;
    engine::TemplateRef _soundDisplaySection, _controlsSection, _languageSection;
    engine::Ref<engine::UiImage> _fadeImage;
    engine::Ref<engine::GameObject> _legend;
    engine::Ref<engine::RectTransform> _cityHolder, _pointsHolder;
    glm::vec2 _offsetPointsHolder{0.0f};
    float _pointsPositionFactor = 1.0f;
    engine::Ref<engine::RectTransform> _carPointer, _nextCheckPointer, _raceCheckPointer;
    engine::Ref<engine::Polyline> _route;
    float despX = 0.0f, despY = 0.0f, escala = 0.001f;
    engine::Ref<engine::RectTransform> _bannerBackground, _separatorTransform;
    float _separatorHeight = 4.0f;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    // Bound to the screen's buttons.
    void OnButtonResume();
    void OnButtonHome();
    void OnButtonRestart();
    void OnButtonMap();
    void OnButtonSoundDisplay(int id);
    void OnButtonControls(int id);
    void OnButtonLanguage(int id);
    /// The menu entries' bound forms: the id is the entry's place in `_buttonEvents`.
    void OnButtonSoundDisplayEntry() { OnButtonSoundDisplay(_pressedEntry); }
    void OnButtonControlsEntry() { OnButtonControls(_pressedEntry); }
    void OnButtonLanguageEntry() { OnButtonLanguage(_pressedEntry); }

    void OnButtonPauseSelect(ConfigItemSelectable& item);
    void OnLanguageChanged();
    /// Shows the mission's next point (retried on real time until the mission has started).
    void setStartCheckpoint();

    engine::GameObject* ConfigSection() const { return _configSection.Get(); }
    bool Fading() const { return _fading; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillLabels();
    void PlacePointers();
    void ClearPointers();
    void Place(engine::RectTransform& pointer, const engine::Transform& at, bool heading) const;
    engine::RectTransform* Copy(const engine::Ref<engine::RectTransform>& pointer, bool first);
    void CenterOnCar();
    void SetupBanner();
    void OpenSection(const engine::TemplateRef& section, int id, bool language);
    void SelectEntry(int id);
    /// Fades to `_fadeImage`, runs `midpoint`, fades back (on real time).
    void Fade(std::function<void()> midpoint);
    void StepFade();
    void BuildRoute();

    eMission _modeSelected = eMission::Freeride;
    int _number = 0;
    engine::Ref<engine::GameObject> _configSection;
    std::vector<engine::Ref<engine::GameObject>> _access;
    bool _fading = false;
    float _fadeClock = 0.0f;
    bool _midpointDone = false;
    std::function<void()> _midpoint;
    int _pressedEntry = 0;
    float _retryAt = -1.0f;
    glm::vec2 _cityStart{0.0f};
    bool _closing = false;
};
