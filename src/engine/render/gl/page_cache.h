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

  /// Waits for a page that is not ready. Throws if it is missing or damaged. `unitsPerPixel` is
  /// how much of the picture a pixel covers: a page has smaller copies only once one of its
  /// pictures is shown small enough to use them, and is drawn without them until they are ready.
  GLuint TextureOf(Page page, float unitsPerPixel);

  /// Pages are kept at less than their full size until pictures are shown large enough to need it.
  void RequireDetail(float pixelsPerUnit);

  /// Has a page decoded in the background, before it is first drawn.
  void Expect(Page page);
  /// Takes over what the background has finished. Call it once a frame.
  void Advance();
  void KeepOnly(const std::set<Page>& pages);
  int Held() const { return int(textures_.size()); }

 private:
  struct Entry {
    Texture texture;
    bool hasSmallerCopies;
  };

  void FinishDecoding();
  bool NeedsSmallerCopies(Page page) const { return shownSmall_.contains(page); }

  std::map<Page, Entry> textures_;
  std::set<Page> expected_;
  std::set<Page> shownSmall_;
  bool inFull_ = false;
  /// One at a time, since decoding needs several times the memory of the page.
  Page decoding_ = nullptr;
  std::future<MipChain> decoded_;
  bool isDecodingCopies_ = false;
};

}  // namespace engine::gl
