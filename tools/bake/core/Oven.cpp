/*
 * Carries out a plan in stages, each run in parallel and finished before the next begins. Sheets
 * are prepared first, which settles those that the output folder or the cache already has. Then
 * the file jobs run and the frames of the remaining sheets are drawn, and last those sheets are
 * packed from their frames. Whatever has to be made goes through `obtain`, which asks the cache
 * first, and reaches the output folder through `deliver`; both add to the shared report under its
 * mutex.
 */
#include "bake/core/Oven.h"

#include "bake/core/CacheClaim.h"
#include "bake/core/Parallel.h"
#include "bake/image/Png.h"
#include "bake/image/Sheet.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace bake {
namespace {

constexpr char kFrameIndex[] = "frames.index";

Recipe<std::string> frameIndexOf(const Plan& plan) {
    engine::Json index = engine::Json::object();
    for (const auto& [frame, sheet] : plan.frameIndex())
        index[frame] = sheet + ".plist";
    return readyMade(engine::encodeDocument(index));
}

} // namespace

struct Oven::FrameWork {
    std::string sheet;
    std::string name;
    // Points into the plan, whose sheets must therefore stay as they are during the bake.
    const FrameJob* job;
    Recipe<Image> recipe;
    /// Stays empty if the frame cannot be drawn.
    std::string encoded;
};

struct Oven::SheetWork {
    std::string name;
    std::vector<FrameWork> frames;
    // Built from the name and recipe key of each frame, so renaming, adding or changing one frame
    // makes the whole sheet out of date.
    Key key;
    bool needsPacking = false;

    std::vector<std::string> outputs() const { return {name + ".png", name + ".plist"}; }
};

Oven::Oven(Plan& plan, Options options)
    : plan_(plan), options_(std::move(options)), cache_(options_.cache), output_(options_.output) {}

Report Oven::bake() {
    std::vector<SheetWork> sheets = chosenSheets();
    const bool isPartial = !options_.only.empty();
    // The index has to be added before the jobs are gone through below. A partial bake that
    // touches no sheet leaves it out.
    if (!isPartial || !sheets.empty())
        plan_.addFile(kFrameIndex, kFrameIndex, [&plan = plan_] { return frameIndexOf(plan); });

    inParallel(options_.threads, sheets, [this](SheetWork& sheet) { prepare(sheet); });
    // Sheets that were up to date or came from the cache drop out here, so their frames are not
    // drawn.
    std::erase_if(sheets, [](const SheetWork& sheet) { return !sheet.needsPacking; });

    // Files go first: the slowest jobs are among them, and the many small frames then fill the gaps.
    std::vector<std::function<void()>> tasks;
    for (const Job& job : plan_.jobs())
        if (isChosen(job))
            tasks.emplace_back([this, &job] { run(job); });
    for (SheetWork& sheet : sheets)
        for (FrameWork& frame : sheet.frames)
            tasks.emplace_back([this, &frame] { draw(frame); });
    inParallel(options_.threads, tasks, [](const auto& task) { task(); });
    // Packing needs all frames of a sheet, so it waits until every drawing task is done.
    inParallel(options_.threads, sheets, [this](SheetWork& sheet) { pack(sheet); });

    report_.problems = plan_.problems().lines();
    // A source that could not be read has not said what it makes, so its files would look stale.
    if (!isPartial && report_.problems.empty())
        report_.removed = output_.removeStale([this](const std::string& file) { return plan_.hasFile(file); });
    output_.saveRecord();
    // The cache has grown only if something was made.
    if (!report_.made.empty())
        cache_.prune(options_.cacheLimit);
    std::ranges::sort(report_.made);
    return report_;
}

bool Oven::isChosen(const Job& job) const {
    // The index has a source of its own that `only` need not match, so it is let through by name.
    // For other jobs one chosen output is enough, and the job then makes all of its outputs.
    return job.source == kFrameIndex ||
           std::ranges::any_of(job.outputs, [&](const auto& output) { return options_.chooses(job.source, output); });
}

