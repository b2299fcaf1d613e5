#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>

namespace engine {

/// The frames of one sheet, by name.
using SpriteSheet = std::map<std::string, Picture, std::less<>>;

/// Reads a frame list and loads the picture of the same name. Throws `Error`, naming the file.
SpriteSheet readSpriteSheet(std::string_view path);
/// Reads a frame list whose picture has been copied to the part `picture` of `texture`.
SpriteSheet readSpriteSheet(std::string_view path, const std::shared_ptr<Texture>& texture, const Rect& picture);

/// The picture that belongs to a frame list or a bitmap font. Throws `Error` when it cannot be loaded.
std::shared_ptr<Texture> loadTextureBeside(std::string_view path);

} // namespace engine
