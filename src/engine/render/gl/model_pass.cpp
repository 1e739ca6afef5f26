/*
 * Turns renderers into pieces that are ready to draw, and draws them. For solid models PlanSolid
 * poses each one, notes the meshes in sight with their distances, sorts these from near to far,
 * coarsens the crowd and cuts each mesh into runs of indices. See-through models take the same
 * path one renderer at a time, without the sort and the crowd's limit, and are drawn at once.
 * Pieces point into the posed models and into the cache's meshes, so both must stay alive and in
 * place until the drawing is done.
 */
#include "engine/render/gl/model_pass.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/render/gl/model_shaders.h"
#include "engine/render/gl/textures.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"

namespace engine::gl {
namespace {

/// The coarse copy is drawn once its edges are this short, or anyway from this far.
constexpr float kCoarseEdgePixels = 8;
constexpr float kAlwaysCoarseFrom = 60;
/// In a crowd the nearest use up this many fine triangles, and those behind them are coarse.
constexpr int kFineTrianglesOfACrowd = 20'000;

// A power of 0.65 or more is whole and 0.2 or less is gone; 0.425, halfway, counts as 0.5 burnt.
constexpr float kWholePower = 0.65f, kGonePower = 0.2f;

constexpr std::string_view kAwayFromLamps = "#define AWAY_FROM_LAMPS";

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

float Alpha(const ModelRenderer& renderer) {
  return Clamp01(renderer.ShownColor().a * renderer.material.tint.a);
}

/// From 0 for whole to 1 for gone.
float Burnt(const Material& material) {
  if (material.shader != Shader::Dissolve) return 0;
  return Clamp01((kWholePower - material.dissolvePower) / (kWholePower - kGonePower));
}

Vec4 BurnUniform(const Material& material) {
  // Nearly all of a pattern's values lie between these.
  constexpr float kDarkest = 0.1f, kLightest = 0.9f, kThinnestEdge = 0.07f;
  const float burnt = Burnt(material);
  // At -1 the threshold lies below every value of a pattern, so nothing is discarded while the
  // model is whole; half burnt gives 0.5. The shader divides by the width, which is why it has a
  // floor above 0.
  return {burnt > 0 ? Lerp(kDarkest, kLightest, burnt) : -1,
          std::max(std::abs(material.dissolveEmissionThickness), kThinnestEdge),
          material.dissolveTextureOffset};
}

/// From a point outside them, or 0.
float DistanceToBox(const PosedModel& model, const GpuMesh::Box& box, Vec3 point) {
  const glm::mat4x3 toWorld = glm::transpose(model.bones[box.bone]);
  // Half the size of the upright box in the world that encloses the turned one. It may be too
  // large but never too small, so the distance is at most the true one and no lamp within reach is
  // missed.
  const Vec3 reach = glm::abs(toWorld[0] * box.half.x) + glm::abs(toWorld[1] * box.half.y) +
                     glm::abs(toWorld[2] * box.half.z);
  return glm::length(glm::max(glm::abs(toWorld * Vec4(box.centre, 1) - point) - reach, 0.f));
}

/// The distance to the nearest of the boxes that are in sight, if any is.
std::optional<float> NearestInSight(const View& view, const PosedModel& model,
                                    const std::vector<GpuMesh::Box>& boxes) {
  std::optional<float> nearest;
  for (const GpuMesh::Box& box : boxes) {
    const glm::mat4x3 toWorld = glm::transpose(model.bones[box.bone]);
    const Vec3 centre = toWorld * Vec4(box.centre, 1);
    const glm::mat3 halfAxes(toWorld[0] * box.half.x, toWorld[1] * box.half.y,
                             toWorld[2] * box.half.z);
    if (!view.Sees(centre, halfAxes)) continue;
    const Vec3 reach = glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]);
    const float distance =
        glm::length(glm::max(glm::abs(centre - view.viewer.position) - reach, 0.f));
    nearest = std::min(distance, nearest.value_or(distance));
  }
  return nearest;
}

