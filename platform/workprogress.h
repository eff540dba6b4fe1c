#pragma once

// A long task that the user can follow and stop: it is shown once it has run
// for half a second, with a Cancel button.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    // The task has reached the page given; false once the user has cancelled.
    virtual bool carryOn(int page) = 0;
};
