#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/model_cache.h"
#include "engine/render/gl/scene_block.h"

namespace engine::gl {

/// The depth of the still scenery as the sun sees it.
class ShadowMap {
 public:
  ShadowMap();

  /// Draws the map again if the sun or the set of still models has changed, and says whether it
  /// did. That leaves another framebuffer bound, and `block` set for the map.
  bool Refresh(const View& view, ModelCache& models, SceneBlock& block);
  GLuint Depths() const { return depth_; }

  /// From the world to a place and a depth in the map.
  const Mat4& Matrix() const { return matrix_; }
  /// Puts everything in the sun.
  static Mat4 NoShadows();

  /// Draws `speck`, so that the driver compiles its shader now. Leaves another framebuffer bound.
  void WarmUp(const Geometry& speck);
  /// Gives back the map's memory, for as long as no world is shown. The next refresh takes it
  /// again and draws the map anew.
  void LetGo();

 private:
  /// Leaves the new map bound to its unit.
  void Allocate(int side);
  void BeginDrawing();
  void EndDrawing();
  void Draw(const std::vector<const ModelRenderer*>& casters, ModelCache& models);

  Texture depth_;
  int side_ = 0;
  Framebuffer framebuffer_;
  Program program_;
  Mat4 matrix_ = NoShadows();
  std::vector<uint64_t> casterSerials_;
};

}  // namespace engine::gl
