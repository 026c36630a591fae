#pragma once

namespace engine {

/// Registers the physics components so templates and scenes can name them and set their fields.
/// The program (and any test that reads documents with physics in them) calls it once.
struct PhysicsRegistration {
    static void Register();
};

}  // namespace engine
