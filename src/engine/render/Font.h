#pragma once

#include "engine/render/GlyphWorkers.h"
#include "engine/system/Service.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The one typeface of every label, whatever font name a screen has in mind.
class Font : public Service<Font> {
public:
    /// A character as white pixels, in a tight box: from the pen at the top of the line, `offset` pixels to the
    /// image's top left corner.
    using Bitmap = GlyphBitmap;
    using Order = GlyphWorkers::Order;

    /// Throws `Error` when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// How far the pen moves for `character`, in units. A character that the font lacks is logged as an error, once.
    float advance(char32_t character, float fontSize);
    float width(std::u32string_view text, float fontSize);
    float width(std::string_view text, float fontSize);
    float lineHeight(float fontSize) const { return lineHeight_ * fontSize; }

    /// Declares that the player wrote `text`: what the font lacks of it is shown as a box, and is no error.
    void excuse(std::string_view text);

    /// With an `outline` (in pixels), the stroke around the character instead of its body. Nothing for a blank.
    std::optional<Bitmap> rasterise(char32_t character, int pixelSize, int outline);
    /// Has a character rasterised on another thread, ahead of its drawing. `take` it on this thread.
    std::shared_ptr<Order> order(char32_t character, int pixelSize, int outline);
    /// The bitmap ordered, as `rasterise` gives it: at once when a worker has finished it, after a wait when one is
    /// at it, or rasterised here when none has started on it. An order is taken once.
    std::optional<Bitmap> take(Order& order);

private:
    struct Faces;

    char32_t shownAs(char32_t character) const;

    std::unique_ptr<Faces> faces_;
    float lineHeight_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_set<char32_t> excused_;
};

} // namespace engine
