#pragma once

#include "bake/audio/Sound.h"

#include <map>
#include <string>
#include <vector>

namespace bake::audio {

class SoundLibrary;
class SoundStudio;

/// A piece of music in ABC notation. Each voice is named after its instrument, with a digit if there are two, and
/// the directives `%%loop`, `%%room NAME` and `%%mix VOICE LEVEL` say how it is recorded.
class Score {
public:
    /// Throws `engine::Error`, as does `render`.
    explicit Score(std::string abc);

    bool loops() const { return loops_; }
    Take render(const SoundLibrary& library, const SoundStudio& studio) const;

private:
    void readLine(const std::string& line);

    std::string abc_;
    std::vector<std::string> voices_;
    std::map<std::string, double> levels_;
    std::string room_;
    bool loops_ = false;
};

} // namespace bake::audio
