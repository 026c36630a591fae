/*
 * Forwards a popup's request for another popup to the owner's handler; without a handler the
 * request is dropped.
 */
#include "ui/ConfigPopUpBase.h"

#include "engine/core/TypeBuilder.h"

void ConfigPopUpBase::Reflect(engine::TypeBuilder<ConfigPopUpBase>& type) {
    type.Field("_typePopUp", &ConfigPopUpBase::_typePopUp);
}

void ConfigPopUpBase::ShowPopUp(ConfigPopupType type, PopUpCallback callback) {
    if (OnShowPopUp) OnShowPopUp(type, std::move(callback));
}