std::vector<Oven::SheetWork> Oven::chosenSheets() const {
    std::vector<SheetWork> chosen;
    for (const auto& [name, frames] : plan_.sheets()) {
        SheetWork sheet{name};
        bool wanted = false;
        const std::string folder = name + "/";
        for (const auto& [frame, job] : frames) {
            // All frames are collected, chosen or not, because a sheet can only be packed whole:
            // one chosen frame brings in the rest.
            sheet.frames.push_back({name, frame, &job});
            wanted = wanted || options_.chooses(job.source, folder + frame);
        }
        if (wanted)
            chosen.push_back(std::move(sheet));
    }
    return chosen;
}

void Oven::prepare(SheetWork& sheet) {
    for (FrameWork& frame : sheet.frames) {
        // If this fails, the recipe has no `make`. `draw` then skips the frame, its `encoded`
        // stays empty, and `pack` leaves the sheet's old files in place.
        plan_.problems().attempt(frame.job->source, [&] { frame.recipe = frame.job->prepare(); });
        sheet.key.add(frame.name).add(frame.recipe.key);
    }
    if (output_.holds(sheet.outputs(), sheet.key))
        return;
    if (const std::optional<Contents> cached = cache_.find(sheet.key))
        plan_.problems().attempt(sheet.name, [&] { deliver(sheet.outputs(), sheet.key, *cached); });
    else
        sheet.needsPacking = true;
}

void Oven::draw(FrameWork& frame) {
    if (!frame.recipe.make)
        return;
    plan_.problems().attempt(frame.job->source, [&] {
        // The same drawing may also be cached as a picture of its own, which is stored differently.
        const Key key = Key::of("frame", frame.recipe.key);
        const auto make = [&] { return Contents{Frame::trim(frame.recipe.make()).encode()}; };
        frame.encoded = obtain(frame.sheet + "/" + frame.name, key, make).front();
    });
}

void Oven::pack(SheetWork& work) {
    if (std::ranges::any_of(work.frames, [](const FrameWork& frame) { return frame.encoded.empty(); }))
        return;
    const auto make = [&] {
        std::map<std::string, Frame> frames;
        for (const FrameWork& frame : work.frames)
            frames.emplace(frame.name, Frame::decode(frame.encoded));
        const Sheet sheet = Sheet::pack(frames);
        return Contents{encodePng(sheet.image), sheet.describe(frames)};
    };
    plan_.problems().attempt(
        work.name, [&] { deliver(work.outputs(), work.key, obtain(work.outputs().front(), work.key, make)); });
}

void Oven::run(const Job& job) {
    plan_.problems().attempt(job.source, [&] {
        // Preparing yields the key without making anything; `make` is called only if neither the
        // output folder nor the cache has the result.
        const Recipe<Contents> recipe = job.prepare();
        if (!output_.holds(job.outputs, recipe.key))
            deliver(job.outputs, recipe.key, obtain(job.outputs.front(), recipe.key, recipe.make));
    });
}

Contents Oven::obtain(const std::string& name, const Key& key, const std::function<Contents()>& make) {
    // The claim must come before the look into the cache: whoever waited for it finds the entry
    // that the other one stored. It is held until the return, so the entry is stored before the
    // next one gets in.
    const CacheClaim claim(options_.cache, key);
    if (std::optional<Contents> cached = cache_.find(key))
        return std::move(*cached);

    const auto start = std::chrono::steady_clock::now();
    Contents contents = make();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    cache_.store(key, contents);

    const std::lock_guard lock(reportMutex_);
    report_.made.push_back(name);
    report_.times.emplace(time.count(), name);
    return contents;
}

void Oven::deliver(const std::vector<std::string>& outputs, const Key& key, const Contents& contents) {
    output_.write(outputs, key, contents);
    const std::lock_guard lock(reportMutex_);
    report_.written += int(outputs.size());
}

} // namespace bake
