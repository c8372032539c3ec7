#pragma once

namespace brenk {

class ApplicationController;

// Data of an observer of dialog items (T, the observer class itself) that passes the user's acts
// on to the controller. The controller is not owned and must outlive the observer.
template <class T>
class ControllerObserver {
public:
    explicit ControllerObserver(ApplicationController* controller) : controller(controller) {}

    ApplicationController* GetController() const { return controller; }

protected:
    ~ControllerObserver() = default;

private:
    ApplicationController* controller;
};

}  // namespace brenk
