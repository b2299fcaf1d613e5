/*
 * Plans the baking of each score and recipe under the audio folder into an MP3, and tabulates
 * measurements of the baked files. `planSounds` loads the library once and shares it among all
 * sounds; for each sound the plan gets a function that works out a key and returns the actual work
 * as a second function. `tableOfLevels` goes the other way, decoding finished MP3s from a folder.
 * Both take their sounds from `listSounds` and their file names from `outputOf`, so they agree on
 * what belongs where.
 */
#include "bake/audio/Sounds.h"

#include "CodeDigest.h"
#include "bake/audio/Effect.h"
#include "bake/audio/Mastering.h"
#include "bake/audio/Measurement.h"
#include "bake/audio/Score.h"
#include "bake/audio/SoundLibrary.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace bake::audio {
namespace {

using SharedLibrary = std::shared_ptr<const SoundLibrary>;

bool isScore(const std::string& source) {
    return source.ends_with(".abc");
}

std::vector<std::string> listSounds(const Sources& sources) {
    std::vector<std::string> sounds = sources.list("audio");
    // The library's files lie under the same folder but are ingredients, not sounds to be baked.
    std::erase_if(sounds, [](const std::string& source) { return source.starts_with(SoundLibrary::kFolder); });
    return sounds;
}

std::string outputOf(const std::string& source) {
    // The prototype menu keeps its resources apart from the game's.
    if (source.starts_with("audio/prototype/"))
        return fmt::format("test/sound/{}.mp3", nameWithin(source, "audio/prototype"));
    return fmt::format("music/{}.mp3", nameWithin(source, "audio"));
}

Recipe<std::string> prepareSound(const Sources& sources, const std::string& source, const SharedLibrary& library) {
    if (!isScore(source) && !source.ends_with(".json"))
        throw engine::Error("a sound is a score (.abc) or a recipe (.json)");
    const std::string text = sources.read(source);
    // The key covers the code, the whole library and the source text, so a change to one
    // instrument gives every sound a new key. The work holds its own share of the library and
    // copies of the strings, but `sources` only by reference, which must therefore outlive it.
    return {Key::of(kCodeDigest, library->key(), text), [&sources, source, library, text] {
                // Made inside the work, so that each sound has a scratch folder to itself.
                const SoundStudio studio;
                return master(isScore(source) ? Score(text).render(*library, studio)
                                              : renderEffect(sources.readJson(source), *library, studio),
                              studio);
            }};
}

} // namespace

void planSounds(Plan& plan) {
    const Sources& sources = plan.sources();
    const std::vector<std::string> sounds = listSounds(sources);
    // Without sounds the library is not even read, so it need not exist.
    if (sounds.empty())
        return;
    SharedLibrary library;
    plan.problems().attempt(std::string(SoundLibrary::kFolder),
                            [&] { library = std::make_shared<SoundLibrary>(sources); });
    // Still null if loading threw; no sound can then be planned.
    if (!library)
        return;
    for (const std::string& source : sounds)
        plan.addFile(source, outputOf(source),
                     [&sources, source, library] { return prepareSound(sources, source, library); });
}

std::string tableOfLevels(const Sources& sources, const std::filesystem::path& folder, std::string_view only) {
    const SoundStudio studio;
    std::string table = fmt::format("{:34}{:>8}{:>8}{:>8}{:>9}{:>8}{:>8}\n", "", "seconds", "LUFS", "peak dB",
                                    "jump dB", "gap dB", "click");
    for (const std::string& source : listSounds(sources)) {
        const std::string output = outputOf(source);
        // `only` may be part of either the source's or the output's name, and an empty one lets
        // every sound through.
        if (source.find(only) == std::string::npos && output.find(only) == std::string::npos)
            continue;
        // A recipe counts as playing once. For a score the constructor is enough to find %%loop,
        // and nothing is rendered.
        const bool loops = isScore(source) && Score(sources.read(source)).loops();
        // Measures the MP3 as decoded, including what encoding did to it, so the sounds must have
        // been baked into `folder` first.
        const Measurement figures = Measurement::of(studio.decode(engine::readFile(folder / output)), loops);
        table += fmt::format("{:34}{:8.2f}{:8.1f}{:8.1f}", output, figures.seconds, figures.loudness, figures.peak);
        // Only some measurements have a seam; the other rows end after the peak. The widths here
        // must match those of the heading.
        if (const auto& seam = figures.seam)
            table += fmt::format("{:+9.1f}{:8.1f}{:8.2f}", seam->jump, seam->gap, seam->click);
        table += '\n';
    }
    return table;
}

} // namespace bake::audio
