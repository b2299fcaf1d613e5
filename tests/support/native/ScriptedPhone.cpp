/*
 * Turns the recorded calls into comparable lines, and lets a test answer a callback by the call's
 * number and the argument's name.
 */
#include "support/native/ScriptedPhone.h"

#include <algorithm>
#include <stdexcept>

namespace test {

std::vector<std::string> ScriptedPhone::transcript() const {
    std::vector<std::string> lines;
    for (const Call& call : calls_) {
        std::string& line = lines.emplace_back(call.className + "." + call.method + call.signature);
        for (const auto& [name, value] : call.arguments) {
            line += " " + name;
            // A number or text shows its value; a function shows only its name.
            if (const auto* number = std::get_if<int>(&value))
                line += "=" + std::to_string(*number);
            else if (const auto* text = std::get_if<std::string>(&value))
                line += "=" + *text;
        }
    }
    return lines;
}

void ScriptedPhone::answer(int number, std::string_view argument, std::optional<std::string> text) const {
    // Number 1 is index 0, and at() throws for a number out of range.
    const std::vector<Argument>& arguments = calls_.at(number - 1).arguments;
    const auto found = std::ranges::find(arguments, argument, &Argument::name);
    if (found == arguments.end())
        throw std::out_of_range("the call has no argument " + std::string(argument));
    // The call stays recorded, so it can be answered again.
    std::get<Handle>(found->value)(std::move(text));
}

} // namespace test
