#pragma once

/// The two coin currencies: `coin1` the silver coins (the main currency), `coin2` the gold coins.
/// The numbers appear in remote settings and stored data.
enum class eCurrency : int { coin1 = 0, coin2 = 1 };
