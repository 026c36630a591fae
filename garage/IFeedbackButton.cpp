/*
 * Ties a button's registration to its lifetime through its destructor.
 */
#include "garage/IFeedbackButton.h"

IFeedbackButton::~IFeedbackButton() { FeedbackAccesoriesController::RemoveListener(this); }
