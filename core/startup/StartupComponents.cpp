/*
 * Fills the engine's type registry with the components that the start-up scenes' documents name.
 * Each string is the key a document uses, so renaming a class leaves documents working as long as
 * its string stays the same, while changing a string breaks the documents that still use the old
 * one.
 */
#include "core/startup/StartupComponents.h"

#include "core/loading/GuiLoadingIngame.h"
#include "core/loading/GuiResourcesLoader.h"
#include "core/loading/LoadingManager.h"
#include "core/startup/GameLauncher.h"
#include "core/startup/InitGame.h"
#include "core/startup/Main.h"
#include "core/startup/PersistentRoot.h"
#include "engine/core/TypeRegistry.h"
#include "rewards/ReferralManager.h"

void StartupComponents::Register() {
    engine::TypeRegistry::Register<GameLauncher>("GameLauncher");
    engine::TypeRegistry::Register<InitGame>("InitGame");
    engine::TypeRegistry::Register<Main>("Main");
    engine::TypeRegistry::Register<PersistentRoot>("PersistentRoot");
    engine::TypeRegistry::Register<LoadingManager>("LoadingManager");
    engine::TypeRegistry::Register<GuiLoadingIngame>("GuiLoadingIngame");
    engine::TypeRegistry::Register<GuiResourcesLoader>("GuiResourcesLoader");
    engine::TypeRegistry::Register<ReferralManager>("ReferralManager");
}
