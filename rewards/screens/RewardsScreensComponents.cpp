/*
 * Fills the engine's name tables for the reward screens in one pass: enumeration values are paired
 * with text names, and component classes with the strings that create them. Nothing is kept here;
 * the tables belong to EnumNames and TypeRegistry.
 */
#include "rewards/screens/RewardsScreensComponents.h"

#include "core/eCurrency.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "rewards/screens/ButtonRewardedMenu.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/Check_Ads_Visualization.h"
#include "rewards/screens/DoubleButtonRewarded.h"
#include "rewards/screens/GuiCelebrations.h"
#include "rewards/screens/GuiCelebrationsCarAward.h"
#include "rewards/screens/GuiCelebrationsCoinsAward.h"
#include "rewards/screens/GuiCelebrationsFreePack.h"
#include "rewards/screens/GuiDoubleCoins.h"
#include "rewards/screens/GuiFreePack.h"
#include "rewards/screens/GuiInsufficientCoins.h"
#include "rewards/screens/GuiNoVideo.h"
#include "rewards/screens/GuiShowAds.h"
#include "rewards/screens/MenuRewardedController.h"
#include "rewards/screens/UISafeAreaBanner.h"

void RewardsScreensComponents::Register() {
    using engine::EnumNames;
    using engine::TypeRegistry;
    using Pack = GuiCelebrations::PackType;
    // The numbers run from 0 to 16 without a gap and must stay equal to those of the enumeration,
    // since they are written out by hand. Four of them, 4, 7, 8 and 13, go by a descriptive name
    // instead of "Pack" and the number.
    EnumNames::Register<Pack>({{"Pack0", 0}, {"Pack1", 1}, {"Pack2", 2}, {"Pack3", 3}, {"CarAward", 4}, {"Pack5", 5},
                               {"Pack6", 6}, {"Gold", 7}, {"Silver", 8}, {"Pack9", 9}, {"Pack10", 10}, {"Pack11", 11},
                               {"Pack12", 12}, {"FreePack", 13}, {"Pack14", 14}, {"Pack15", 15}, {"Pack16", 16}});
    // These numbers are unrelated to the pack types above: coin2 is the gold currency and has 1
    // here, while the pack named "Gold" has 7.
    EnumNames::Register<eCurrency>({{"coin1", 0}, {"coin2", 1}});
    // Templates refer to the string, so a class can be renamed in C++ as long as its string stays
    // as it is.
    TypeRegistry::Register<GuiCelebrations>("GuiCelebrations");
    TypeRegistry::Register<GuiCelebrationsCarAward>("GuiCelebrationsCarAward");
    TypeRegistry::Register<GuiCelebrationsCoinsAward>("GuiCelebrationsCoinsAward");
    TypeRegistry::Register<GuiCelebrationsFreePack>("GuiCelebrationsFreePack");
    TypeRegistry::Register<CelebrationPopUp>("CelebrationPopUp");
    TypeRegistry::Register<GuiInsufficientCoins>("GuiInsufficientCoins");
    TypeRegistry::Register<GuiNoVideo>("GuiNoVideo");
    TypeRegistry::Register<MenuRewardedController>("MenuRewardedController");
    TypeRegistry::Register<ButtonRewardedMenu>("ButtonRewardedMenu");
    EnumNames::Register<Ads_Type>({{"Banner", 0}, {"Interstitial", 1}, {"Reward", 2}, {"Banner_Interstitial", 3}});
    TypeRegistry::Register<Check_Ads_Visualization>("Check_Ads_Visualization");
    TypeRegistry::Register<UISafeAreaBanner>("UISafeAreaBanner");
    // This table starts at 1, so a value of 0 has no name in it.
    EnumNames::Register<GuiDoubleCoins::DoubleCoinsPopUp>({{"Video", 1}, {"Reward", 2}, {"Skip", 3}});
    TypeRegistry::Register<GuiDoubleCoins>("GuiDoubleCoins");
    TypeRegistry::Register<DoubleButtonRewarded>("DoubleButtonRewarded");
    TypeRegistry::Register<GuiShowAds>("GuiShowAds");
    TypeRegistry::Register<GuiFreePack>("GuiFreePack");
}
