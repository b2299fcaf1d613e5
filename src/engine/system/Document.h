// Structured resources (sheets, layouts, skeletons, tables) are JSON documents, stored as text or in a binary form.
#pragma once

#include "engine/system/Color.h"
#include "engine/system/Error.h"
#include "engine/system/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Only declared here: include <nlohmann/json.hpp> in the source file that looks inside one.
using Json = nlohmann::json;

/// From JSON text, which may hold comments, or from the binary form. Throws `Error`.
Json parseDocument(std::string_view bytes);
/// The binary form: quicker to read than text, and damage to it is always noticed.
std::string encodeDocument(const Json& document);

/// Hands the document at the resource `path` to `read`. Whatever goes wrong, in the file or in `read`, becomes one
/// `Error` that names the file.
void readDocument(std::string_view path, const std::function<void(const Json&)>& read);

// In a document a point or a size is [x, y], a rectangle is [x, y, width, height] and a colour is "#rrggbb[aa]".
void from_json(const Json& json, Vec2& point);
void from_json(const Json& json, Size& size);
void from_json(const Json& json, Rect& rect);
void from_json(const Json& json, Color& color);
/// A number, or [x, y].
Vec2 readScale(const Json& json);

} // namespace engine
