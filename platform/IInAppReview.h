#pragma once
#include <memory>

/// One step of the platform's in-app review flow, finished some frames later.
struct ReviewStep {
    bool done = false;
    bool failed = false;
};

/// The platform's in-app review service: ask for a review flow, then launch it.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    /// Asks the store for a review flow.
    virtual std::shared_ptr<const ReviewStep> RequestReviewFlow() = 0;
    /// Shows the review flow the finished request returned.
    virtual std::shared_ptr<const ReviewStep> LaunchReviewFlow() = 0;
};
