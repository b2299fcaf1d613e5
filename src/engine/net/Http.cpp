/*
 * Tests whether an address may be requested and turns a form into a percent-encoded body, without
 * any shared state.
 */
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine::http {
namespace {

std::string escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes from 0x80 up are escaped one by one: "é" in UTF-8 becomes %C3%A9. A space becomes
        // %20, not a plus sign.
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += char(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace

bool isWebAddress(std::string_view address) {
    const auto hasScheme = [address](std::string_view scheme) {
        return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                                                                    [](unsigned char c) { return std::tolower(c); });
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string encode(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", escape(name), escape(value));
    return body;
}

} // namespace engine::http
