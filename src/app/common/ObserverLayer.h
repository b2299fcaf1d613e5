#pragma once

#include "app/configs/Observer.h"
#include "engine/system/Handle.h"

#include <any>
#include <vector>

namespace tarnvale {

/// A second base for things that must hear each other without knowing each other.
class ObserverLayer {
public:
    /// There is no check for duplicates. An observer that has been destroyed is passed over.
    void addObserver(engine::Handle<ObserverLayer> observer);
    void clearAllObserver() { observerList_.reset(); }

    /// Tells every observer at once, in the order they were added. A listener may send events of its own, add
    /// observers, and destroy the sender.
    void sendEvent(Observer id, const std::any& payload = {}) const;
    virtual void ListenEvent(Observer /*id*/, const std::any& /*payload*/) {}

protected:
    virtual ~ObserverLayer() = default;

private:
    std::shared_ptr<std::vector<engine::Handle<ObserverLayer>>> observerList_;
};

} // namespace tarnvale
