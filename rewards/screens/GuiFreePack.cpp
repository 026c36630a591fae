/*
 * Pays a free pack at the moment it is set up, then waits for the player to leave. Init settles
 * everything: it fills the texts, gives the car or skips it, picks the layout and credits both
 * currencies. Update afterwards only turns touches and the back key into Exit, which hands over to
 * the opener's callback. Nothing here records that a pack was paid, so each call of Init pays once
 * more.
 */
#include "rewards/screens/GuiFreePack.h"

#include <algorithm>
#include <string>

#include "core/CarPictures.h"
#include "core/eCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextMesh.h"
#include "garage/MyStore.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/InterfaceCamera.h"
#include "ui/InterfaceRay.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void GuiFreePack::Reflect(engine::TypeBuilder<GuiFreePack>& type) {
    type.Field("_imageRender", &GuiFreePack::_imageRender)
        .Field("_LayerMask", &GuiFreePack::_LayerMask)
        .Field("_btnThanks", &GuiFreePack::_btnThanks)
        .Field("_btnClose", &GuiFreePack::_btnClose)
        .Field("_modeCar", &GuiFreePack::_modeCar)
        .Field("_modeCoins", &GuiFreePack::_modeCoins)
        .Field("_textGold", &GuiFreePack::_textGold)
        .Field("_textSilver", &GuiFreePack::_textSilver);
}

void GuiFreePack::Init(const FreePackRemoteValues& remoteValues, bool carBought, CallbackExit callbackExit) {
    _RemoteValues = remoteValues;
    _callbackExit = std::move(callbackExit);
    // A remote amount below zero would take the player's coins away: a pack never does.
    const int gold = std::max(0, remoteValues.gold_coins);
    const int silver = std::max(0, remoteValues.silver_coins);
    // The texts take the clamped amounts that are paid below: remote gold -5 and silver 200 read
    // "+ 0" and "+ 200".
    if (engine::TextMesh* text = _textGold.Get()) text->SetText("+ " + std::to_string(gold));
    if (engine::TextMesh* text = _textSilver.Get()) text->SetText("+ " + std::to_string(silver));
    // A missing store only skips the payments; layout, texts and picture are still set.
    MyStore* store = MyStore::Instance();
    if (carBought) {
        Show(_modeCoins, true);
        Show(_modeCar, false);
    } else {
        if (store) store->GiveCar(remoteValues.car_type);
        Show(_modeCar, true);
        Show(_modeCoins, false);
        // The picture is replaced only when the car's texture loads; otherwise the renderer keeps
        // the sprite it has.
        if (engine::SpriteRenderer* picture = _imageRender.Get())
            if (auto texture = engine::Resources::Load<engine::Texture>(CarPictures::PicturePath(remoteValues.car_type)))
                picture->SetSprite(std::move(texture));
    }
    if (store) {
        store->GiveCoins(static_cast<float>(silver), eCurrency::coin1);
        store->GiveCoins(static_cast<float>(gold), eCurrency::coin2);
    }
}

void GuiFreePack::Start() {
    _GuiCamera = InterfaceCamera::Find();
    GuiCanvasCamera::Give(*this);
}

engine::GameObject* GuiFreePack::Hit(const engine::Vector3& point) const {
    return InterfaceRay::Cast(_GuiCamera.Get(), point, _LayerMask);
}

void GuiFreePack::Exit() {
    // A copy: the callback may destroy this screen, and it with it.
    if (CallbackExit callback = _callbackExit) callback();
}

void GuiFreePack::Update() {
    const engine::Input& input = engine::InputModule::Active();
    if (input.GetKeyUp(engine::kBackKey)) Exit();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) {
            // One field holds the press for all fingers, so a later touch that begins replaces an
            // earlier one.
            _btnPressed = Hit(point);
        } else if (touch.phase == engine::TouchPhase::Ended) {
            engine::GameObject* hit = Hit(point);
            // Press and release must land on the same button, so sliding off cancels. The null
            // test on hit comes first because an unset button reference would compare equal to a
            // miss.
            const bool exit = hit && hit == _btnPressed.Get() && (hit == _btnThanks.Get() || hit == _btnClose.Get());
            // Cleared before Exit, since the callback may destroy this screen and its fields.
            _btnPressed.Reset();
            if (exit) Exit();
        }
    }
}
