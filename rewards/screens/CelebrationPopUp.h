#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "rewards/screens/GuiCelebrations.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

/// The reward celebration "GuiStoreCelebrations": shows what the player has just received (a car,
/// silver or gold coins, the free pack) on the panel registered for that kind, with its intro, and
/// tells the giver when the player closes it. It never pays: the giver has paid through the coin
/// store before opening it, so a celebration closed early or never shown loses nothing.
///
/// Givers open the screen by name, take this component and call one ShowCelebration in the same
/// frame; screens below this folder reach it by name with the one-argument messages "ShowCarAward"
/// (an eCar number), "ShowSilver" and "ShowGold" (an amount).
class CelebrationPopUp : public engine::Component {
public:
    using CloseCelebrations = std::function<void()>;

    /// One panel of the template and the kind it celebrates.
    struct CelebrationList {
        GuiCelebrations::PackType type = GuiCelebrations::PackType::Pack0;
        engine::Ref<GuiCelebrations> celebrationObj;
    };

    /// The screen's template name.
    static constexpr const char* kScreen = "GuiStoreCelebrations";

    static void Reflect(engine::TypeBuilder<CelebrationPopUp>& type);
    /// Opens the celebration in front of the other screens; null when the screen manager or the
    /// template is missing (the reward is already paid, so the giver simply goes on).
    static CelebrationPopUp* Open();

    // A kind with no registered panel shows nothing: the popup then closes on its first frame and
    // runs its closed handlers.

    /// Shows cars (each an eCar number as text) on the panel of `type`.
    void ShowCelebration(const std::vector<std::string>& cars, GuiCelebrations::PackType type);
    /// Shows cars and coins on the panel of `type` (the free pack).
    void ShowCelebration(const std::vector<std::string>& cars, GuiCelebrations::PackType type, int coinsSilver,
                         int coinsGold);
    /// Shows coins on the panel of `type`.
    void ShowCelebration(GuiCelebrations::PackType type, int coinsSilver, int coinsGold);
    /// Closes the popup; the closed handlers run after its destruction has been asked for.
    void Close();

    /// The message forms for screens that reach the popup by name.
    void ShowCarAward(int car);
    void ShowSilver(int amount);
    void ShowGold(int amount);

    /// The panel chosen by the last show call (null when its kind has none).
    GuiCelebrations* Celebration() const { return celebration.Get(); }

    /// Run once, in the order they were added, when the popup closes.
    std::vector<CloseCelebrations> OnCelebrationClosed;
    std::vector<CelebrationList> celebrations;
    engine::Ref<engine::Animator> _animator;

protected:
    void Start() override;
    void Update() override;

private:
    /// The first panel registered for `type`, shown alone; null (every panel hidden) when none is.
    GuiCelebrations* Select(GuiCelebrations::PackType type);
    void PlayIntro(const GuiCelebrations& panel);

    engine::Ref<GuiCelebrations> celebration;
    bool _closed = false;
    bool _closeAtStart = false;
};

namespace engine {
/// Documents write an entry as {"type": "Silver", "celebrationObj": {"ref": "..."}}.
template <>
struct FieldCodec<CelebrationPopUp::CelebrationList> {
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(CelebrationPopUp::CelebrationList& out, const nlohmann::json& v, DocumentReader& reader,
                     std::string& error);
    static nlohmann::json Write(const CelebrationPopUp::CelebrationList& v, DocumentWriter& writer);
};
}  // namespace engine
