#pragma once

#include "engine/net/Http.h"

#include <functional>
#include <stop_token>

namespace engine::http {

/// Is handed a body piece by piece.
using Receiver = std::function<void(std::string_view bytes, const Progress&)>;

/// Carries out `query`, blocking until it ends or `stop` is requested; nothing means success. Whatever `receiver`
/// throws ends the exchange and is passed on. The main loop uses `Network` instead, which must be running.
std::optional<Failure> fetch(const Query& query, std::stop_token stop, const Receiver& receiver);

} // namespace engine::http
