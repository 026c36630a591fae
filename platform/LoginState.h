#pragma once

/// Where a game-services sign-in stands.
enum class LoginState : int { None = 0, InitLogin = 1, LoginComplete = 2 };
