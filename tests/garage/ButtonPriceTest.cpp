/*
 * Checks how the garage price labels turn an amount and a currency into text, and which objects
 * they switch on or off. The tests build small object trees by hand, assign them to the
 * component's fields and then call SetPrice or SetInactive. The last test covers a separate point:
 * after GarageComponents::Register has run, the garage component types can be looked up by name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "garage/ButtonPrice.h"
#include "garage/ButtonPriceAccesory.h"
#include "garage/GarageComponents.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/GameWorldFixture.h"

namespace {
class ButtonPriceTest : public testsupport::GameWorldFixture {};
}  // namespace

TEST_F(ButtonPriceTest, PriceTextIsTheCoinSpriteAndTheGroupedAmount) {
    // English grouping (the interface language the tests start in).
    EXPECT_EQ(ButtonPriceBase::PriceText(25000, eCurrency::coin1), "<sprite=0>25,000");
    EXPECT_EQ(ButtonPriceBase::PriceText(0, eCurrency::coin2), "<sprite=1>0");
}

TEST_F(ButtonPriceTest, CarPriceShowsTheEnabledLookAndHidesOnlyTheText) {
    auto* label = engine::GameObject::Create("Price");
    auto* price = label->AddComponent<ButtonPrice>();
    auto* textObject = engine::GameObject::Create("Text", label->transform());
    price->_text = textObject->AddComponent<engine::Text>();
    price->_buttonEnabled = engine::GameObject::Create("Enabled");
    price->_buttonDisabled = engine::GameObject::Create("Disabled");
    // Both objects start inactive, so the checks after SetPrice prove that it switches them on.
    label->SetActive(false);
    textObject->SetActive(false);

    price->SetPrice(1500, eCurrency::coin1);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(textObject->activeSelf());
    EXPECT_EQ(price->_text->text, "<sprite=0>1,500");
    EXPECT_TRUE(price->_buttonEnabled->activeSelf());
    EXPECT_FALSE(price->_buttonDisabled->activeSelf());

    price->SetInactive();
    EXPECT_FALSE(textObject->activeSelf());
    EXPECT_TRUE(label->activeSelf());
}

TEST_F(ButtonPriceTest, AccessoryPriceLeavesItsLabelObjectAlone) {
    auto* label = engine::GameObject::Create("Price");
    auto* price = label->AddComponent<ButtonPriceAccesory>();
    auto* textObject = engine::GameObject::Create("Text", label->transform());
    price->_text = textObject->AddComponent<engine::Text>();
    // The label stays off here after SetPrice, while ButtonPrice in the test above turns its label
    // on. The text is still updated, even under an inactive label.
    label->SetActive(false);
    price->SetPrice(300, eCurrency::coin2);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(price->_text->text, "<sprite=1>300");
}

TEST_F(ButtonPriceTest, GarageComponentsCanBeNamedByDocuments) {
    GarageComponents::Register();
    for (const char* name : {"MyStore", "StoragePrefs", "StoreInventorySerializer", "ButtonPrice", "ButtonPriceAccesory"})
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}
