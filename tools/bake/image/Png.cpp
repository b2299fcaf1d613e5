#include "bake/image/Png.h"

#include "engine/system/Error.h"

#include <libdeflate.h>
#include <stb_image.h>
#include <zlib.h>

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
constexpr char kFilterSub = 1;
constexpr char kFilterUp = 2;
/// A chunk of our own that tells how the rows of a large picture were compressed, so that they can be read on several
/// threads: the number of rows to a band, then where each band after the first begins in the compressed rows (the
/// data of the IDAT chunks end to end), each in four bytes, the most significant first. Other readers skip it, and
/// an editor is not to copy it into a changed picture.
constexpr std::string_view kBandsChunk = "baND";
/// About how many bytes of filtered rows a band holds.
constexpr std::size_t kBandBytes = std::size_t{256} << 10;

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Each row as its difference from the row above, which is cheap and suits flat colour and gradients; but the first
/// row of each band of `bandRows` as its difference from the pixel to its left, so that it needs no row above.
std::string filteredRows(const Image& image, std::size_t bandRows) {
    const std::size_t stride = std::size_t(image.width) * kChannels;
    std::string rows((stride + 1) * image.height, kFilterUp);
    const char* row = reinterpret_cast<const char*>(image.pixels.data());
    const char* above = nullptr;
    for (std::size_t y = 0; y < std::size_t(image.height); ++y, above = std::exchange(row, row + stride)) {
        char* out = &rows[y * (stride + 1)];
        if (y % bandRows == 0) {
            *out++ = kFilterSub;
            std::memcpy(out, row, kChannels);
            for (std::size_t i = kChannels; i < stride; ++i)
                out[i] = char(row[i] - row[i - kChannels]);
        } else {
            ++out;
            for (std::size_t i = 0; i < stride; ++i)
                out[i] = char(row[i] - above[i]);
        }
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

/// Compresses `bytes` in one stream that starts afresh every `bandBytes`: nothing after a band's start refers back
/// past it, and the band begins on a whole byte, so that a reader can inflate the bands at once. Adds to `starts`
/// where each band after the first begins in the stream.
std::string deflatedInBands(std::string_view bytes, std::size_t bandBytes, std::vector<std::uint32_t>& starts) {
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw engine::Error("the compressor cannot start");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);
    std::string out(deflateBound(&stream, uLong(bytes.size())) + (bytes.size() / bandBytes + 1) * 16, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    for (std::size_t start = 0; start < bytes.size(); start += bandBytes) {
        const std::size_t size = std::min(bandBytes, bytes.size() - start);
        if (start > 0)
            starts.push_back(std::uint32_t(stream.total_out));
        // The stream is in memory that it cannot outgrow, so one call takes the whole band.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + start));
        stream.avail_in = uInt(size);
        const bool last = start + size == bytes.size();
        if (deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH) != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
            throw engine::Error("the compressor ran out of room");
    }
    out.resize(stream.total_out);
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
    std::string png = std::string(kSignature) +
                      chunk("IHDR", (bigEndian(image.width) + bigEndian(image.height)).append(kEightBitRgba)) +
                      chunk("tEXt", fmt::format("{}{}", kDensityKeyword, image.density));
    const std::size_t filteredStride = std::size_t(image.width) * kChannels + 1;
    const std::size_t bandRows = std::max<std::size_t>(kBandBytes / filteredStride, 1);
    if (packing == Packing::Quick || std::size_t(image.height) <= bandRows)
        return png + chunk("IDAT", deflated(filteredRows(image, image.height), packing == Packing::Quick ? 1 : 6)) +
               chunk("IEND", "");

    std::vector<std::uint32_t> starts;
    const std::string compressed = deflatedInBands(filteredRows(image, bandRows), bandRows * filteredStride, starts);
    std::string bands = bigEndian(std::uint32_t(bandRows));
    for (const std::uint32_t start : starts)
        bands += bigEndian(start);
    return png + chunk(kBandsChunk, bands) + chunk("IDAT", compressed) + chunk("IEND", "");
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
