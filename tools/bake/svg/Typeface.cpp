/*
 * Finds fonts through fontconfig and reads their glyphs and widths through stb_truetype.
 * `installed` turns a family name into a file and an index, and the constructor loads that file
 * whole. `requireGlyphs` and `advance` then work from the loaded bytes alone.
 */
#include "bake/svg/Typeface.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

namespace bake {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

bool isOfFamily(const Pattern& font, const FcChar8* family) {
    FcChar8* name = nullptr;
    // A font can carry several family names; one that matches is enough, whatever its case.
    for (int i = 0; FcPatternGetString(font.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, family) == 0)
            return true;
    return false;
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file, int index)
    : name_(file.filename()), bytes_(engine::readFile(file)), font_(std::make_unique<stbtt_fontinfo>()) {
    // `font_` goes on pointing into `bytes_`, which must therefore stay unchanged for the life of
    // the object. That the class can be neither copied nor moved helps to keep it so.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, index);
    if (offset < 0 || !stbtt_InitFont(font_.get(), data, offset))
        throw engine::Error("{} is not a font", file.string());
}

// Defined here because deleting `font_` needs the complete `stbtt_fontinfo`, which the header only
// declares.
Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::installed(const std::string& family) {
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    // Fontconfig answers with the nearest font even when the family is absent, so the names of the
    // result are compared with the family that was asked for.
    const Pattern font(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!font || !isOfFamily(font, name) || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw engine::Error("the typeface \"{}\" is not installed", family);
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    return std::make_unique<Typeface>(reinterpret_cast<const char*>(file), index);
}

void Typeface::requireGlyphs(std::string_view text) const {
    std::u32string missing;
    // Glyph 0 stands for a missing character. Spaces and control characters need no glyph, and a
    // character that is missing twice is listed once.
    for (const char32_t character : engine::utf8::decode(text))
        if (character > U' ' && !stbtt_FindGlyphIndex(font_.get(), int(character)) &&
            missing.find(character) == std::u32string::npos)
            missing += character;
    if (!missing.empty())
        throw engine::Error("{} has no glyph for \"{}\"", name_, engine::utf8::encode(missing));
}

float Typeface::advance(char32_t character) const {
    int width = 0;
    stbtt_GetCodepointHMetrics(font_.get(), int(character), &width, nullptr);
    // Font units times the scale that makes an em one pixel: 1024 units in an em of 2048 give 0.5.
    return width * stbtt_ScaleForMappingEmToPixels(font_.get(), 1);
}

} // namespace bake
