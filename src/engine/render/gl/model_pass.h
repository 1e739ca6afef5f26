#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "engine/render/gl/model_cache.h"
#include "engine/render/gl/view.h"

namespace engine {
struct Material;
}

namespace engine::gl {

/// Draws the parts of models that are in sight, each mesh as finely as its distance calls for.
class ModelPass {
 public:
  ModelPass(ModelCache& models, Tally& tally);

  /// Whether it fades or dissolves, and so is drawn in its turn among the flat things.
  static bool IsSeeThrough(const ModelRenderer& renderer);

  /// From near to far, so that few hidden pixels are shaded.
  void DrawSolid(const View& view, std::span<const ModelRenderer* const> renderers);
  void DrawSeeThrough(const View& view, const ModelRenderer& renderer);
  /// Draws `speck` in every way that it may draw later, so that the driver compiles them all now.
  void WarmUp(const Geometry& speck);

 private:
  /// What is in sight of one mesh.
  struct Sighting {
    const PosedModel* model;
    const GpuMesh* mesh;
    float distance;
    bool isCoarse;
  };

  static void Sight(const View& view, const PosedModel& model, std::vector<Sighting>& sightings);
  /// A crowd is of creatures: the meshes that bend, with several bones to a vertex.
  static void CoarsenCrowd(std::span<Sighting> nearestFirst);
  /// With `seeThrough`, or else with the solid program that each cluster needs.
  void Draw(const View& view, const Sighting& sighting, Program* seeThrough);
  Program& SolidProgram(int influences) { return solid_[std::min(influences, 3)]; }
  GLuint PatternOf(const Material& material);

  ModelCache& models_;
  Tally& tally_;
  Texture noise_;
  std::map<std::string, Texture> patterns_;
  std::array<Program, 4> solid_;
  Program seeThrough_;
};

}  // namespace engine::gl
