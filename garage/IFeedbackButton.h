#pragma once
#include "garage/FeedbackAccesoriesController.h"

/// Anything that shows a garage "new" badge: the menu's garage button, the garage's category buttons
/// and its item buttons. It registers with `FeedbackAccesoriesController::AddListener` and is told
/// the flags of the shown car whenever they may have changed.
///
/// A button is taken off the list when it is destroyed, so the controller never calls a button that
/// no longer exists, even one whose screen forgot to unregister it.
class IFeedbackButton {
public:
    IFeedbackButton() = default;
    IFeedbackButton(const IFeedbackButton&) = delete;
    IFeedbackButton& operator=(const IFeedbackButton&) = delete;
    virtual ~IFeedbackButton();

    /// The shown car's flags: one bit per kind that has an item the player could buy now and has
    /// not looked at yet.
    virtual void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) = 0;
};
