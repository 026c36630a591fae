/*
 * Runs two clocks one after the other, a wait and a short count-down, and asks for a video when
 * both have run out. Update drives them frame by frame; _hayvideo, set by AskForVideo, decides at
 * the end of the wait whether the notice opens or a new wait begins. _showAd stops Update from
 * asking twice and tells onAdRewardedClosed that the answer is its own. A completed video resets
 * the clocks and the flag.
 */
#include "rewards/screens/GuiShowAds.h"

#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/SocialPlatformHandler.h"

void GuiShowAds::Reflect(engine::TypeBuilder<GuiShowAds>& type) {
    type.Field("_TimeToShowAds", &GuiShowAds::_TimeToShowAds)
        .Field("_popupTime", &GuiShowAds::_popupTime)
        .Field("_textAdvertisment", &GuiShowAds::_textAdvertisment)
        .Field("_container", &GuiShowAds::_container);
}

void GuiShowAds::Start() {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->Play("AnimationText");
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    if (engine::GameObject* container = _container.Get()) container->SetActive(false);
    SocialPlatformHandler::GetPlayerStatType([this](ePlayerStatType) { AskForVideo(); });
}

void GuiShowAds::AskForVideo() {
    KvAds* ads = KvAds::GetInstance();
    _hayvideo = ads && ads->IsRewardedAdAvailableToShow();
}

void GuiShowAds::Update() {
    // The run controller may come after this object: until then the selected mode is not known.
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (!missions) return;
    if (missions->MissionInfo.MissionType != eMission::Freeride) {
        Destroy(gameObject());
        return;
    }
    const float dt = engine::Time::deltaTime();
    _contTimeToShow += dt;
    if (_contTimeToShow <= _TimeToShowAds) return;
    engine::GameObject* container = _container.Get();
    if (_contPopupTime < _popupTime) {
        // The second clock runs only while the notice is visible, so the frame that opens it
        // counts nothing.
        if (container && container->activeSelf()) {
            _contPopupTime += dt;
            // The cast drops the fraction: with _popupTime 3 and 0.4 seconds counted, 2.6 are left
            // and the text says 2.
            if (engine::Text* text = _textAdvertisment.Get())
                text->text = Configuration::GetLanguageValue("show_ad_in") +
                             std::to_string(static_cast<int>(_popupTime - _contPopupTime)) +
                             Configuration::GetLanguageValue("seconds");
        } else if (container && _hayvideo) {
            container->SetActive(true);
        } else {
            // No video now: a new wait begins, and availability is asked again for its end.
            _contTimeToShow = 0.0f;
            _contPopupTime = 0.0f;
            AskForVideo();
        }
        return;
    }
    // Once per wait: an unfinished video leaves it set, so no further advert in this scene.
    if (_showAd) return;
    // Set before the request so that the answer passes the test in onAdRewardedClosed.
    _showAd = true;
    if (KvAds* ads = KvAds::GetInstance()) ads->ShowRewardedAd("GuiShowAds");
}

void GuiShowAds::onAdRewardedClosed(bool pValue) {
    if (!_showAd) return;
    if (!pValue) {
        // No further advert in this scene.
        AnalyticsUtils::SendAdRewardIncomplete();
        return;
    }
    // The flag and both clocks must be reset together: with only _showAd cleared, the clocks would
    // still be past their limits and the next Update would ask for another video at once.
    _showAd = false;
    _contTimeToShow = 0.0f;
    _contPopupTime = 0.0f;
    if (engine::GameObject* container = _container.Get()) container->SetActive(false);
    AnalyticsUtils::SendAdReward();
}

void GuiShowAds::OnDestroy() {
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}
