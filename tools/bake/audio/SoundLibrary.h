#pragma once

#include "bake/audio/Instrument.h"
#include "bake/core/Key.h"
#include "bake/core/Sources.h"

#include <map>
#include <string>

namespace bake::audio {

/// What scores and recipes share: the instruments, rooms and pieces of `assets/audio/library`. Asking for one that
/// is not there throws `engine::Error`.
class SoundLibrary {
public:
    static constexpr std::string_view kFolder = "audio/library/";

    /// Throws `SourceError`.
    explicit SoundLibrary(const Sources& sources);

    /// Of everything in it.
    const Key& key() const { return key_; }

    const Instrument& instrument(const std::string& name) const;
    /// Its sox effects.
    const std::string& room(const std::string& name) const;
    /// The keys of a recipe's layer.
    engine::Json piece(const std::string& name) const;

private:
    Key key_;
    std::map<std::string, Instrument> instruments_;
    std::map<std::string, std::string> rooms_;
    /// As JSON text.
    std::map<std::string, std::string> pieces_;
};

} // namespace bake::audio