/// The lamps that reach any of the boxes.
std::vector<LampReach> LampsReaching(const PosedModel& model,
                                     const std::vector<GpuMesh::Box>& boxes,
                                     const std::vector<LampReach>& lamps) {
  std::vector<LampReach> reaching;
  for (const LampReach& lamp : lamps) {
    if (std::ranges::any_of(boxes, [&](const GpuMesh::Box& box) {
          return DistanceToBox(model, box, lamp.centre) < lamp.range;
        })) {
      reaching.push_back(lamp);
    }
  }
  return reaching;
}

/// Unbroken runs of the clusters that are in sight.
std::vector<Run> RunsInSight(const View& view, const PosedModel& model,
                             const std::vector<GpuMesh::Cluster>& clusters,
                             const std::vector<LampReach>& lamps) {
  std::vector<Run> runs;
  for (const GpuMesh::Cluster& cluster : clusters) {
    // Sight has already tested the mesh as a whole, so a lone cluster is not tested again, here or
    // for lamps below.
    if (clusters.size() > 1 && !NearestInSight(view, model, cluster.boxes)) continue;
    const bool isNearLamps =
        !lamps.empty() &&
        (clusters.size() == 1 || !LampsReaching(model, cluster.boxes, lamps).empty());
    // One program draws a run, so it grows only by a cluster that follows on directly and needs
    // the same program. Clusters at 0 and 300 with 300 and 150 indices become one run of 450; a
    // hidden one between two others splits them.
    const bool goesOn = !runs.empty() && runs.back().first + runs.back().count == cluster.first &&
                        runs.back().influences == cluster.influences &&
                        runs.back().isNearLamps == isNearLamps;
    if (!goesOn) runs.push_back({cluster.first, 0, cluster.influences, isNearLamps});
    runs.back().count += cluster.count;
  }
  return runs;
}

bool CoarseWillDo(const View& view, const PosedModel& model, const GpuMesh& mesh, float distance) {
  // Only the scale in height counts. An edge of 0.1 at 50 pixels a unit is 5 pixels long, under
  // the limit of 8, so the coarse copy is used if there is one.
  const float edge = mesh.coarseEdge * std::abs(model.renderer->Owner()->WorldPose().scale.y);
  return !mesh.coarse.empty() && !view.viewer.orthographic &&
         (edge * view.PixelsPerUnit(distance) < kCoarseEdgePixels || distance > kAlwaysCoarseFrom);
}

Texture RepeatingTexture(Unit unit, Image image) {
  return Upload(unit, WithSmallerCopies(std::move(image), std::numeric_limits<int>::max()),
                GL_REPEAT);
}

// Sets the state in full, whatever was drawn before. Depth is written for see-through models too,
// so their nearer surfaces hide what is drawn later behind them.
void SetState(bool seeThrough) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  Switch(GL_BLEND, seeThrough);
}

}  // namespace

// The order 0, 1, 2, 4 must match SolidProgram, which sends 3 and 4 influences alike to the last
// place. The see-through program blends four bones for every mesh, so vertices with fewer must
// still carry valid indices and weights that add up to 1.
ModelPass::ModelPass(ModelCache& models, Tally& tally)
    : models_(models),
      tally_(tally),
      noise_(RepeatingTexture(Unit::Noise, NoiseImage())),
      solid_{SkinnedProgram(kModelVertexShader, kModelFragmentShader, 0),
             SkinnedProgram(kModelVertexShader, kModelFragmentShader, 1),
             SkinnedProgram(kModelVertexShader, kModelFragmentShader, 2),
             SkinnedProgram(kModelVertexShader, kModelFragmentShader, 4)},
      solidAwayFromLamps_{
          SkinnedProgram(kModelVertexShader, kModelFragmentShader, 0, kAwayFromLamps),
          SkinnedProgram(kModelVertexShader, kModelFragmentShader, 1, kAwayFromLamps),
          SkinnedProgram(kModelVertexShader, kModelFragmentShader, 2, kAwayFromLamps),
          SkinnedProgram(kModelVertexShader, kModelFragmentShader, 4, kAwayFromLamps)},
      seeThrough_(
          SkinnedProgram(kModelVertexShader, kModelFragmentShader, 4, "#define SEE_THROUGH")) {}

