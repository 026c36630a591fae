#pragma once

/// Registers the city's component types with the type registry, so scene documents can name them.
/// Harmless to call more than once.
void RegisterCityComponents();
