#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

/// An MP3 file, made ready to play by whichever thread needs it first. It must not outlive the `SoundDevice`.
class Recording {
public:
    enum class Use {
        Music, ///< Stays compressed and is decoded as it plays.
        Sound, ///< Is decoded whole, so that it can overlap itself.
    };

    Recording(std::filesystem::path file, Use use);
    ~Recording();

    /// Does the loading unless it has been done, and keeps any failure for `require`. Safe on any thread.
    void load();
    /// Like `load`, but throws `Error`, naming the file, when it cannot be played.
    void require();

    /// For `Use::Music`, after `require`.
    void playAsMusic(bool loop);
    /// For `Use::Sound`, after `require`. Cuts off what `channel` was playing.
    void playOn(int channel);

private:
    struct Data;

    std::unique_ptr<Data> decode() const;

    std::filesystem::path file_;
    Use use_;
    std::once_flag loaded_;
    std::unique_ptr<Data> data_;
    std::string failure_;
};

} // namespace engine
