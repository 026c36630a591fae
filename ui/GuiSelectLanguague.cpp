/*
 * Applies a language as soon as its button is pressed, by setting it in LanguageManager,
 * refreshing the texts and moving the marker. Start remembers the language in use, which is what
 * the close button restores. OK and the close button both end in Close, whose follow-up depends on
 * whether setPauseObject was called. The table kButtons links buttons and languages in both
 * directions: pressButton searches it by button, MoveMarker by language.
 */
#include "ui/GuiSelectLanguague.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"

// Holds pointers to members, not objects, so one static table serves every instance;
// `this->*entry.button` picks the instance's own reference. A new language needs a row here, a
// larger array size in both declarations and a field in Reflect.
const std::array<GuiSelectLanguague::LanguageButton, 17> GuiSelectLanguague::kButtons{{
    {&GuiSelectLanguague::_btnEn, GameLanguages::english},    {&GuiSelectLanguague::_btnEs, GameLanguages::spanish},
    {&GuiSelectLanguague::_btnPt, GameLanguages::portuguese}, {&GuiSelectLanguague::_btnRu, GameLanguages::russian},
    {&GuiSelectLanguague::_btnIt, GameLanguages::italian},    {&GuiSelectLanguague::_btnFr, GameLanguages::french},
    {&GuiSelectLanguague::_btnDe, GameLanguages::german},     {&GuiSelectLanguague::_btnAr, GameLanguages::arabic},
    {&GuiSelectLanguague::_btnZh, GameLanguages::chinese},    {&GuiSelectLanguague::_btnNl, GameLanguages::dutch},
    {&GuiSelectLanguague::_btnHi, GameLanguages::hindi},      {&GuiSelectLanguague::_btnId, GameLanguages::indonesian},
    {&GuiSelectLanguague::_btnJa, GameLanguages::japanese},   {&GuiSelectLanguague::_btnKo, GameLanguages::korean},
    {&GuiSelectLanguague::_btnTh, GameLanguages::thai},       {&GuiSelectLanguague::_btnTr, GameLanguages::turkish},
    {&GuiSelectLanguague::_btnPl, GameLanguages::polish},
}};

namespace {

/// Re-applies every text component on or under `root`, or of every loaded scene without one.
void ReapplyTexts(const engine::GameObject* root) {
    const std::vector<LanguageText*> texts = root ? root->GetComponentsInChildren<LanguageText>(true)
                                                  : engine::GameObject::FindObjectsOfType<LanguageText>(true);
    for (LanguageText* text : texts) text->ChangeLanguage(true);
}

}  // namespace

void GuiSelectLanguague::Reflect(engine::TypeBuilder<GuiSelectLanguague>& type) {
    type.Inherit<Gui>()
        .Field("_btnEn", &GuiSelectLanguague::_btnEn)
        .Field("_btnEs", &GuiSelectLanguague::_btnEs)
        .Field("_btnPt", &GuiSelectLanguague::_btnPt)
        .Field("_btnRu", &GuiSelectLanguague::_btnRu)
        .Field("_btnIt", &GuiSelectLanguague::_btnIt)
        .Field("_btnFr", &GuiSelectLanguague::_btnFr)
        .Field("_btnDe", &GuiSelectLanguague::_btnDe)
        .Field("_btnAr", &GuiSelectLanguague::_btnAr)
        .Field("_btnZh", &GuiSelectLanguague::_btnZh)
        .Field("_btnNl", &GuiSelectLanguague::_btnNl)
        .Field("_btnHi", &GuiSelectLanguague::_btnHi)
        .Field("_btnId", &GuiSelectLanguague::_btnId)
        .Field("_btnJa", &GuiSelectLanguague::_btnJa)
        .Field("_btnKo", &GuiSelectLanguague::_btnKo)
        .Field("_btnTh", &GuiSelectLanguague::_btnTh)
        .Field("_btnTr", &GuiSelectLanguague::_btnTr)
        .Field("_btnPl", &GuiSelectLanguague::_btnPl)
        .Field("_btnOk", &GuiSelectLanguague::_btnOk)
        .Field("_btnClose", &GuiSelectLanguague::_btnClose)
        .Field("_shadow", &GuiSelectLanguague::_shadow)
        .Field("_Scale", &GuiSelectLanguague::_Scale);
}

void GuiSelectLanguague::Start() {
    Gui::Start();
    GuiManager* manager = GuiManager::Instance();
    if (engine::Camera* camera = manager ? manager->GuiCamera() : nullptr) {
        // An orthographic size of 4 gives a factor of 1, and 5 gives 1.25, so the picker grows
        // with the camera's view. The factor multiplies the template's own scale. Without a camera
        // both keep their values.
        _Scale = camera->orthographicSize() * 0.25f;
        engine::Transform* t = transform();
        t->SetLocalScale(t->localScale() * _Scale);
    }
    GuiCanvasCamera::Give(*this);
    // Taken once at opening and left alone by Select, so it is still the old language when the
    // close button asks for it. Without a LanguageManager it stays english.
    if (LanguageManager* languages = LanguageManager::Instance()) _lastLanguague = languages->GetCurrentLanguage();
    MoveMarker(_lastLanguague);
}

void GuiSelectLanguague::setPauseObject(engine::GameObject* pValue) {
    // The flag is kept apart from the reference, so Close still knows where the picker came from
    // when the pause screen has since been destroyed.
    _isPauseMenu = true;
    _guiPause = pValue;
}

void GuiSelectLanguague::pressButton(engine::GameObject* button) {
    // An unbound button field yields null, so a null press would match it in the loop below.
    if (!button) return;
    for (const LanguageButton& entry : kButtons) {
        if ((this->*entry.button).Get() == button) {
            Select(entry.language);
            return;
        }
    }
    if (button == _btnOk.Get()) {
        // Nothing to apply here, as the choice took effect when its button was pressed.
        Close();
    } else if (button == _btnClose.Get()) {
        // Restored before Close, which may return without closing when the picker is not in front.
        Select(_lastLanguague);
        Close();
    }
}

void GuiSelectLanguague::Close() {
    GuiManager* manager = GuiManager::Instance();
    // Stops a second close while destruction is pending, which would otherwise refresh the pause
    // texts or open the settings screen again.
    if (!manager || !manager->getIsFrontGui(gameObject()) || gameObject()->IsDestroyRequested()) return;
    Gui::Close();
    if (_isPauseMenu) {
        // The pause screen's labels were made in the old language.
        if (engine::GameObject* pause = _guiPause.Get()) ReapplyTexts(pause);
    } else {
        manager->ChangeGui("GuiConfiguration");
    }
}

void GuiSelectLanguague::Select(GameLanguages language) {
    LanguageManager* languages = LanguageManager::Instance();
    if (!languages) return;
    languages->SetCurrentLanguage(language);
    // Must follow SetCurrentLanguage, so that the texts are told to change when the new language
    // is already current.
    ReapplyTexts(nullptr);
    MoveMarker(language);
}

void GuiSelectLanguague::MoveMarker(GameLanguages language) {
    engine::GameObject* marker = _shadow.Get();
    if (!marker) return;
    for (const LanguageButton& entry : kButtons) {
        if (entry.language != language) continue;
        if (engine::GameObject* button = (this->*entry.button).Get()) {
            const engine::Vector3 at = button->transform()->localPosition();
            // Copies local x and y, so the marker and the buttons have to share a parent space. A
            // language without a button leaves the marker where it was.
            marker->transform()->SetLocalPosition({at.x, at.y, -0.25f});
        }
        return;
    }
}
