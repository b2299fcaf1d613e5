#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarnvale {

enum class System { Android, Ios, Mac, Other };

/// The device's own code, as far as the game calls into it. A port to a phone implements this and nothing else.
class Phone {
public:
    /// A function handed to the phone. It may be called on any thread, at any time, any number of times.
    using Handle = std::function<void(std::optional<std::string> text)>;

    /// Android passes the values in order; iOS passes them as fields of these names.
    struct Argument {
        std::string name;
        std::variant<int, std::string, Handle> value;
    };

    /// A static method of a class on the phone's side.
    struct Call {
        std::string className;
        std::string method;
        std::string signature; ///< Android only.
        std::vector<Argument> arguments;
    };

    virtual ~Phone() = default;

    virtual System system() const = 0;
    virtual void invoke(Call call) = 0;
};

} // namespace tarnvale
