#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct stbtt_fontinfo;

namespace bake {

/// A font file: which characters it has and how wide they are.
class Typeface {
public:
    /// `index` chooses among the fonts of a collection. Throws `engine::Error`.
    explicit Typeface(const std::filesystem::path& file, int index = 0);
    ~Typeface();

    /// The bold face of an installed family. Throws `engine::Error` where drawing would fall back on another.
    static std::unique_ptr<Typeface> installed(const std::string& family);

    /// Throws `engine::Error`, listing them, if the font lacks any of the characters of `text`.
    void requireGlyphs(std::string_view text) const;
    /// How far the character moves the pen, in font sizes.
    float advance(char32_t character) const;

private:
    std::string name_;
    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> font_;
};

} // namespace bake
