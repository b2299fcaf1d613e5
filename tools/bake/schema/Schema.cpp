/*
 * Tests JSON values and throws at the first that does not fit; a check that returns has found
 * nothing wrong. Simple checks are plain functions, and the others are built from bounds, words or
 * further checks, which the returned closure owns. `checkObject` picks a check for each key and
 * runs it inside `within`, so a failure deep in a source names the keys that lead to it.
 */
#include "bake/schema/Schema.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake::schema {
namespace {

using engine::Error;
using engine::Json;

void expect(bool holds, const Json& value, std::string_view wanted) {
    if (!holds)
        throw Error("{} is not {}", value.dump(), wanted);
}

} // namespace

void boolean(const Json& value) {
    expect(value.is_boolean(), value, "true or false");
}

// Goes by how the number is written: 2 passes, but 2.0 is a floating-point value and does not.
void integer(const Json& value) {
    expect(value.is_number_integer(), value, "a whole number");
}

void number(const Json& value) {
    expect(value.is_number(), value, "a number");
}

void text(const Json& value) {
    expect(value.is_string(), value, "a text");
}

void color(const Json& value) {
    // Must come first, since `get_ref` on anything but a string throws the JSON library's own
    // error instead.
    expect(value.is_string(), value, "a colour");
    engine::Color::parse(value.get_ref<const std::string&>());
}

// Both ends are allowed: `between(0, 1)` takes 0 and 1 but refuses 1.01.
Check between(double least, double most) {
    return [=](const Json& value) {
        number(value);
        if (value.get<double>() < least)
            throw Error("{} is less than {}", value.dump(), least);
        if (value.get<double>() > most)
            throw Error("{} is more than {}", value.dump(), most);
    };
}

Check oneOf(std::vector<std::string> words) {
    return [words = std::move(words)](const Json& value) {
        if (!value.is_string() || std::ranges::find(words, value.get<std::string>()) == words.end())
            throw Error("{} is not one of {}", value.dump(), fmt::join(words, ", "));
    };
}

Check listOf(Check each) {
    return [each = std::move(each)](const Json& value) {
        expect(value.is_array() && !value.empty(), value, "a list with something in it");
        for (const Json& item : value)
            each(item);
    };
}

Check pairOf(Check each) {
    return [each = std::move(each)](const Json& value) {
        expect(value.is_array() && value.size() == 2, value, "a list of two");
        each(value[0]);
        each(value[1]);
    };
}

// `singleOr(number, pairOf(number))` takes 3 as well as [3, 4]. An empty list still goes to
// `list`.
Check singleOr(Check single, Check list) {
    return [single = std::move(single), list = std::move(list)](const Json& value) {
        (value.is_array() ? list : single)(value);
    };
}

// Keeps a reference, so `plan` must outlive the check. The picture is looked up when the check
// runs, not when it is built.
Check picture(const Plan& plan) {
    return [&plan](const Json& value) {
        text(value);
        if (!plan.hasPicture(value))
            throw Error("there is no picture or frame {}", value.dump());
    };
}

void checkObject(const Json& object, const Keys& keys, const std::vector<std::string>& required) {
    expect(object.is_object(), object, "an object");
    for (const auto& entry : object.items()) {
        const auto known = keys.find(entry.key());
        if (known == keys.end())
            throw Error("unknown key \"{}\"", entry.key());
        // A text under `size` is reported as `size: "x" is not a number`.
        within(entry.key(), [&] { known->second(entry.value()); });
    }
    // Looked at last, so a required key that is misspelt is reported as unknown rather than
    // missing.
    for (const std::string& key : required)
        if (!object.contains(key))
            throw Error("\"{}\" is missing", key);
}

} // namespace bake::schema
