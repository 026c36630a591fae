/*
 * Fills the engine's type table with the interface's components and the names of the enumeration
 * values they use. It is one straight run of calls with no branches and no state of its own; what
 * it changes lives in the engine's tables. Enumerations are entered as name and number pairs,
 * components as a class and the string that documents write. The settings classes depend on order,
 * with bases ahead of their kinds.
 */
#include "ui/ScreenTypes.h"

#include "core/eScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "ui/AnimBorder.h"
#include "ui/AnimBorderGlow.h"
#include "ui/AnimateMaterialOffset.h"
#include "ui/AnimationTextColor.h"
#include "ui/CodeAnimationsScript.h"
#include "ui/GuiItemsPosition.h"
#include "ui/ItemPosGlow.h"
#include "ui/LoopObjectMovement.h"
#include "ui/ParallaxBackground.h"
#include "ui/ScrollTextInMask.h"
#include "ui/ButtonClickSetting.h"
#include "ui/ButtonEffect.h"
#include "ui/ButtonFadeEffect.h"
#include "ui/ButtonMissionHandler.h"
#include "ui/ButtonOnPressSprites.h"
#include "ui/ButtonReferralActivation.h"
#include "ui/ButtonStateHandler.h"
#include "ui/CameraController.h"
#include "ui/CarCamera.h"
#include "ui/CameraMenu.h"
#include "ui/Drag.h"
#include "ui/EnableByPlatform.h"
#include "ui/FadeScreen.h"
#include "ui/FitViewport.h"
#include "ui/FixSizeForResolution.h"
#include "ui/FontFix.h"
#include "ui/GenericGuiTap.h"
#include "ui/Gui.h"
#include "ui/GuiCityPosition.h"
#include "ui/CreateGui.h"
#include "ui/GuiBuyConfirm.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiConfirmGeneric.h"
#include "ui/GuiButtons.h"
#include "ui/GuiExit.h"
#include "ui/GuiIngameLoading.h"
#include "ui/GuiNewContent.h"
#include "ui/GuiTutorial.h"
#include "ui/Tutorial.h"
#include "ui/TutorialButtoPosition.h"
#include "ui/TutorialButtonPosition.h"
#include "ui/TutorialPopup.h"
#include "ui/GuiNoInternet.h"
#include "ui/GuiSelectLanguague.h"
#include "ui/GuiSelectMode.h"
#include "ui/GuiManager.h"
#include "ui/ButtonClickEvent.h"
#include "ui/ConfigItemSelectable.h"
#include "ui/ConfigPopUpBase.h"
#include "ui/ConfigSubmenuBase.h"
#include "ui/ControlsConfigItem.h"
#include "ui/EnableConfigItem.h"
#include "ui/GuiAboutConfigMenu.h"
#include "ui/GuiConfigPopUpGDPR.h"
#include "ui/GuiConfiguration.h"
#include "ui/GuiControlsConfigMenu.h"
#include "ui/GuiLanguageConfigMenu.h"
#include "ui/GuiSDConfigMenu.h"
#include "ui/LanguageConfigItem.h"
#include "ui/GuiScrollObjectsHider.h"
#include "ui/MainCarTrigger.h"
#include "ui/ObjectsMenuManager.h"
#include "ui/PostProcessingController.h"
#include "ui/ScaleObjectUI.h"
#include "ui/ScriptReposicionamiento.h"
#include "ui/ShowCoins.h"
#include "ui/SoundManager.h"
#include "ui/TopBarButtonEffect.h"
#include "ui/UITextCarrousel.h"

