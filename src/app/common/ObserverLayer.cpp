/*
 * Passes events to a list of observers, which the first addObserver creates.
 */
#include "app/common/ObserverLayer.h"

namespace tarnvale {

void ObserverLayer::addObserver(engine::Handle<ObserverLayer> observer) {
    if (!observerList_)
        observerList_ = std::make_shared<std::vector<engine::Handle<ObserverLayer>>>();
    observerList_->push_back(std::move(observer));
}

void ObserverLayer::sendEvent(Observer id, const std::any& payload) const {
    // This copy of the pointer keeps the list alive if a listener destroys the sender. Looping by
    // index allows the list to grow meanwhile, and observers added during the event hear it too.
    const auto observers = observerList_;
    for (std::size_t index = 0; observers && index < observers->size(); ++index)
        if (ObserverLayer* observer = (*observers)[index].get())
            observer->ListenEvent(id, payload);
}

} // namespace tarnvale
