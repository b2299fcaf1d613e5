#pragma once

#include "engine/scene/Node.h"
#include "engine/system/Service.h"

#include <any>
#include <map>
#include <set>

namespace tarnvale {

/// Names a screen by its module path, and says what it is to its opener and what it is made from.
template <class Base, class... Args>
struct ScreenId {
    using Maker = std::function<std::unique_ptr<Base>(Args...)>;

    std::string_view path;
};

/// Makes the screens of one feature for the others, which cannot include them. It is filled at start-up.
class ScreenRegistry : public engine::Service<ScreenRegistry> {
public:
    /// From now on, `id` makes a `Screen`.
    template <class Screen, class Base, class... Args>
    void add(ScreenId<Base, Args...> id) {
        makers_[std::string(id.path)] = typename ScreenId<Base, Args...>::Maker(
            [](Args... args) { return engine::create<Screen>(std::move(args)...); });
    }

    /// Null for a screen that is not in the registry.
    template <class Base, class... Args>
    std::unique_ptr<Base> make(ScreenId<Base, Args...> id, std::type_identity_t<Args>... args) {
        const std::any* maker = ask(id.path);
        return maker ? std::any_cast<const typename ScreenId<Base, Args...>::Maker&>(*maker)(std::move(args)...)
                     : nullptr;
    }

    bool has(std::string_view path) const { return makers_.contains(path); }
    /// Whether the screen has been asked for in this run.
    bool wasAskedFor(std::string_view path) const { return asked_.contains(path); }

private:
    const std::any* ask(std::string_view path);

    std::map<std::string, std::any, std::less<>> makers_;
    std::set<std::string, std::less<>> asked_;
};

template <class Base, class... Args>
std::unique_ptr<Base> makeScreen(ScreenId<Base, Args...> id, std::type_identity_t<Args>... args) {
    return ScreenRegistry::current().make(id, std::move(args)...);
}

/// Makes a screen and adds it to `parent`.
template <class Base, class... Args>
engine::Handle<Base> addScreen(engine::Node& parent, ScreenId<Base, Args...> id, std::type_identity_t<Args>... args) {
    auto screen = makeScreen(id, std::move(args)...);
    return screen ? parent.addChild(std::move(screen)) : nullptr;
}

} // namespace tarnvale