// A new component needs its header included above and a `TypeRegistry` line here; an enumeration
// that documents write by name needs an `EnumNames` line as well.
void ScreenTypes::Register() {
    using engine::EnumNames;
    using engine::TypeRegistry;
    // The numbers are typed by hand and nothing ties them to the C++ enumeration at compile time.
    // Inserting or reordering a constant there means changing its pair here too, or a name such as
    // "SceneMenu" would stand for another scene.
    EnumNames::Register<eScene>({{"SceneInGame", 0}, {"SceneMenu", 1}, {"SceneMissions", 2}, {"SceneMultiplayer", 3}, {"None", 4}});
    // The enumeration is nested in `FitViewport`, but its value names are entered without the
    // class name.
    EnumNames::Register<FitViewport::ScaleMode>({{"StretchToFill", 0}, {"ScaleAndCrop", 1}, {"ScaleToFit", 2}});
    EnumNames::Register<RuntimePlatform>(
        {{"LinuxEditor", 0}, {"WindowsEditor", 1}, {"Android", 2}, {"IPhonePlayer", 3}, {"Other", 4}});
    // The sound manager's documents name audio sources and clips.
    engine::RegisterAudioTypes();

    // The string is the name a scene or template writes, and the template argument is the class it
    // stands for. A misspelt class does not compile, but a misspelt string does, and the component
    // is then not registered under the name documents use.
    TypeRegistry::Register<GuiManager>("GuiManager");
    TypeRegistry::Register<Gui>("Gui");
    TypeRegistry::Register<GuiConfirm>("GuiConfirm");
    TypeRegistry::Register<GuiConfirmGeneric>("GuiConfirmGeneric");
    TypeRegistry::Register<GuiBuyConfirm>("GuiBuyConfirm");
    TypeRegistry::Register<ShowCoins>("ShowCoins");
    // The spelling "Languague" is part of the registered name. Correcting the string alone would
    // cut off the documents that use it, so the two must change together.
    TypeRegistry::Register<GuiSelectLanguague>("GuiSelectLanguague");
    TypeRegistry::Register<GuiSelectMode>("GuiSelectMode");
    TypeRegistry::Register<GuiIngameLoading>("GuiIngameLoading");
    TypeRegistry::Register<CreateGui>("CreateGui");
    TypeRegistry::Register<GuiExit>("GuiExit");
    TypeRegistry::Register<GuiNoInternet>("GuiNoInternet");
    TypeRegistry::Register<GuiNewContent>("GuiNewContent");
    // The settings screen: its list entries (bases first, their kinds take the bases' fields),
    // submenus and popups.
    EnumNames::Register<ConfigSubMenuType>({{"About", 0}, {"Connect", 1}, {"ConnectAndroid", 2}, {"Language", 3},
                                            {"Controls", 4}, {"SoundDisplay", 5}});
    // This base stays ahead of the list entries below it, because they take over its fields. A new
    // kind of entry belongs after this line.
    TypeRegistry::Register<ConfigItemSelectable>("ConfigItemSelectable");
    TypeRegistry::Register<EnableConfigItem>("EnableConfigItem");
    TypeRegistry::Register<ControlsConfigItem>("ControlsConfigItem");
    TypeRegistry::Register<LanguageConfigItem>("LanguageConfigItem");
    TypeRegistry::Register<ButtonClickEvent>("ButtonClickEvent");
    // The submenu and popup bases follow the same rule: they are entered before the menus and the
    // popup that come next, so new ones go below them.
    TypeRegistry::Register<ConfigSubmenuBase>("ConfigSubmenuBase");
    TypeRegistry::Register<ConfigPopUpBase>("ConfigPopUpBase");
    TypeRegistry::Register<GuiSDConfigMenu>("GuiSDConfigMenu");
    TypeRegistry::Register<GuiControlsConfigMenu>("GuiControlsConfigMenu");
    TypeRegistry::Register<GuiLanguageConfigMenu>("GuiLanguageConfigMenu");
    TypeRegistry::Register<GuiAboutConfigMenu>("GuiAboutConfigMenu");
    TypeRegistry::Register<GuiConfigPopUpGDPR>("GuiConfigPopUpGDPR");
    TypeRegistry::Register<GuiConfiguration>("GuiConfiguration");
    TypeRegistry::Register<FadeScreen>("FadeScreen");
    TypeRegistry::Register<SoundManager>("SoundManager");
    TypeRegistry::Register<CameraController>("CameraController");
    TypeRegistry::Register<CameraMenu>("CameraMenu");
    TypeRegistry::Register<EnableByPlatform>("EnableByPlatform");
    TypeRegistry::Register<FitViewport>("FitViewport");
    TypeRegistry::Register<FixSizeForResolution>("FixSizeForResolution");
    TypeRegistry::Register<FontFix>("FontFix");
    TypeRegistry::Register<GenericGuiTap>("GenericGuiTap");
    TypeRegistry::Register<GuiCityPosition>("GuiCityPosition");
    // This class and `ScaleObjectUI` act only on their first enabling, so what they apply depends
    // on the scene or screen found at that moment.
    TypeRegistry::Register<ObjectsMenuManager>("ObjectsMenuManager");
    TypeRegistry::Register<ScaleObjectUI>("ScaleObjectUI");
    // The screen kit: button feedback, state switches and decorations.
    EnumNames::Register<ButtonMissionState>({{"Enabled", 0}, {"Disabled", 1}, {"Undefined", 2}});
    TypeRegistry::Register<ButtonClickSetting>("ButtonClickSetting");
    TypeRegistry::Register<TopBarButtonEffect>("TopBarButtonEffect");
    TypeRegistry::Register<ButtonStateHandler>("ButtonStateHandler");
    TypeRegistry::Register<ButtonMissionHandler>("ButtonMissionHandler");
    TypeRegistry::Register<ButtonReferralActivation>("ButtonReferralActivation");
    TypeRegistry::Register<UITextCarrousel>("UITextCarrousel");
    TypeRegistry::Register<GuiScrollObjectsHider>("GuiScrollObjectsHider");
    TypeRegistry::Register<Drag>("Drag");
    EnumNames::Register<SideAnimTutorial>({{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Down", 3}});
    // The first-run tutorial.
    EnumNames::Register<eTutorialState>({{"cashbuycar", 0}, {"buycar", 1}, {"goselectmission", 2}, {"godrive", 3},
                                         {"missioncomplete", 4}, {"missionfailed", 5}, {"gogarage", 6},
                                         {"selectCategory", 7}, {"buyupgrade", 8}, {"goBackGarage", 9}, {"goHome", 10},
                                         {"readytoplay", 11}, {"tutorialFinished", 12}});
    TypeRegistry::Register<GuiTutorial>("GuiTutorial");
    TypeRegistry::Register<TutorialPopup>("TutorialPopup");
    // This name and the next differ by a single letter but belong to two separate classes with
    // their own headers. Neither line is a duplicate, and removing one would leave its name
    // unregistered.
    TypeRegistry::Register<TutorialButtonPosition>("TutorialButtonPosition");
    TypeRegistry::Register<TutorialButtoPosition>("TutorialButtoPosition");
    TypeRegistry::Register<Tutorial>("Tutorial");
    TypeRegistry::Register<ButtonEffect>("ButtonEffect");
    TypeRegistry::Register<ButtonOnPressSprites>("ButtonOnPressSprites");
    TypeRegistry::Register<GuiButtons>("GuiButtons");
    TypeRegistry::Register<ButtonFadeEffect>("ButtonFadeEffect");
    // These pairs match the values declared with `LoopMode`. "rightToLeft" becomes 1, which
    // `LoopObjectMovement::Move` turns into axis 0 with sign -1; a wrong number here would send
    // the belt another way without an error.
    EnumNames::Register<LoopMode>({{"leftToRight", 0}, {"rightToLeft", 1}, {"downToUp", 2}, {"upToDown", 3}});
    EnumNames::Register<AnimBorderFadeState>({{"FadeIn", 0}, {"FadeOut", 1}, {"Idle", 2}});
    // The class also has a registration macro in its own source file, but a static library can
    // drop that one when nothing refers to it. This explicit call does not depend on it.
    TypeRegistry::Register<LoopObjectMovement>("LoopObjectMovement");
    TypeRegistry::Register<ScrollTextInMask>("ScrollTextInMask");
    TypeRegistry::Register<AnimBorder>("AnimBorder");
    TypeRegistry::Register<AnimBorderGlow>("AnimBorderGlow");
    TypeRegistry::Register<ItemPosGlow>("ItemPosGlow");
    TypeRegistry::Register<CodeAnimationsScript>("CodeAnimationsScript");
    TypeRegistry::Register<AnimationTextColor>("AnimationTextColor");
    TypeRegistry::Register<AnimateMaterialOffset>("AnimateMaterialOffset");
    // Its two editable fields, `_inverted` and `_deltaGrade`, come from the class's own `Reflect`;
    // only the name is given here.
    TypeRegistry::Register<ParallaxBackground>("ParallaxBackground");
    TypeRegistry::Register<GuiItemsPosition>("GuiItemsPosition");
    // Components with no behaviour that scenes and car templates still carry.
    TypeRegistry::Register<CarCamera>("CarCamera");
    // This class and `PostProcessingController` are empty and live in headers alone, with no
    // source file to hold a registration macro. Without these lines their names would be unknown
    // to documents that carry them.
    TypeRegistry::Register<MainCarTrigger>("MainCarTrigger");
    TypeRegistry::Register<PostProcessingController>("PostProcessingController");
    // Unlike the two empty markers above, this one has fields that are read from documents,
    // although nothing in the class acts on them by itself.
    TypeRegistry::Register<ScriptReposicionamiento>("ScriptReposicionamiento");
}
