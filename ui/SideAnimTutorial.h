#pragma once

/// The side on which a tutorial's pointing hand is animated; the member's name is the hand
/// animator's trigger ("Left", "Right", "Top", "Down").
enum class SideAnimTutorial { Left = 0, Right = 1, Top = 2, Down = 3 };

/// The animator trigger of `side`.
inline const char* SideAnimTutorialTrigger(SideAnimTutorial side) {
    switch (side) {
        case SideAnimTutorial::Left: return "Left";
        case SideAnimTutorial::Right: return "Right";
        case SideAnimTutorial::Top: return "Top";
        case SideAnimTutorial::Down: return "Down";
    }
    return "Left";
}
