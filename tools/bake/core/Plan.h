#pragma once

#include "bake/core/Problems.h"
#include "bake/core/Recipe.h"
#include "bake/core/Sources.h"
#include "bake/image/Image.h"

#include <map>

namespace bake {

/// The contents of a job's files, in the order of its outputs.
using Contents = std::vector<std::string>;

/// Makes some files under `res/`. `source` is what gets the blame when it fails.
struct Job {
    std::string source;
    std::vector<std::string> outputs;
    Prepare<Contents> prepare;
};

/// Draws one frame of a sheet.
struct FrameJob {
    std::string source;
    Prepare<Image> prepare;
};

/// Everything that one bake is to make. The steps fill it in turn, on one thread; jobs may then ask it what exists.
/// Outputs are paths under `res/`.
class Plan {
public:
    using Frames = std::map<std::string, FrameJob>;

    explicit Plan(std::filesystem::path assets) : sources_(std::move(assets)) {}

    const Sources& sources() const { return sources_; }
    /// For steps that must read a source to know what it makes: `plan.problems().attempt(source, ...)`.
    Problems& problems() { return problems_; }

    void addFile(const std::string& source, const std::string& output, Prepare<std::string> prepare);
    void addFiles(const std::string& source, std::vector<std::string> outputs, Prepare<Contents> prepare);
    /// A PNG of its own. Here and in sheets, a picture that comes out empty is refused.
    void addPicture(const std::string& source, const std::string& output, Prepare<Image> prepare);
    /// The frame `name` ("UI_ok_1.png") of `sheet` ("resources/UI/UI_common"). Any step may add to any sheet. The
    /// name goes into the index of frames, so it must be unique in the whole game.
    void addFrame(const std::string& source, const std::string& sheet, const std::string& name, Prepare<Image> prepare);
    /// A frame that is not in the index and need only be unique in its sheet, such as a piece of a skeleton.
    void addPrivateFrame(const std::string& source, const std::string& sheet, const std::string& name,
                         Prepare<Image> prepare);

    bool hasFile(const std::string& output) const { return makers_.contains(output); }
    /// A name with a slash is a file and a bare name is a frame.
    bool hasPicture(const std::string& name) const;

    const std::vector<Job>& jobs() const { return jobs_; }
    const std::map<std::string, Frames>& sheets() const { return sheets_; }
    /// The sheet of each frame that is not private.
    const std::map<std::string, std::string>& frameIndex() const { return frameIndex_; }

private:
    bool claim(const std::string& source, const std::string& output);

    Sources sources_;
    Problems problems_;
    std::vector<Job> jobs_;
    std::map<std::string, Frames> sheets_;
    std::map<std::string, std::string> frameIndex_;
    /// The source of each output.
    std::map<std::string, std::string> makers_;
};

} // namespace bake
