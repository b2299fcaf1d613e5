/*
 * Turns exceptions from the bake's work into sorted lines of text without repeats, behind one
 * mutex so that any thread may report.
 */
#include "bake/core/Problems.h"

namespace bake {

std::string reasonOf(const std::exception& failure) {
    std::string reason = failure.what();
    // The prefix ends at the first space. Were there none, npos + 1 wraps to 0 and nothing is
    // erased.
    if (reason.starts_with("[json."))
        reason.erase(0, reason.find(' ') + 1);
    return reason;
}

void Problems::add(const std::string& source, std::string_view reason) {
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
