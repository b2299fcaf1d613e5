// Checks on JSON sources. Each throws `engine::Error`, saying what it expected.
#pragma once

#include "bake/core/Plan.h"

#include <limits>

namespace bake::schema {

using Check = std::function<void(const engine::Json&)>;
/// The keys that an object may have, and what each must hold.
using Keys = std::map<std::string, Check>;

void boolean(const engine::Json& value);
void integer(const engine::Json& value);
void number(const engine::Json& value);
void text(const engine::Json& value);
void color(const engine::Json& value);

Check between(double least, double most = std::numeric_limits<double>::infinity());
Check oneOf(std::vector<std::string> words);
Check listOf(Check each);
Check pairOf(Check each);
/// A list goes to `list`, anything else to `single`.
Check singleOr(Check single, Check list);
/// A frame or a PNG that `plan` makes.
Check picture(const Plan& plan);

/// Refuses a key that is not among `keys`, and the lack of one that is `required`.
void checkObject(const engine::Json& object, const Keys& keys, const std::vector<std::string>& required = {});

/// Runs `work`, and puts `place` before the reason if it throws.
template <class Work>
auto within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& failure) {
        throw engine::Error("{}: {}", place, reasonOf(failure));
    }
}

} // namespace bake::schema
