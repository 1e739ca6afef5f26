#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/program.h"

namespace engine {
class ModelRenderer;
}

namespace engine::gl {

/// A renderer's model as it stands in this frame.
struct PosedModel {
  const ModelRenderer* renderer;
  /// Only those that the renderer shows.
  std::vector<const GpuMesh*> meshes;
  /// From the rest pose to the world, each as a row of the shader's `bones`. Never empty.
  std::vector<glm::mat3x4> bones;

  /// To the program in use.
  void SendBones(Program& program) const;
};

/// The models that are on the graphics card. One leaves it when nobody holds it any more.
class ModelCache {
 public:
  void Prepare(const std::shared_ptr<const Model>& model) { EntryFor(model); }
  bool IsReady(const Model& model) const {
    const auto found = entries_.find(&model);
    return found != entries_.end() && !found->second.model.expired();
  }
  PosedModel Pose(const ModelRenderer& renderer);
  void ForgetUnused();
  /// Those that a scene no longer shows are read again if they come back.
  void KeepOnly(const std::set<const Model*>& models);

 private:
  struct Entry {
    std::weak_ptr<const Model> model;
    std::vector<GpuMesh> meshes;
    /// For each bone, from the model's space at rest into its own.
    std::vector<Mat4> unbind;
  };

  const Entry& EntryFor(const std::shared_ptr<const Model>& model);

  std::unordered_map<const Model*, Entry> entries_;
};

/// A program that draws meshes of up to `influences` bones a vertex.
Program SkinnedProgram(std::string_view vertex, std::string_view fragment, int influences,
                       std::string_view defines = {});

}  // namespace engine::gl
