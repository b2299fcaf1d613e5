// Templates: text with `{{key}}` and `{{key|fallback}}` where values go.
#pragma once

#include "engine/system/Document.h"

namespace bake {

/// Gives the text for a key; the fallback is null where the template has none.
using Filler = std::function<std::string(const std::string& key, const std::string* fallback)>;

/// `text` with every placeholder replaced. Throws `engine::Error` if one is never closed.
std::string fillPlaceholders(std::string_view text, const Filler& fill);

/// A string as it stands, anything else as JSON writes it.
std::string plainText(const engine::Json& value);

/// An SVG template filled from the object `row`, or else from `defaults`. Throws `engine::Error` for a key that has
/// no value, and for a key of the row that the template does not have.
std::string fillSvgTemplate(std::string_view svg, const engine::Json& row, const engine::Json& defaults);

} // namespace bake
