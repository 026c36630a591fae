#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/RewardedVideoListener.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The timed free-ride advert "GuiShowAds": after `_TimeToShowAds` seconds of free ride, when a
/// video is available, a notice counts `_popupTime` seconds down ("Advert in 3 seconds") and then a
/// rewarded video plays. It pays nothing. Outside free ride the component removes its object.
///
/// Whether a video is available is asked when the player's category arrives at creation and again
/// whenever a wait begins anew, so a video that became ready later is still shown.
class GuiShowAds : public engine::Component, public RewardedVideoListener {
public:
    static void Reflect(engine::TypeBuilder<GuiShowAds>& type);

    void onAdRewardedClosed(bool pValue) override;

    /// True once the advert has been asked for and not yet watched.
    bool AdvertAsked() const { return _showAd; }

    float _TimeToShowAds = 300.0f;
    float _popupTime = 3.0f;
    engine::Ref<engine::Text> _textAdvertisment;
    engine::Ref<engine::GameObject> _container;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AskForVideo();

    bool _showAd = false;
    float _contTimeToShow = 0.0f;
    float _contPopupTime = 0.0f;
    bool _hayvideo = false;
};