bool ModelPass::IsSeeThrough(const ModelRenderer& renderer) {
  return Alpha(renderer) < 1 || Burnt(renderer.material) > 0;
}

void ModelPass::DrawSolid(const View& view, std::span<const ModelRenderer* const> renderers) {
  DrawPlanned(PlanSolid(view, renderers));
}

SolidPlan ModelPass::PlanSolid(const View& view, std::span<const ModelRenderer* const> renderers) {
  SolidPlan plan;
  plan.models.reserve(renderers.size());
  for (const ModelRenderer* renderer : renderers) plan.models.push_back(models_.Pose(*renderer));
  const std::vector<LampReach> lamps = Lamps(view);
  std::vector<Sighting> sightings;
  // Sightings keep the addresses of elements of plan.models, so all models must be in it before
  // the first is sighted. Moving the plan keeps them valid, but a copy's pieces would point into
  // the original.
  for (const PosedModel& model : plan.models) Sight(view, model, lamps, sightings);
  // Nearest first, so that what they hide is left unshaded.
  std::ranges::stable_sort(sightings, {}, [](const Sighting& sighting) {
    // The serial settles equal distances, such as 0 for boxes around the viewer, so that the order
    // does not hang on that of the renderers.
    return std::pair(sighting.distance, sighting.model->renderer->Serial());
  });

  CoarsenCrowd(sightings);
  for (const Sighting& sighting : sightings) {
    if (auto piece = PieceOf(view, sighting)) plan.pieces.push_back(std::move(*piece));
  }
  return plan;
}

int SolidPlan::Piece::Triangles() const {
  int indices = 0;
  for (const Run& run : runs) indices += run.count;
  return indices / 3;
}

void ModelPass::DrawPieces(std::span<const SolidPlan::Piece> pieces) {
  SetState(false);
  for (const SolidPlan::Piece& piece : pieces) Draw(piece, nullptr);
}

void ModelPass::DrawSeeThrough(const View& view, const ModelRenderer& renderer) {
  const Material& material = renderer.material;
  if (Alpha(renderer) <= 0 || Burnt(material) >= 1) return;
  const PosedModel model = models_.Pose(renderer);
  std::vector<Sighting> sightings;
  Sight(view, model, Lamps(view), sightings);

  SetState(true);
  Bind(Unit::Pattern, PatternOf(material));
  seeThrough_.Use();
  seeThrough_.Set("burn", BurnUniform(material));
  seeThrough_.Set("ember", Channels(material.dissolveEmissionColor.WithAlpha(Alpha(renderer))));
  for (const Sighting& sighting : sightings) {
    if (const auto piece = PieceOf(view, sighting)) Draw(*piece, &seeThrough_);
  }
}

void ModelPass::WarmUp(const Geometry& speck) {
  auto draw = [&](const Program& program, bool seeThrough) {
    SetState(seeThrough);
    program.Use();
    speck.Draw(0, 3, tally_);
  };
  Bind(Unit::Pattern, noise_);
  for (const Program& program : solid_) draw(program, false);
  for (const Program& program : solidAwayFromLamps_) draw(program, false);
  draw(seeThrough_, true);
}

std::vector<LampReach> ModelPass::Lamps(const View& view) {
  std::vector<LampReach> lamps;
  if (view.viewer.orthographic) return lamps;
  for (const PointLight* lamp : PointLight::Roster()) {
    if (lamp->intensity > 0 && lamp->range > 0)
      lamps.push_back({lamp->Owner()->Position(), lamp->range});
  }
  return lamps;
}

