#include "engine/render/Font.h"

#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Utf8.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

// Text is measured once at this size and scaled, so that it takes the same room on every screen.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kMissingCharacter = U'□';

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Face openFace(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face)
        throw Error("{}: {}", file.string(), SDL_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

struct Library {
    Library() {
        if (TTF_Init() != 0)
            throw Error("fonts cannot be read: {}", SDL_GetError());
    }
    ~Library() { TTF_Quit(); }
};

} // namespace

struct Font::Faces {
    explicit Faces(const std::filesystem::path& file) : measuring(openFace(file)), drawing(openFace(file)) {}

    Library library;
    Face measuring;
    Face drawing;
};

Font::Font(const std::filesystem::path& file)
    : faces_(std::make_unique<Faces>(file)),
      lineHeight_(float(TTF_FontHeight(faces_->measuring.get())) / kMeasuringSize) {}

Font::~Font() = default;

float Font::advance(char32_t character, float fontSize) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const char32_t shown = shownAs(character);
        if (shown != character && !excused_.contains(character))
            log::error("the font has no \"{}\" (U+{:04X})", utf8::encode({&character, 1}), std::uint32_t(character));
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), shown, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / kMeasuringSize;
    }
    return entry->second * fontSize;
}

float Font::width(std::u32string_view text, float fontSize) {
    float total = 0;
    for (const char32_t character : text)
        total += advance(character, fontSize);
    return total;
}

float Font::width(std::string_view text, float fontSize) {
    return width(utf8::decode(text), fontSize);
}

void Font::excuse(std::string_view text) {
    for (const char32_t character : utf8::decode(text))
        excused_.insert(character);
}

std::optional<Font::Bitmap> Font::rasterise(char32_t character, int pixelSize, int outline) {
    TTF_Font* face = faces_->drawing.get();
    TTF_SetFontSize(face, pixelSize);
    TTF_SetFontOutline(face, outline);
    const char32_t shown = shownAs(character);
    int left = 0, right = 0;
    TTF_GlyphMetrics32(face, shown, &left, &right, nullptr, nullptr, nullptr);
    if (right - left <= 2 * outline)
        return std::nullopt;
    return Bitmap{Image(TTF_RenderGlyph32_Blended(face, shown, {255, 255, 255, 255})),
                  {float(std::min(left, 0) - outline), float(-outline)}};
}

char32_t Font::shownAs(char32_t character) const {
    return TTF_GlyphIsProvided32(faces_->measuring.get(), character) ? character : kMissingCharacter;
}

} // namespace engine
