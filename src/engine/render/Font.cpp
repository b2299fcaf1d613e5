/*
 * Measures and rasterises the characters of one font file. Measuring goes through SDL_ttf at a
 * single large size, and the results are cached per character and scaled on request. Drawing goes
 * to a rasteriser for this thread or to workers on others, all reading the same mapped bytes. The
 * caches have no lock, so measuring and excusing belong to one thread.
 */
#include "engine/render/Font.h"

#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Utf8.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Text is measured once at this size and scaled, so that it takes the same room on every screen.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kMissingCharacter = U'□';

/// The most threads that rasterise characters ahead of their drawing. They take up to half of the processors: the
/// rest are the game's and the renderer's.
constexpr int kMaxDrawingThreads = 8;

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Face openFace(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face)
        throw Error("{}: {}", file.string(), SDL_GetError());
    // Hinting would fit the shapes to the pixel grid of the measuring size, and the widths would
    // not scale cleanly to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// Each successful `TTF_Init` needs its `TTF_Quit`; when the constructor throws, the destructor
// does not run.
struct Library {
    Library() {
        if (TTF_Init() != 0)
            throw Error("fonts cannot be read: {}", SDL_GetError());
    }
    ~Library() { TTF_Quit(); }
};

/// The bytes of a file, read from disk as they are first touched, for as long as it lives.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        // An empty file is left out because `mmap` refuses a length of 0.
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size_ = std::size_t(status.st_size);
            data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        // The mapping stays valid without the descriptor.
        if (descriptor >= 0)
            close(descriptor);
        // `data_` starts out as `MAP_FAILED`, so a failure to open, to read the size or to map all
        // end here.
        if (data_ == MAP_FAILED || size_ == 0)
            throw Error("{} cannot be read", file.string());
    }
    ~MappedFile() { munmap(data_, size_); }
    // A copy would unmap the same bytes twice.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> bytes() const { return {static_cast<const std::byte*>(data_), size_}; }

private:
    void* data_ = MAP_FAILED;
    std::size_t size_ = 0;
};

int drawingThreads() {
    // 6 processors give 3 threads and 32 give 8. An unknown count is reported as 0 and gives 1.
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, kMaxDrawingThreads);
}

} // namespace

struct Font::Faces {
    explicit Faces(const std::filesystem::path& file)
        : measuring(openFace(file)), bytes(file), drawing(bytes.bytes()), workers(bytes.bytes(), drawingThreads()) {}

    // First, so that fonts are closed before the library quits.
    Library library;
    Face measuring;
    // Must precede `drawing` and `workers`, which are built on a view of these bytes.
    MappedFile bytes;
    GlyphRasteriser drawing; ///< This thread's.
    GlyphWorkers workers;    ///< Last, so that they stop before the bytes go.
};

Font::Font(const std::filesystem::path& file)
    : faces_(std::make_unique<Faces>(file)),
      lineHeight_(float(TTF_FontHeight(faces_->measuring.get())) / kMeasuringSize) {}

// Defined here because `Faces` is incomplete in the header.
Font::~Font() = default;

float Font::advance(char32_t character, float fontSize) {
    // A character is looked up in the font only on its first use, which is also why a missing one
    // is logged once. `excuse` must therefore come before the first measurement to prevent the
    // entry.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const char32_t shown = shownAs(character);
        if (shown != character && !excused_.contains(character))
            log::error("the font has no \"{}\" (U+{:04X})", utf8::encode({&character, 1}), std::uint32_t(character));
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), shown, nullptr, nullptr, nullptr, nullptr, &advance);
        // Stored for a font size of 1: an advance of 560 becomes 0.56, which is 11.2 at size 20.
        entry->second = float(advance) / kMeasuringSize;
    }
    return entry->second * fontSize;
}

float Font::width(std::u32string_view text, float fontSize) {
    float total = 0;
    // A plain sum without kerning, so the width of a text is that of its parts added up.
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
    return faces_->drawing.rasterise(character, pixelSize, outline);
}

std::shared_ptr<Font::Order> Font::order(char32_t character, int pixelSize, int outline) {
    return faces_->workers.order(character, pixelSize, outline);
}

std::optional<Font::Bitmap> Font::take(Order& order) {
    // This thread's rasteriser goes along for an order that no worker has started.
    return faces_->workers.take(order, faces_->drawing);
}

char32_t Font::shownAs(char32_t character) const {
    // A missing character is measured as the box, so its advance is the box's.
    return TTF_GlyphIsProvided32(faces_->measuring.get(), character) ? character : kMissingCharacter;
}

} // namespace engine
