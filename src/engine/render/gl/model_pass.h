#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/render/gl/model_cache.h"
#include "engine/render/gl/view.h"

namespace engine {
struct Material;
}

namespace engine::gl {

/// Where a lamp is, and how far its light reaches.
struct LampReach {
  Vec3 centre;
  float range;
};

/// Indices that one program draws.
struct Run {
  int first, count, influences;
  bool isNearLamps;
};

/// Solid models as they are to be drawn, worked out from the scene beforehand, so that another
/// thread can send them while the scene changes.
struct SolidPlan {
  struct Piece {
    const PosedModel* model;
    const Geometry* geometry;
    Rect scissor;
    bool isMirrored;
    Vec4 tint, wash, accents;
    std::vector<Run> runs;

    int Triangles() const;
  };

  /// Referred to by the pieces.
  std::vector<PosedModel> models;
  std::vector<Piece> pieces;
};

/// Draws the parts of models that are in sight, each mesh as finely as its distance calls for.
class ModelPass {
 public:
  ModelPass(ModelCache& models, Tally& tally);

  /// Whether it fades or dissolves, and so is drawn in its turn among the flat things.
  static bool IsSeeThrough(const ModelRenderer& renderer);

  /// From near to far, so that few hidden pixels are shaded.
  void DrawSolid(const View& view, std::span<const ModelRenderer* const> renderers);
  /// What DrawSolid draws. It reads the scene, and so belongs to the scene's thread.
  SolidPlan PlanSolid(const View& view, std::span<const ModelRenderer* const> renderers);
  /// Reads nothing but the plan.
  void DrawPlanned(const SolidPlan& plan) { DrawPieces(plan.pieces); }
  void DrawPieces(std::span<const SolidPlan::Piece> pieces);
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
    /// Those that reach some of it. The light of lamps is worked out for no vertex that is out
    /// of their reach.
    std::vector<LampReach> lamps;
  };

  static std::vector<LampReach> Lamps(const View& view);
  static void Sight(const View& view, const PosedModel& model, const std::vector<LampReach>& lamps,
                    std::vector<Sighting>& sightings);
  /// A crowd is of creatures: the meshes that bend, with several bones to a vertex.
  static void CoarsenCrowd(std::span<Sighting> nearestFirst);
  static std::optional<SolidPlan::Piece> PieceOf(const View& view, const Sighting& sighting);
  /// With `seeThrough`, or else with the solid program that each cluster needs.
  void Draw(const SolidPlan::Piece& piece, Program* seeThrough);
  Program& SolidProgram(int influences, bool isNearLamps) {
    return (isNearLamps ? solid_ : solidAwayFromLamps_)[std::min(influences, 3)];
  }
  GLuint PatternOf(const Material& material);

  ModelCache& models_;
  Tally& tally_;
  Texture noise_;
  std::map<std::string, Texture> patterns_;
  std::array<Program, 4> solid_, solidAwayFromLamps_;
  Program seeThrough_;
};

}  // namespace engine::gl
