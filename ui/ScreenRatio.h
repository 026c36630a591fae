#pragma once

/// The whole-number quotient of width by height (the fraction dropped; 0 for a height of 0 or less):
/// 1 for 1920 x 1080, 2 for 2340 x 1080. The wide-screen fixes compare it with their thresholds.
constexpr int ScreenRatioQuotient(int width, int height) { return height > 0 ? width / height : 0; }

/// The same for the screen the game runs on now.
int CurrentScreenRatioQuotient();
