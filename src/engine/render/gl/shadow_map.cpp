/*
 * Keeps a depth picture of the still models as seen from the sun, and draws it again when its
 * inputs change. Refresh gathers the casters, works out a matrix and compares both with those of
 * the last drawing; on a difference it stores them and, if there are casters, fills the scene
 * block and draws their posed meshes. BeginDrawing and EndDrawing bracket each drawing. LetGo also
 * resets the remembered matrix and serials, so the next Refresh with casters finds a difference
 * and starts over.
 */
#include "engine/render/gl/shadow_map.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/model_shaders.h"
#include "engine/render/gl/textures.h"
#include "engine/render/model_renderer.h"

namespace engine::gl {
namespace {

constexpr int kSide = 2048;

/// A low sun sees the ground foreshortened, so the map is fitted to what it sees of it.
Mat4 MatrixFor(const Lighting::Look& look) {
  // How far above and below the centre things take shadows, and how far off they cast them.
  constexpr float kHeadroom = 14, kFootroom = 4, kCasterReach = 150;
  const float reach = look.shadowReach, squash = std::abs(look.towardSun.y);
  // The box lies in the sun's frame, with z running along the light. With a reach of 40 and a sun
  // whose y is 0.5, it spans -24 to 34 in height and -190 to 80 in depth, the long end being
  // towards the sun. The matrix then maps it to 0 to 1 on each axis.
  const Vec3 low(-reach, -reach * squash - kFootroom, -reach - kCasterReach);
  const Vec3 high(reach, reach * squash + kHeadroom, 2 * reach);
  const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-look.towardSun)));
  return glm::translate(glm::scale(Mat4(1), 1.f / (high - low)), -low) * turn *
         glm::translate(Mat4(1), -look.shadowCentre);
}

std::vector<const ModelRenderer*> StillModels() {
  std::vector<const ModelRenderer*> models;
  for (const Renderer* renderer : Renderer::Roster()) {
    const auto* model = dynamic_cast<const ModelRenderer*>(renderer);
    if (model && model->isStill && model->model) models.push_back(model);
  }
  // A fixed order keeps a mere reshuffle of the roster from looking like a new set of casters.
  std::ranges::sort(models, {}, &Component::Serial);
  return models;
}

}  // namespace

ShadowMap::ShadowMap() : program_(SkinnedProgram(kCasterVertexShader, kCasterFragmentShader, 1)) {
  Allocate(kSide);
}

void ShadowMap::Allocate(int side) {
  depth_ = NewTexture(Unit::Shadow, GL_DEPTH_COMPONENT16, side, side);
  side_ = side;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::LetGo() {
  if (side_ == 1) return;
  // A texel in its place keeps the map whole for whatever binds it meanwhile.
  Allocate(1);
  matrix_ = NoShadows();
  casterSerials_.clear();
}

// Every point comes out at depth 0, and no stored depth can be nearer than that.
Mat4 ShadowMap::NoShadows() { return Mat4(0); }

bool ShadowMap::Refresh(const View& view, ModelCache& models, SceneBlock& block) {
  const std::vector<const ModelRenderer*> casters = StillModels();
  const Mat4 matrix = casters.empty() ? NoShadows() : MatrixFor(view.look);
  std::vector<uint64_t> serials;
  for (const ModelRenderer* caster : casters) serials.push_back(caster->Serial());
  if (matrix == matrix_ && serials == casterSerials_) return false;

  matrix_ = matrix;
  casterSerials_ = std::move(serials);
  if (casters.empty()) return false;
  if (side_ != kSide) Allocate(kSide);
  block.Set(view, matrix_);
  Draw(casters, models);
  return true;
}

void ShadowMap::WarmUp(const Geometry& speck) {
  Tally uncounted;
  BeginDrawing();
  speck.Draw(0, 3, uncounted);
  EndDrawing();
}

void ShadowMap::BeginDrawing() {
  // A texture must not be sampled while it is drawn into, so its unit stays empty until
  // EndDrawing.
  Bind(Unit::Shadow, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // glClear obeys the scissor and the depth mask, so both are opened first; the sky pass, for one,
  // leaves the mask off.
  SetViewport({Vec2(0), Vec2(float(side_))});
  glDepthRangef(0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay clear, and stand for everything beyond the map.
  if (side_ > 2) SetScissor({Vec2(1), Vec2(float(side_ - 1))});

  program_.Use();
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, so that a lit surface does not shade itself.
  glPolygonOffset(1.5f, 4);
}

void ShadowMap::Draw(const std::vector<const ModelRenderer*>& casters, ModelCache& models) {
  BeginDrawing();
  Tally uncounted;
  for (const ModelRenderer* caster : casters) {
    const PosedModel posed = models.Pose(*caster);
    posed.SendBones(program_);
    for (const GpuMesh* mesh : posed.meshes)
      mesh->geometry.Draw(0, mesh->FineIndexCount(), uncounted);
  }
  EndDrawing();
}

void ShadowMap::EndDrawing() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  Bind(Unit::Shadow, depth_);
}

}  // namespace engine::gl
