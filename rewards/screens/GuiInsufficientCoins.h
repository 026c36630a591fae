#pragma once
#include <optional>
#include <string>

#include "core/eCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/RewardedVideoListener.h"

namespace engine {
class Button;
class Camera;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The not-enough-coins popup "GuiInsufficientCoins": a purchase failed for want of silver or gold,
/// and the popup offers a rewarded video for the remote amount of that currency.
///
/// Opened by name; the opener sets the short currency in the same frame with SetCoinType (directly,
/// or by the message "SetCoinType" with a std::string, the currency's store id "coin1" or "coin2").
/// The offer is open when a video is available and the remote amount of that currency is above 0.
/// Only a video this popup asked for pays; after its answer the popup closes itself.
class GuiInsufficientCoins : public engine::Component, public RewardedVideoListener {
public:
    /// The screen's template name.
    static constexpr const char* kScreen = "GuiInsufficientCoins";

    static void Reflect(engine::TypeBuilder<GuiInsufficientCoins>& type);

    /// The short currency by its store id; the popup shows it from then on.
    void SetCoinType(std::string coint);
    /// The video button: asks for the rewarded video.
    void GoVideo();
    /// The close button and the back key.
    void Close();

    /// The short currency, none when the id names no currency (then nothing is offered).
    std::optional<eCurrency> ShortCurrency() const;
    /// True when the video offer is open (as last filled).
    bool OfferOpen() const { return _offerOpen; }

    // Advert results: only the rewarded video it asked for acts.
    void onAdRewardedClosed(bool pValue) override;

    engine::Ref<engine::GameObject> _icon_coin1;
    engine::Ref<engine::GameObject> _icon_coin2;
    engine::Ref<engine::GameObject> _rewardedEnabled;
    engine::Ref<engine::GameObject> _rewardedDisabled;
    engine::Ref<engine::Text> _videoRewardText;
    engine::Ref<engine::Text> _videoNoRewardedText;
    engine::Ref<engine::Button> _videoButton;
    std::string _coin_type = "coin1";

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill();
    /// The remote amount a video pays in `currency`.
    static int RewardFor(eCurrency currency);

    engine::Ref<engine::Camera> _GuiCamera;
    bool _started = false;
    bool _offerOpen = false;
    bool _videoRequested = false;
    bool _closed = false;
};
