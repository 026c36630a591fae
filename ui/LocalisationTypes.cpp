/*
 * Fills the engine's tables with two sets of language names, then with the three text components
 * that documents can name. The same function runs once while static objects are initialised,
 * through `kRegistered`, and again whenever the program calls it.
 */
#include "ui/LocalisationTypes.h"

#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GameLanguages.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/TranslatePopUp.h"

void LocalisationTypes::Register() {
    // The two language tables number differently, so a value of one must not be cast to the other:
    // "En" is 0 here while "english" is 4 below. "Max" is no language; it sits one past "Tr" (16).
    engine::EnumNames::Register<eLanguage>({{"En", 0}, {"Es", 1}, {"Pt", 2}, {"Ru", 3}, {"It", 4}, {"Fr", 5},
                                            {"De", 6}, {"Ar", 7}, {"Zh", 8}, {"Nl", 9}, {"Hi", 10}, {"Id", 11},
                                            {"Ja", 12}, {"Ko", 13}, {"Pl", 14}, {"Th", 15}, {"Tr", 16}, {"Max", 17}});
    engine::EnumNames::Register<GameLanguages>(
        {{"unknown", 0}, {"arabic", 1}, {"chinese", 2}, {"dutch", 3}, {"english", 4}, {"french", 5},
         {"german", 6}, {"hindi", 7}, {"indonesian", 8}, {"italian", 9}, {"japanese", 10}, {"korean", 11},
         {"polish", 12}, {"portuguese", 13}, {"russian", 14}, {"spanish", 15}, {"thai", 16}, {"turkish", 17}});
    engine::TypeRegistry::Register<LanguageManager>("LanguageManager");
    engine::TypeRegistry::Register<LanguageText>("LanguageText");
    engine::TypeRegistry::Register<TranslatePopUp>("TranslatePopUp");
}

namespace {
// Registered with the module whenever anything of it is linked; the program still calls Register.
[[maybe_unused]] const bool kRegistered = (LocalisationTypes::Register(), true);
}  // namespace
