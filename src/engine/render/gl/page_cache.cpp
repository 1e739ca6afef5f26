#include "engine/render/gl/page_cache.h"

#include <utility>

#include "engine/assets/atlas_page.h"
#include "engine/assets/sprite.h"

namespace engine::gl {
namespace {

/// Any more would mix pictures across their gutters.
constexpr int kSmallerCopies = 2;

/// The picture shader's bias keeps to the sharpest copy until a pixel covers about 2.4 texels.
/// Short of that, the smaller copies would only take memory; this leaves a margin.
constexpr float kLargestUnshrunkTexels = 2;

MipChain Decode(PageCache::Page page, bool inFull, bool withCopies) {
  return WithSmallerCopies(ReadPage(*page, inFull ? PageSize::Full : PageSize::Reduced),
                           withCopies ? kSmallerCopies : 0);
}

}  // namespace

GLuint PageCache::TextureOf(Page page, float unitsPerPixel) {
  // A page that is only being given its smaller copies is drawn as it is in the meantime.
  if (page == decoding_ && !textures_.contains(page)) FinishDecoding();
  const float texelsPerUnit = kPixelsPerUnit * (inFull_ ? 1 : kReducedPageScale);
  const bool isNewlySmall =
      unitsPerPixel * texelsPerUnit > kLargestUnshrunkTexels && shownSmall_.insert(page).second;
  auto found = textures_.find(page);
  if (found == textures_.end()) {
    expected_.erase(page);
    const bool withCopies = NeedsSmallerCopies(page);
    found = textures_
                .emplace(page, Entry{Upload(Unit::Picture, Decode(page, inFull_, withCopies),
                                            GL_CLAMP_TO_EDGE),
                                     withCopies})
                .first;
  } else if (isNewlySmall && !found->second.hasSmallerCopies) {
    expected_.insert(page);
  }
  return found->second.texture;
}

void PageCache::RequireDetail(float pixelsPerUnit) {
  if (inFull_ || pixelsPerUnit <= kPixelsPerUnit * kReducedPageScale) return;
  inFull_ = true;
  if (decoding_) expected_.insert(std::exchange(decoding_, nullptr));
  for (const auto& [page, texture] : textures_) expected_.insert(page);
  textures_.clear();
}

void PageCache::Expect(Page page) {
  if (page != decoding_ && !textures_.contains(page)) expected_.insert(page);
}

void PageCache::Advance() {
  if (decoding_ && decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    FinishDecoding();
  if (decoding_ || expected_.empty()) return;
  decoding_ = expected_.extract(expected_.begin()).value();
  isDecodingCopies_ = NeedsSmallerCopies(decoding_);
  decoded_ = std::async(std::launch::async, Decode, decoding_, inFull_, isDecodingCopies_);
}

void PageCache::KeepOnly(const std::set<Page>& pages) {
  std::erase_if(textures_, [&](const auto& entry) { return !pages.contains(entry.first); });
  std::erase_if(expected_, [&](Page page) { return !pages.contains(page); });
}

void PageCache::FinishDecoding() {
  const Page page = std::exchange(decoding_, nullptr);
  textures_.erase(page);
  textures_.emplace(
      page, Entry{Upload(Unit::Picture, decoded_.get(), GL_CLAMP_TO_EDGE), isDecodingCopies_});
  if (NeedsSmallerCopies(page) && !isDecodingCopies_) expected_.insert(page);
}

}  // namespace engine::gl
