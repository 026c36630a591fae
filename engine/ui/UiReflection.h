#pragma once

namespace engine {

/// Registers every interface component, its fields and methods and its enumerations for templates,
/// and the texture loader sprites use. The program calls it once at start-up (a static library drops
/// registrations nothing refers to); calling it again is harmless.
void RegisterUiTypes();

}  // namespace engine
