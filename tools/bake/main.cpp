// The baker: turns the sources under assets/ into the game's res/. See docs/assets.md.
#include "bake/audio/Sounds.h"
#include "bake/contact/ContactSheet.h"
#include "bake/core/Oven.h"
#include "bake/image/Png.h"
#include "bake/rehearsal/Rehearsal.h"
#include "bake/steps/Steps.h"
#include "engine/system/Files.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

#include <cstdlib>
#include <ranges>
#include <thread>

namespace {

using namespace bake;

// Both limits hold together: no more than five things are named, and only those that took longer
// than this.
constexpr double kSlowSeconds = 5;
constexpr int kSlowestShown = 5;

/// Bakes, says what happened, and tells whether all went well.
bool bakeAndReport(Plan& plan, const Options& options) {
    const Report report = Oven(plan, options).bake();
    for (const auto& [seconds, name] : report.times | std::views::take(kSlowestShown))
        if (seconds > kSlowSeconds)
            fmt::print("slow: {} took {:.0f} s\n", name, seconds);
    // Problems go to the error stream, while the summary below goes to standard output even when
    // there were some.
    for (const std::string& problem : report.problems)
        fmt::print(stderr, "error: {}\n", problem);
    fmt::print("bake: {} made, {} written, {} removed, {} refused\n", report.made.size(), report.written,
               report.removed, report.problems.size());
    return report.problems.empty();
}

// Takes the options by value, so the default filter set here does not reach the caller's. Only the
// sounds are planned, which is why this needs no studio.
bool printLevels(Plan& plan, Options options) {
    if (options.only.empty())
        options.only = "audio/";
    audio::planSounds(plan);
    if (!bakeAndReport(plan, options))
        return false;
    // The table is made from the output folder, so the bake has to have gone well first.
    fmt::print("{}", audio::tableOfLevels(plan.sources(), options.output, options.only));
    return true;
}

// Reads the command line, then takes one of several ways. "sheet", "figure" and "lineup" write
// their picture and return without baking; "levels" bakes only sounds; "contact" and a call with
// no subcommand plan everything, and "contact" then lays out what was baked.
int run(int argc, char** argv) {
    std::filesystem::path assets = ASSETS_FOLDER;
    // These are the defaults: the parser writes to a field only when its option is given.
    Options options{.output = engine::programFolder() / "res",
                    .cache = Cache::usualFolder(),
                    .threads = std::thread::hardware_concurrency()};

    CLI::App app("Bakes the game's resources from their sources.");
    // Lets the general options stand after a subcommand as well, as in "levels --jobs 4".
    app.fallthrough();
    app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.output, "The folder to bake into; res beside this program unless given");
    app.add_option("--cache", options.cache, "The folder of earlier results");
    app.add_option("-j,--jobs", options.threads, "How many things to make at once")->check(CLI::PositiveNumber);
    app.add_option("--only", options.only, "Bake only what has this text in its source or its output");
    const CLI::App* levels = app.add_subcommand("levels", "Bakes the sounds and prints their figures");

    std::filesystem::path contactFile;
    float contactScale = 1;
    CLI::App* contact = app.add_subcommand("contact", "Bakes some pictures and lays them out side by side, labelled");
    // Fills the same field as `--only`, so the bake before the contact sheet is limited to what
    // the sheet will show.
    contact->add_option("what", options.only, "A sheet, a folder or any part of a name, as for --only")->required();
    contact->add_option("file", contactFile, "The PNG to write")->required();
    contact->add_option("--scale", contactScale, "Pixels a unit")->check(CLI::Range(0.1, 4.0));

    std::vector<std::filesystem::path> pictures;
    CLI::App* sheet = app.add_subcommand("sheet", "Lays PNG files out side by side, labelled with their names");
    // The file and the scale are variables shared with the other subcommands that write a picture.
    sheet->add_option("file", contactFile, "The PNG to write")->required();
    sheet->add_option("pictures", pictures, "The PNG files to show")->required()->check(CLI::ExistingFile);
    sheet->add_option("--scale", contactScale, "Pixels a unit")->check(CLI::Range(0.1, 4.0));

    RehearsalOptions rehearsal;
    std::string figureName;
    CLI::App* figure = app.add_subcommand("figure", "Draws a figure's animations frame by frame");
    figure->add_option("name", figureName, "Its path under figures/cast, or else under figures")->required();
    figure->add_option("file", contactFile, "The PNG to write")->required();
    figure->add_option("animations", rehearsal.animations, "All of them unless given");
    figure->add_option("--skin", rehearsal.skin, "The first unless given");
    figure->add_option("--frames", rehearsal.frames, "How many of each animation")->check(CLI::Range(1, 40));
    figure->add_option("--scale", rehearsal.scale, "Pixels a unit")->check(CLI::Range(0.1, 4.0));

    std::vector<std::string> shots;
    CLI::App* lineup = app.add_subcommand("lineup", "Draws figures side by side, in colour and as silhouettes");
    lineup->add_option("file", contactFile, "The PNG to write")->required();
    lineup->add_option("names", shots, "Each perhaps posed (\"simayi?anim=hit&time=0.1\"); all with ids unless given");
    lineup->add_option("--scale", rehearsal.scale, "Pixels a unit")->check(CLI::Range(0.1, 4.0));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // Asking for help arrives here as well. `exit` prints what is fitting and gives the exit
        // code, which is zero for help.
        return app.exit(failure);
    }

    // A subcommand converts to true if it was given on the command line.
    if (*sheet) {
        engine::writeFile(contactFile, encodePng(contactSheet(fileExhibits(pictures), contactScale), Packing::Quick));
        return EXIT_SUCCESS;
    }

    if (*figure || *lineup) {
        const Cast cast{Sources(assets)};
        // The number of jobs is a general option, so it has to be carried over by hand.
        rehearsal.threads = options.threads;
        const Image page = *figure ? rehearse(cast, figureName, rehearsal) : lineUp(cast, shots, rehearsal);
        engine::writeFile(contactFile, encodePng(page, Packing::Quick));
        return EXIT_SUCCESS;
    }

    // A path as the shell completes it names the same source.
    if (constexpr std::string_view kPrefix = "assets/"; options.only.starts_with(kPrefix))
        options.only.erase(0, kPrefix.size());

    Plan plan(assets);
    if (*levels)
        return printLevels(plan, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    // Built on the plan's sources and declared after the plan, so it is destroyed before them.
    Studio studio(plan.sources());
    planEverything(plan, studio, LABEL_FONT);
    // After a bake with problems no contact sheet is written, and the exit code tells of the
    // failure.
    if (!bakeAndReport(plan, options))
        return EXIT_FAILURE;
    if (*contact)
        engine::writeFile(contactFile, encodePng(contactSheet(bakedExhibits(plan, options), contactScale)));
    return EXIT_SUCCESS;
}

} // namespace

// The memory settings must come before the work starts, as they affect only later allocations.
// With them, blocks under 32 MiB come from the heap and can be reused, instead of being mapped and
// unmapped each time.
int main(int argc, char** argv) {
    // Every step of every filter takes a whole canvas. Reusing that memory, rather than asking the system for it
    // each time, saves a tenth of a bake.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Keeps up to 256 MiB free at the top of the heap before giving any back, and the next line
    // makes the heap grow by 64 MiB more than was asked for.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // Whatever standard exception leaves `run` ends as one line on the error stream and a failing
    // exit code.
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