void ModelPass::Sight(const View& view, const PosedModel& model,
                      const std::vector<LampReach>& lamps, std::vector<Sighting>& sightings) {
  for (const GpuMesh* mesh : model.meshes) {
    const std::optional<float> distance = NearestInSight(view, model, mesh->boxes);
    if (!distance) continue;
    sightings.push_back({&model, mesh, *distance, CoarseWillDo(view, model, *mesh, *distance),
                         LampsReaching(model, mesh->boxes, lamps)});
  }
}

void ModelPass::CoarsenCrowd(std::span<Sighting> nearestFirst) {
  int fineTriangles = 0;
  for (Sighting& sighting : nearestFirst) {
    const GpuMesh& mesh = *sighting.mesh;
    if (sighting.isCoarse || mesh.influences < 2) continue;
    // Tested before this mesh is added, so the one that crosses the limit stays fine. With four
    // meshes of 9,000 triangles the totals found are 0, 9,000, 18,000 and 27,000, and only the
    // fourth turns coarse. A mesh without a coarse copy stays fine but still uses up the budget.
    sighting.isCoarse = !mesh.coarse.empty() && fineTriangles >= kFineTrianglesOfACrowd;
    fineTriangles += mesh.FineIndexCount() / 3;
  }
}

std::optional<SolidPlan::Piece> ModelPass::PieceOf(const View& view, const Sighting& sighting) {
  const ModelRenderer& renderer = *sighting.model->renderer;
  const Rect scissor = view.ScissorFor(*renderer.Owner());
  if (scissor.IsEmpty()) return std::nullopt;
  const Vec3 scale = renderer.Owner()->WorldPose().scale;
  const Material& material = renderer.material;
  const GpuMesh& mesh = *sighting.mesh;
  // An odd number of negative scales turns the triangles inside out; an even number does not. A
  // flash of 1 is none, and 1.5 sends 0.5. The runs are empty if no cluster is in sight, and then
  // nothing is drawn.
  return SolidPlan::Piece{
      .model = sighting.model,
      .geometry = &mesh.geometry,
      .scissor = scissor,
      .isMirrored = scale.x * scale.y * scale.z < 0,
      .tint = Channels(material.tint),
      .wash = Channels(renderer.color),
      .accents = {renderer.rim, std::max(material.flash - 1, 0.f),
                  material.shader == Shader::Unlit ? 1 : 0, 1 / mesh.grimeSpan},
      .runs = RunsInSight(view, *sighting.model, sighting.isCoarse ? mesh.coarse : mesh.fine,
                          sighting.lamps)};
}

void ModelPass::Draw(const SolidPlan::Piece& piece, Program* seeThrough) {
  SetScissor(piece.scissor);
  // Front faces wind clockwise. Mirroring reverses that, and without the switch culling would
  // remove the outside of the model instead of the inside.
  glFrontFace(piece.isMirrored ? GL_CCW : GL_CW);
  const Program* inUse = nullptr;
  for (const Run& run : piece.runs) {
    Program& program = seeThrough ? *seeThrough : SolidProgram(run.influences, run.isNearLamps);
    // Uniforms belong to a program, so they are sent again whenever it changes, and at the start
    // of each piece, which has its own bones and colours.
    if (&program != inUse) {
      program.Use();
      piece.model->SendBones(program);
      program.Set("tint", piece.tint);
      program.Set("wash", piece.wash);
      program.Set("accents", piece.accents);
      inUse = &program;
    }
    piece.geometry->Draw(run.first, run.count, tally_);
  }
}

GLuint ModelPass::PatternOf(const Material& material) {
  const std::string& name = material.dissolveTexture;
  if (name.empty()) return noise_;
  // The check comes first because the arguments of emplace would read and upload the picture even
  // if the name were taken. Patterns are kept as long as the pass.
  if (!patterns_.contains(name))
    patterns_.emplace(name, RepeatingTexture(Unit::Pattern, ReadPicture(name)));
  return patterns_.at(name);
}

}  // namespace engine::gl
