/*
 * Decides once per component whether the banner takes up room, and shifts the screen's elements to
 * match. Awake parses the remote switches, which BannerShown combines with the ads facade's
 * answer, so it has to run before the first OnEnable applies the layout.
 */
#include "platform/BannerController.h"

#include "engine/core/TypeRegistry.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"

void BannerController::Reflect(engine::TypeBuilder<BannerController>& type) {
    type.Field("Header", &BannerController::Header)
        .Field("Paint", &BannerController::Paint)
        .Field("Stats", &BannerController::Stats)
        .Field("StatsTransform", &BannerController::StatsTransform)
        .Field("SecondTransform", &BannerController::SecondTransform)
        .Field("background", &BannerController::background)
        .Field("barra", &BannerController::barra)
        .Field("offset", &BannerController::offset)
        .Field("offsetBarra", &BannerController::offsetBarra)
        .Field("offsetSecond", &BannerController::offsetSecond);
}
CITYDRIVE_REGISTER_COMPONENT(BannerController)

void BannerController::Awake() {
    adsInfo = RemoteConfigManager::GetValueString("AdsRemoteController");
    adsRemoteController = AdsRemoteController::FromJson(adsInfo);
}

// The offsets are added to current positions, so a second pass would move everything again; the
// flag keeps later enables from doing so.
void BannerController::OnEnable() {
    if (_laidOut) return;
    _laidOut = true;
    ApplyLayout(BannerShown());
}

bool BannerController::BannerShown() const {
    KvAds* ads = KvAds::GetInstance();
    return adsRemoteController.banner_enabled && ads && ads->IsAdsEnabled();
}

void BannerController::ApplyLayout(bool bannerShown) {
    // With offset 50, a panel at y = -20 moves to 30 when the banner is hidden and stays at -20
    // when it shows. Either way its x is reset to 0.
    const float raise = bannerShown ? 0.0f : offset;
    for (engine::RectTransform* rect : {Header.Get(), Stats.Get(), Paint.Get()}) {
        if (rect) rect->anchoredPosition = {0.0f, rect->anchoredPosition.y + raise};
    }
    // Unlike the panels above, these keep their x, but their z is set to 0.
    auto place = [](engine::Transform* t, float up) {
        if (!t) return;
        const engine::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, p.y + up, 0.0f});
    };
    place(StatsTransform.Get(), raise);
    place(SecondTransform.Get(), bannerShown ? 0.0f : offsetSecond);
    if (!bannerShown) {
        if (engine::GameObject* bar = barra.Get()) {
            bar->transform()->SetLocalScale({1.0f, 4.0f, 1.0f});
            auto* rect = engine::RectTransform::Of(bar);
            rect->anchoredPosition = {0.0f, rect->anchoredPosition.y + offsetBarra};
        }
    }
    if (engine::GameObject* back = background.Get()) back->SetActive(bannerShown);
}
