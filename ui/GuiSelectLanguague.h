#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "ui/GameLanguages.h"
#include "ui/Gui.h"

/// The older 3D language picker "GuiSelectLanguague": a button per language sets that language at
/// once and re-applies every text of the loaded scenes; OK keeps the choice, the close button goes
/// back to the language shown when the picker opened. Closing (also the back key, only in front)
/// tells the older pause screen that opened it to refresh its texts, or else returns to the
/// settings screen.
class GuiSelectLanguague : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiSelectLanguague>& type);

    /// Marks the picker as opened from the older pause screen `pValue`.
    void setPauseObject(engine::GameObject* pValue);
    bool IsPauseMenu() const { return _isPauseMenu; }

    void pressButton(engine::GameObject* button) override;
    void Close() override;

    engine::Ref<engine::GameObject> _btnEn, _btnEs, _btnPt, _btnRu, _btnIt, _btnFr, _btnDe, _btnAr, _btnZh, _btnNl,
        _btnHi, _btnId, _btnJa, _btnKo, _btnTh, _btnTr, _btnPl;
    engine::Ref<engine::GameObject> _btnOk, _btnClose;
    /// The selection marker.
    engine::Ref<engine::GameObject> _shadow;
    float _Scale = 1.0f;

protected:
    void Start() override;

private:
    struct LanguageButton {
        engine::Ref<engine::GameObject> GuiSelectLanguague::* button;
        GameLanguages language;
    };
    static const std::array<LanguageButton, 17> kButtons;

    /// Sets `language`, re-applies every text and moves the marker to its button.
    void Select(GameLanguages language);
    void MoveMarker(GameLanguages language);

    GameLanguages _lastLanguague = GameLanguages::english;
    bool _isPauseMenu = false;
    engine::Ref<engine::GameObject> _guiPause;
};
