#include "engine/render/GlyphRasteriser.h"

#include "engine/system/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr char32_t kMissingCharacter = U'□';

void check(FT_Error error, std::string_view doing) {
    if (error)
        throw Error("a character cannot be drawn: {} failed ({})", doing, error);
}

/// Whole pixels up from a length in 1/64 pixels.
int ceilPixels(FT_Pos length) {
    return int((length + 63) >> 6);
}

/// A glyph that FreeType made and frees.
using Glyph = std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)>;

} // namespace

struct GlyphRasteriser::Face {
    explicit Face(std::span<const std::byte> font) {
        check(FT_Init_FreeType(&library), "starting");
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), FT_Long(font.size()), 0,
                               &face) ||
            FT_Stroker_New(library, &stroker)) {
            FT_Done_FreeType(library);
            throw Error("the font cannot be read");
        }
    }
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library); // Frees the face too.
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

GlyphRasteriser::GlyphRasteriser(std::span<const std::byte> font) : face_(std::make_unique<Face>(font)) {}

GlyphRasteriser::~GlyphRasteriser() = default;

std::optional<GlyphBitmap> GlyphRasteriser::rasterise(char32_t character, int pixelSize, int outline) {
    FT_Face face = face_->face;
    // At 72 dots to the inch, points are pixels. The size is kept between calls, and setting it again costs little.
    check(FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize) * 64, 0, 0), "sizing");
    FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0)
        index = FT_Get_Char_Index(face, kMissingCharacter);
    // Unhinted, so that each character keeps the shapes and advances it is measured with.
    check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING), "loading");

    FT_Glyph loaded = nullptr;
    check(FT_Get_Glyph(face->glyph, &loaded), "copying");
    Glyph glyph(loaded, FT_Done_Glyph);
    if (outline > 0) {
        FT_Stroker_Set(face_->stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph stroked = glyph.release();
        const FT_Error error = FT_Glyph_Stroke(&stroked, face_->stroker, 1);
        glyph.reset(stroked);
        check(error, "stroking");
    }
    FT_Glyph rendered = glyph.release();
    const FT_Error error = FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, 1);
    glyph.reset(rendered);
    check(error, "rendering");

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& coverage = drawn.bitmap;
    if (coverage.width == 0 || coverage.rows == 0)
        return std::nullopt;
    Image image(int(coverage.width), int(coverage.rows));
    Color* pixel = image.pixels();
    for (unsigned row = 0; row < coverage.rows; ++row) {
        const unsigned char* alpha = coverage.buffer + std::ptrdiff_t(row) * coverage.pitch;
        for (unsigned column = 0; column < coverage.width; ++column, ++pixel)
            *pixel = {alpha[column], alpha[column], alpha[column], alpha[column]};
    }
    // The top of the line is the font's ascent above the baseline, rounded up to a whole pixel.
    const int ascent = ceilPixels(FT_MulFix(face->ascender, face->size->metrics.y_scale));
    return GlyphBitmap{std::move(image), {float(drawn.left), float(ascent - drawn.top)}};
}

} // namespace engine
