#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdsRemoteController.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Lays out a menu screen around the banner: when the banner shows, the screen keeps its places and
/// shows the banner's backing; when it does not, the header, stats and paint panels and the bottom
/// bar move up by the screen's offsets into the free room. Elements left unset are skipped.
class BannerController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BannerController>& type);

    /// Whether the banner counts as shown: its remote switch is on and adverts are enabled.
    bool BannerShown() const;
    /// Moves the elements for `bannerShown` (what the first enable does).
    void ApplyLayout(bool bannerShown);

    engine::Ref<engine::RectTransform> Header;
    engine::Ref<engine::RectTransform> Paint;
    engine::Ref<engine::RectTransform> Stats;
    engine::Ref<engine::Transform> StatsTransform;
    engine::Ref<engine::Transform> SecondTransform;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> barra;
    float offset = 1.0f;
    float offsetBarra = 1.0f;
    float offsetSecond = 1.0f;

    std::string adsInfo;
    AdsRemoteController adsRemoteController;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _laidOut = false;
};
