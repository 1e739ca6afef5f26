#pragma once

#include <filesystem>

#include "engine/assets/image.h"

/// A page is stored as it is drawn, with its colours multiplied by its alpha. The colours are a
/// JPEG, whose faults vanish at the half size that pictures are shown at; the alpha is exact.
/// A page also keeps a copy at the size that a small window shows, so that it can be read without
/// decoding the whole of it.
namespace engine {

/// A small window shows no more than this of a page, which takes under half the memory.
inline constexpr float kReducedPageScale = 2.f / 3;

enum class PageSize { Full, Reduced };

/// `page` has straight alpha.
void WritePage(Image page, const std::filesystem::path& file);
/// The result's colours are multiplied by its alpha. Throws when it fails, naming the file.
Image ReadPage(const std::filesystem::path& file, PageSize size = PageSize::Full);

}  // namespace engine
