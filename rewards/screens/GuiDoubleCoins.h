#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/RewardedVideoListener.h"

namespace engine {
class Animator;
class Button;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class LoopObjectMovement;

/// The double-coins popup "GuiDoubleCoins": offers a run's silver coins once more for a rewarded
/// video, with an optional count-down on real time (the game behind it is stopped), and pays them
/// when the video was watched. Its opener gives it the look, the coins and what to do on close.
class GuiDoubleCoins : public engine::Component, public RewardedVideoListener {
public:
    /// The popup's looks.
    enum class DoubleCoinsPopUp : int { Video = 1, Reward = 2, Skip = 3 };

    /// A clip played on real time when the popup is filled.
    struct AnimationsUnscaled {
        engine::Ref<engine::Animator> _anim;
        std::string _name;
    };
    /// One look's panel and the text that shows its coins.
    struct DoubleCoinsRewardPanel {
        DoubleCoinsPopUp _Type = DoubleCoinsPopUp::Video;
        engine::Ref<engine::GameObject> _panel;
        engine::Ref<engine::Text> _coinsReward;
    };

    /// The screen's template name.
    static constexpr const char* kScreen = "GuiDoubleCoins";

    static void Reflect(engine::TypeBuilder<GuiDoubleCoins>& type);

    /// Fills the popup: `Video` offers `coins` for a video (with a count-down of `countDown` seconds
    /// when above 0), `Reward` pays `coins` silver coins and shows them, `Skip` shows the
    /// watch-to-the-end notice. `callback` runs when the popup closes.
    void SetValues(DoubleCoinsPopUp type, float coins, float countDown, std::function<void()> callback);
    /// The video button: stops the count-down and asks for the rewarded video.
    void ShowRewarded();
    /// Runs the callback and closes the popup.
    void Close();

    /// The seconds the count-down shows for `remaining` (nearest whole second, halves to even).
    static int ShownSeconds(float remaining);
    /// True while a count-down runs.
    bool CountingDown() const;

    void onAdRewardedClosed(bool completedVideo) override;

    std::vector<AnimationsUnscaled> _animationsUnscaled;
    DoubleCoinsRewardPanel _RewardElement{DoubleCoinsPopUp::Reward, {}, {}};
    DoubleCoinsRewardPanel _videoElement;
    engine::Ref<engine::GameObject> _seeFullVideoElement;
    engine::Ref<engine::Text> _textCounter;
    engine::Ref<engine::Button> _bgTouch;
    engine::Ref<LoopObjectMovement> _bgObjectMovement;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine CountDown();
    void StopCountDown();

    std::function<void()> _callback;
    float _coins = 0.0f;
    float _countdownTime = 0.0f;
    engine::RoutineHandle _countDownCoroutine;
    bool _videoRequested = false;
    bool _closed = false;
};

namespace engine {
/// Documents write a clip as {"_anim": {"ref": "..."}, "_name": "Clip"}.
template <>
struct FieldCodec<GuiDoubleCoins::AnimationsUnscaled> {
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(GuiDoubleCoins::AnimationsUnscaled& out, const nlohmann::json& v, DocumentReader& reader,
                     std::string& error);
    static nlohmann::json Write(const GuiDoubleCoins::AnimationsUnscaled& v, DocumentWriter& writer);
};
/// Documents write a panel as {"_Type": "Video", "_panel": {"ref": ...}, "_coinsReward": {"ref": ...}}.
template <>
struct FieldCodec<GuiDoubleCoins::DoubleCoinsRewardPanel> {
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(GuiDoubleCoins::DoubleCoinsRewardPanel& out, const nlohmann::json& v, DocumentReader& reader,
                     std::string& error);
    static nlohmann::json Write(const GuiDoubleCoins::DoubleCoinsRewardPanel& v, DocumentWriter& writer);
};
}  // namespace engine
