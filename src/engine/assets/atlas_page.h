#pragma once

#include <filesystem>

#include "engine/assets/image.h"

/// A page is stored as it is drawn, with its colours multiplied by its alpha. The colours are a
/// JPEG, whose faults vanish at the half size that pictures are shown at; the alpha is exact.
namespace engine {

/// `page` has straight alpha.
void WritePage(Image page, const std::filesystem::path& file);
/// The result's colours are multiplied by its alpha. Throws when it fails, naming the file.
Image ReadPage(const std::filesystem::path& file);

}  // namespace engine
