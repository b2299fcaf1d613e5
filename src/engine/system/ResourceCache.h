#pragma once

#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

/// Resources that are read once and then shared: bitmap fonts, layouts, particle effects, skeletons. A resource is
/// any type that is constructed from its path and throws `Error` when it cannot be.
class ResourceCache : public Service<ResourceCache> {
public:
    /// Throws what the resource's constructor throws.
    template <class T>
    std::shared_ptr<const T> require(std::string_view path) {
        Key key{typeid(T), path};
        auto found = resources_.find(key);
        if (found == resources_.end())
            found = resources_.emplace(std::move(key), std::make_shared<const T>(path)).first;
        return std::static_pointer_cast<const T>(found->second);
    }

    /// For what the game can go on without: logs the error and gives null.
    template <class T>
    std::shared_ptr<const T> get(std::string_view path) {
        try {
            return require<T>(path);
        } catch (const Error& error) {
            log::error("{}", error.what());
            return nullptr;
        }
    }

    /// Forgets every resource that nothing else holds.
    void removeUnused() {
        std::erase_if(resources_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, std::shared_ptr<const void>> resources_;
};

} // namespace engine
