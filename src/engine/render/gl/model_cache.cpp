/*
 * Keeps models on the graphics card and works out where their bones stand in a frame. Pose looks
 * up the model's entry, has EntryFor fill it if it is new or stale, and hands out pointers to the
 * meshes in it. Those pointers last until ForgetUnused or KeepOnly removes the entry.
 */
#include "engine/render/gl/model_cache.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/gl/model_shaders.h"
#include "engine/render/model_renderer.h"

namespace engine::gl {
namespace {

// The shader puts the vector on the left of the product, so it needs the matrix's first three rows
// as columns. The fourth, 0 0 0 1 for a placement, is dropped.
glm::mat3x4 Rows(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

bool Shows(const ModelRenderer& renderer, const Mesh& mesh) {
  return renderer.meshes.empty() || std::ranges::count(renderer.meshes, mesh.name) > 0;
}

}  // namespace

void PosedModel::SendBones(Program& program) const {
  glUniformMatrix3x4fv(program.Location("bones"), GLsizei(bones.size()), GL_FALSE, &bones[0][0].x);
}

PosedModel ModelCache::Pose(const ModelRenderer& renderer) {
  const Entry& entry = EntryFor(renderer.model);
  PosedModel posed{&renderer};
  for (size_t i = 0; i < entry.meshes.size(); ++i) {
    if (Shows(renderer, renderer.model->meshes[i])) posed.meshes.push_back(&entry.meshes[i]);
  }

  const Mat4 toWorld = renderer.Owner()->WorldPose().Matrix();
  // Unless an animator has as many bones as the model, each row stays the plain placement, which
  // shows the model at rest. A model without bones still gets one row.
  posed.bones.assign(std::max<size_t>(entry.unbind.size(), 1), Rows(toWorld));
  if (renderer.animator && renderer.animator->Bones().size() == entry.unbind.size()) {
    const std::span<const engine::Pose> bones = renderer.animator->Bones();
    for (size_t i = 0; i < bones.size(); ++i)
      posed.bones[i] = Rows(toWorld * bones[i].Matrix() * entry.unbind[i]);
  }
  return posed;
}

void ModelCache::ForgetUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.model.expired(); });
}

void ModelCache::KeepOnly(const std::set<const Model*>& models) {
  std::erase_if(entries_, [&](const auto& entry) { return !models.contains(entry.first); });
}

const ModelCache::Entry& ModelCache::EntryFor(const std::shared_ptr<const Model>& model) {
  Entry& entry = entries_[model.get()];
  // True for an entry just made, and also when a new model has taken the address of a dead one.
  if (entry.model.expired()) {
    entry = {model, UploadMeshes(*WithGeometry(model))};
    ForgetGeometry(model);
    for (const engine::Pose& rest : model->rig.RestInModelSpace())
      entry.unbind.push_back(glm::inverse(rest.Matrix()));
  }
  return entry;
}

Program SkinnedProgram(std::string_view vertex, std::string_view fragment, int influences,
                       std::string_view defines) {
  return {fmt::format("{}{}", kSkinning, vertex), fragment,
          fmt::format("#define INFLUENCES {}\n#define MAX_BONES {}\n{}", influences, kMaxBones,
                      defines)};
}

}  // namespace engine::gl
