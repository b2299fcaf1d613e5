#include "bake/image/Png.h"

#include "engine/system/Error.h"

#include <libdeflate.h>
#include <stb_image.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <utility>

namespace bake {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kEightBitRgba = "\x08\x06\0\0\0"sv;
constexpr std::string_view kDensityKeyword = "pixels-per-unit\0"sv;
constexpr int kChannels = 4;
constexpr char kFilterUp = 2;

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Each row as its difference from the row above, which is cheap and suits flat colour and gradients.
std::string filteredRows(const Image& image) {
    const std::size_t stride = std::size_t(image.width) * kChannels;
    std::string rows((stride + 1) * image.height, kFilterUp);
    const char* row = reinterpret_cast<const char*>(image.pixels.data());
    std::memcpy(&rows[1], row, stride);
    for (int y = 1; y < image.height; ++y) {
        const char* above = std::exchange(row, row + stride);
        char* out = &rows[y * (stride + 1) + 1];
        for (std::size_t i = 0; i < stride; ++i)
            out[i] = char(row[i] - above[i]);
    }
    return rows;
}

std::string deflated(std::string_view bytes, int level) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size()));
    return out;
}

float densityOf(std::string_view png) {
    float density = 1;
    const std::string_view header = png.substr(0, png.find("IDAT"));
    if (const auto keyword = header.find(kDensityKeyword); keyword != std::string::npos && keyword >= 8) {
        // The last byte of the chunk's length comes just before its four-letter type.
        const std::string_view text = header.substr(keyword, std::uint8_t(header[keyword - 5]));
        if (text.size() > kDensityKeyword.size())
            std::from_chars(text.data() + kDensityKeyword.size(), text.data() + text.size(), density);
    }
    return density;
}

} // namespace

std::string encodePng(const Image& image, Packing packing) {
    return std::string(kSignature) +
           chunk("IHDR", (bigEndian(image.width) + bigEndian(image.height)).append(kEightBitRgba)) +
           chunk("tEXt", fmt::format("{}{}", kDensityKeyword, image.density)) +
           chunk("IDAT", deflated(filteredRows(image), packing == Packing::Quick ? 1 : 6)) + chunk("IEND", "");
}

Image decodePng(std::string_view bytes) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                              nullptr, kChannels),
        stbi_image_free);
    if (!pixels)
        throw engine::Error("not a PNG picture: {}", stbi_failure_reason());
    Image image = Image::filled(width, height);
    image.density = densityOf(bytes);
    std::memcpy(static_cast<void*>(image.pixels.data()), pixels.get(), image.pixels.size() * kChannels);
    return image;
}

} // namespace bake
