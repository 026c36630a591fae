#pragma once

/// Makes every game component and enumeration known to scene and template documents. The game's
/// folders are static libraries, which drop registrations nothing refers to; the program calls this
/// once before it loads its first scene.
void RegisterGameTypes();
