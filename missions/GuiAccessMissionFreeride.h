#pragma once
#include <memory>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/IKVListener.h"

namespace engine {
class UiImage;
class Sprite;
class Text;
template <class T> class TypeBuilder;
}

/// The in-game popup of the free-ride event access points: it explains the event the car stands at
/// and starts it once the player has watched a rewarded video it asked for.
class GuiAccessMissionFreeride : public engine::Component, public IKVListener {
public:
    static void Reflect(engine::TypeBuilder<GuiAccessMissionFreeride>& type);

    /// The car entered the point of event `pType` offering mission `pNumber`.
    void SetMission(int pNumber, eMission pType);
    /// Hides the popup (the car left, or a run was set up).
    void ExitMission();
    /// The video button: time stops and this popup's rewarded video plays.
    void PlayVideo();
    /// Leaves free ride for the offered event.
    void startMission();

    bool Shown() const;
    bool VideoPending() const { return _playVideo; }

    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool) override {}
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool completedVideo) override;
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}

    engine::Ref<engine::Text> _missionTitle;
    engine::Ref<engine::Text> _missionDescription;
    engine::Ref<engine::Text> _playVideoText;
    engine::Ref<engine::GameObject> _buttonPlayVideo;
    engine::Ref<engine::GameObject> _rootAccessMission;
    engine::Ref<engine::UiImage> _imageIcon;
    std::shared_ptr<engine::Sprite> _iconBIlls, _iconDrift, _iconVelocity;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindAccessPoints(bool bind);

    int _missionNumber = 0;
    eMission _missionType = eMission::Drift;
    bool _playVideo = false;
    bool _listening = false;
};
