/*
 * Cancels a request when its handle goes, by passing the id to `Network::remove`. A move empties
 * the source, so just one handle can cancel.
 */
#include "engine/net/Request.h"

#include "engine/net/Network.h"

#include <utility>

namespace engine {

Request::Request(Network& network, Id id) : network_(&network), id_(id) {}

Request::Request(Request&& other) noexcept : network_(std::exchange(other.network_, nullptr)), id_(other.id_) {}

Request& Request::operator=(Request&& other) noexcept {
    // The request held until now ends up in `taken` and is cancelled on return; a self-move
    // changes nothing.
    Request taken(std::move(other));
    std::swap(network_, taken.network_);
    std::swap(id_, taken.id_);
    return *this;
}

Request::~Request() {
    if (network_)
        network_->remove(id_);
}

bool Request::pending() const {
    return network_ && network_->pending_.contains(id_);
}

} // namespace engine
