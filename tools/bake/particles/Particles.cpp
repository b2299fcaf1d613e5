/*
 * Plans one baked file for each particle effect and checks the effect before encoding it. An
 * effect is either a single emitter or an object with a list of them, and both forms go through
 * the same check. Checking changes nothing: what is encoded is the document as it was read.
 */
#include "bake/particles/Particles.h"

#include "bake/schema/Schema.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Json;
using namespace schema;

// Accepts one value or a pair of them, in rising order: [2, 5] and [3, 3] pass, [5, 2] does not.
// `pairOf` goes first, so that both elements are there to compare.
Check rangeOf(const Check& each) {
    return singleOr(each, [each](const Json& range) {
        pairOf(each)(range);
        if (range[0] > range[1])
            throw engine::Error("{} is not [least, most]", range.dump());
    });
}

void checkEmitter(const Json& emitter, const Plan& plan) {
    const Check amount = between(0);
    const Check range = rangeOf(number);
    checkObject(emitter,
                {{"picture", singleOr(picture(plan), listOf(picture(plan)))},
                 {"rate", amount},
                 {"burst", amount},
                 {"delay", amount},
                 {"duration", amount},
                 {"warm", boolean},
                 {"offset", pairOf(number)},
                 {"area", pairOf(amount)},
                 {"life", rangeOf(amount)},
                 {"speed", range},
                 {"angle", range},
                 {"gravity", pairOf(number)},
                 {"drag", amount},
                 {"sway", range},
                 {"swayRate", range},
                 {"scale", range},
                 {"endScale", range},
                 {"rotation", range},
                 {"spin", range},
                 {"aligned", boolean},
                 {"colors", listOf(color)},
                 {"additive", boolean}},
                {"picture"});
    // Comes after the table, which has made sure that both are numbers if present. A missing one
    // counts as 0, so a burst of 10 with no rate passes.
    if (emitter.value("rate", 0.0) == 0 && emitter.value("burst", 0.0) == 0)
        throw engine::Error("with no rate and no burst it would never emit");
}

void checkEffect(const Json& effect, const Plan& plan) {
    // With "emitters" present it is the only key in the table, so settings of a single emitter do
    // not belong beside it.
    if (effect.contains("emitters"))
        checkObject(effect, {{"emitters", listOf([&](const Json& emitter) { checkEmitter(emitter, plan); })}});
    else
        checkEmitter(effect, plan);
}

} // namespace

void planParticles(Plan& plan) {
    for (const std::string& source : plan.sources().list("particles", ".json"))
        plan.addFile(source, "resources/particle/" + nameWithin(source, "particles") + ".plist", [&plan, source] {
            const Json effect = plan.sources().readJson(source);
            checkEffect(effect, plan);
            return readyMade(engine::encodeDocument(effect));
        });
}

} // namespace bake
