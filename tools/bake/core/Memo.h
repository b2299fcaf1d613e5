#pragma once

#include <future>
#include <map>
#include <mutex>
#include <string>

namespace bake {

/// Values that many jobs share, each worked out once by whichever thread asks first.
template <class Value>
class Memo {
public:
    /// If `make` throws, it throws for everyone who asks for that name.
    template <class Make>
    const Value& get(const std::string& name, Make make) const {
        std::unique_lock lock(mutex_);
        auto& slot = values_[name];
        if (!slot.valid())
            slot = std::async(std::launch::deferred, std::move(make));
        const std::shared_future<Value> value = slot;
        lock.unlock();
        return value.get();
    }

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_future<Value>> values_;
};

} // namespace bake
