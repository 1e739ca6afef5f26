#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <set>

#include "engine/render/gl/textures.h"

namespace engine::gl {

/// The atlas pages that are on the graphics card, with their colours multiplied by their alpha.
class PageCache {
 public:
  using Page = const std::filesystem::path*;

  /// Waits for a page that is not ready. Throws if it is missing or damaged.
  GLuint TextureOf(Page page);

  /// Pages are kept at less than their full size until pictures are shown large enough to need it.
  void RequireDetail(float pixelsPerUnit);

  /// Has a page decoded in the background, before it is first drawn.
  void Expect(Page page);
  /// Takes over what the background has finished. Call it once a frame.
  void Advance();
  void KeepOnly(const std::set<Page>& pages);

 private:
  void FinishDecoding();

  std::map<Page, Texture> textures_;
  std::set<Page> expected_;
  bool inFull_ = false;
  /// One at a time, since decoding needs several times the memory of the page.
  Page decoding_ = nullptr;
  std::future<MipChain> decoded_;
};

}  // namespace engine::gl
