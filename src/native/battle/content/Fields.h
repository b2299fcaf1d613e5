// For the source files that read the battle's tables. It brings in the whole JSON library.
#pragma once

#include "native/tables/TableReading.h"

#include <set>

namespace tarnvale::battle {

/// Reads the keys of one JSON object. Most are optional, so one that nobody asks for is refused as a misspelling.
class Fields {
public:
    explicit Fields(const engine::Json& object) : object_(object) {}

    /// Null when the object lacks the key.
    const engine::Json* find(const std::string& key) {
        asked_.insert(key);
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }

    const engine::Json& at(const std::string& key) {
        if (const engine::Json* found = find(key))
            return *found;
        throw engine::Error("\"{}\" is missing", key);
    }

    /// Leaves `value` as it is when the object lacks the key.
    template <class Value>
    void read(const std::string& key, Value& value) {
        if (const engine::Json* found = find(key))
            found->get_to(value);
    }

    template <class Value, std::size_t Count>
    void read(const std::string& key, Value& value, const Named<Value> (&names)[Count]) {
        if (const engine::Json* found = find(key))
            value = valueNamed(found->get<std::string>(), names);
    }

    /// A value for each element of the list under `key`, or none when the object lacks it.
    template <class ReadElement>
    auto list(const std::string& key, ReadElement readElement) {
        std::vector<decltype(readElement(object_))> values;
        if (const engine::Json* found = find(key))
            for (const engine::Json& element : found->get_ref<const engine::Json::array_t&>())
                values.push_back(readElement(element));
        return values;
    }

    /// Throws `engine::Error` when the object has a key that was not asked for.
    void refuseOthers() const {
        for (const auto& [key, value] : object_.items())
            if (!asked_.contains(key))
                throw engine::Error("\"{}\" is not a key here", key);
    }

private:
    const engine::Json& object_;
    std::set<std::string> asked_;
};

/// A value for each key of `object`. A failure names the key.
template <class ReadValue>
auto readEach(const engine::Json& object, ReadValue readValue) {
    std::map<std::string, decltype(readValue(object)), std::less<>> values;
    for (const auto& [key, value] : object.items()) {
        try {
            values.emplace(key, readValue(value));
        } catch (const std::exception& failure) {
            throw engine::Error("{}: {}", key, failure.what());
        }
    }
    return values;
}

} // namespace tarnvale::battle
