#include "bake/core/Problems.h"

namespace bake {

void Problems::add(const std::string& source, std::string_view reason) {
    if (reason.starts_with("[json."))
        reason.remove_prefix(reason.find(']') + 2);
    const std::lock_guard lock(mutex_);
    lines_.insert(fmt::format("{}: {}", source, reason));
}

bool Problems::attempt(const std::string& source, const std::function<void()>& work) {
    try {
        blaming(source, work);
        return true;
    } catch (const SourceError& failure) {
        add(failure.source(), failure.what());
        return false;
    }
}

std::vector<std::string> Problems::lines() const {
    const std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

} // namespace bake
