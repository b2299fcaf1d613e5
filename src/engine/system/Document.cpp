/*
 * Reads documents from JSON text or checksummed CBOR, writes the CBOR form, and converts values
 * inside them to geometry and colours. The signature decides how bytes are parsed, and both forms
 * pass through one builder that limits the depth. Library exceptions leave `parseDocument` as
 * `Error`, and `readDocument` puts the path in front of whatever parsing or the reader throws.
 */
#include "engine/system/Document.h"

#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <array>

namespace engine {
namespace {

// The binary form is the signature, eight hex digits of checksum, and the document as CBOR.
constexpr std::string_view kSignature = "\x89TVD";
constexpr std::size_t kChecksumLength = 8;
constexpr int kMaxDepth = 128;

// FNV-1a.
std::string checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261;
    // The byte must be unsigned: a negative char would be sign-extended and change the upper bits
    // of the hash too.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619;
    // Padded with zeros, since the reader expects exactly `kChecksumLength` digits.
    return fmt::format("{:08x}", hash);
}

/// Builds a document, but refuses one nested so deeply that walking it would overflow the stack.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // These hide the base's methods rather than override them; that works because `sax_parse` is a
    // template on the handler's type. Returning false stops the parse.
    bool start_object(std::size_t size) { return descend() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return descend() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return ascend() && json_sax_dom_parser::end_object(); }
    bool end_array() { return ascend() && json_sax_dom_parser::end_array(); }

private:
    // Counts the containers open at once, so siblings do not add up: the 128th level passes and
    // the 129th is refused.
    bool descend() { return ++depth_ <= kMaxDepth; }
    bool ascend() { return --depth_ >= 0; }

    int depth_ = 0;
};

/// The library's message without its "[json.exception...]" prefix.
std::string_view reasonOf(const std::exception& failure) {
    // The result points into the exception's own text, so it must be used while the exception
    // lives.
    const std::string_view message = failure.what();
    return message.starts_with("[json.") ? message.substr(message.find(']') + 2) : message;
}

template <std::size_t Count>
std::array<float, Count> numbers(const Json& json) {
    if (!json.is_array() || json.size() != Count)
        throw Error("{} is not a list of {} numbers", json.dump(), Count);
    return json.get<std::array<float, Count>>();
}

} // namespace

Json parseDocument(std::string_view bytes) {
    auto format = Json::input_format_t::json;
    if (bytes.starts_with(kSignature)) {
        bytes.remove_prefix(kSignature.size());
        // The length is tested first because `substr` throws when it starts past the end.
        if (bytes.size() < kChecksumLength || !bytes.starts_with(checksum(bytes.substr(kChecksumLength))))
            throw Error("the file is damaged");
        bytes.remove_prefix(kChecksumLength);
        format = Json::input_format_t::cbor;
    }

    Json document;
    ShallowBuilder builder(document);
    try {
        // Syntax errors are thrown by the builder's base, so false is left to mean that the depth
        // limit stopped the parse.
        if (!Json::sax_parse(bytes, &builder, format, /*strict=*/true, /*ignore_comments=*/true))
            throw Error("the document is nested more than {} deep", kMaxDepth);
    } catch (const Json::exception& failure) {
        throw Error("{}", reasonOf(failure));
    }
    return document;
}

std::string encodeDocument(const Json& document) {
    std::string body;
    Json::to_cbor(document, body);
    return std::string(kSignature) + checksum(body) + body;
}

void readDocument(std::string_view path, const std::function<void(const Json&)>& read) {
    // Outside the `try`, because errors from here name the file already.
    const std::string bytes = Files::current().read(path);
    try {
        read(parseDocument(bytes));
    } catch (const std::exception& failure) {
        throw Error("{}: {}", path, reasonOf(failure));
    }
}

void from_json(const Json& json, Vec2& point) {
    const auto [x, y] = numbers<2>(json);
    point = {x, y};
}

void from_json(const Json& json, Size& size) {
    const auto [width, height] = numbers<2>(json);
    size = {width, height};
}

void from_json(const Json& json, Rect& rect) {
    const auto [x, y, width, height] = numbers<4>(json);
    rect = {x, y, width, height};
}

void from_json(const Json& json, Color& color) {
    // Anything but a string throws a library exception, which `readDocument` turns into an
    // `Error`.
    color = Color::parse(json.get_ref<const std::string&>());
}

Vec2 readScale(const Json& json) {
    // A single number serves both axes: 2 gives (2, 2).
    return json.is_number() ? Vec2{json.get<float>(), json.get<float>()} : json.get<Vec2>();
}

} // namespace engine
