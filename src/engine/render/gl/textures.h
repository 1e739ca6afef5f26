#pragma once

#include <vector>

#include "engine/assets/image.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// An image, followed by copies of half the size of the one before.
using MipChain = std::vector<Image>;

MipChain WithSmallerCopies(Image image, int copies);

/// These two leave the new texture bound to `unit`.
Texture NewTexture(Unit unit, GLenum format, int width, int height, int levels = 1,
                   GLint wrap = GL_CLAMP_TO_EDGE);
Texture Upload(Unit unit, const MipChain& levels, GLint wrap);

/// Both tile. Fine grime is in red, and blotches in green.
Image NoiseImage();
/// How dense the clouds are in blue, and how that changes along x and y in red and green.
Image CloudImage();

}  // namespace engine::gl
