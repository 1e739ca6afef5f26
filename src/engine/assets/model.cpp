/*
 * Reads, checks, shares and saves baked models. One set of Transfer functions serves both
 * directions, so the order of their calls is the file's layout. Read fills a model through them
 * and checks it before LoadModel enters it in a library behind one mutex. ForgetGeometry later
 * empties a shared model's meshes, and WithGeometry reads a separate copy from the file when they
 * are needed again.
 */
#include "engine/assets/model.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

#include "engine/assets/archive.h"
#include "engine/assets/asset_folder.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "corbask model 1";
constexpr std::string_view kExtension = ".model";

/// Rigid models larger than this are scenery, which leaves memory with its scene.
constexpr size_t kMostVerticesKept = 10'000;

/// Stored as steps from one index to the next, which compress far better.
void TransferIndices(Archive& archive, std::vector<uint32_t>& indices) {
  // Unsigned wrap-around carries steps backwards: 5, 3 is stored as 5, 0xfffffffe, and 5 +
  // 0xfffffffe is 3 again. When reading, the step worked out first is overwritten by the stored
  // one; when writing, the index is set to what it already was.
  uint32_t previous = 0;
  archive.List(indices, [&](uint32_t& index) {
    uint32_t step = index - previous;
    archive(step);
    previous = index = previous + step;
  });
}

/// Attribute by attribute, so that like bytes lie together.
void TransferMesh(Archive& archive, Mesh& mesh) {
  archive(mesh.name);
  // This has to come first, since the loops below run over as many vertices as it has put in the
  // list.
  archive.List(mesh.vertices, [&](Vertex& vertex) { archive(vertex.position); });
  for (Vertex& vertex : mesh.vertices) {
    // A normal keeps one signed byte per axis, so 0.3 becomes 38 and returns as 38 / 127, about
    // 0.299. Writing rounds the mesh in hand as well.
    auto packed = glm::packSnorm<int8_t>(vertex.normal);
    archive(packed);
    vertex.normal = glm::unpackSnorm<float>(packed);
  }
  for (Vertex& vertex : mesh.vertices) archive(vertex.color);
  for (Vertex& vertex : mesh.vertices) archive(vertex.surface, vertex.bones, vertex.weights);
  TransferIndices(archive, mesh.indices);
  TransferIndices(archive, mesh.coarseIndices);
}

void Transfer(Archive& archive, Model& model) {
  archive.List(model.meshes, [&](Mesh& mesh) { TransferMesh(archive, mesh); });
  archive.List(model.rig.bones, [&](Bone& bone) { archive(bone.name, bone.parent, bone.rest); });
  archive.List(model.rig.clips, [&](Clip& clip) {
    archive(clip.name, clip.duration, clip.loops, clip.next, clip.fadeIn, clip.poses);
    archive.List(clip.cues, [&](Clip::Cue& cue) { archive(cue.time, cue.name); });
  });
  archive.List(model.points, [&](Point& point) { archive(point.name, point.pose, point.bone); });
  archive(model.ground.origin, model.ground.spacing, model.ground.columns, model.ground.heights);
}

// Read puts the model's name in front, as in: the model cast/hero is unusable: "body" has an
// unfinished triangle.
void Require(bool sound, std::string_view part, std::string_view fault) {
  if (!sound) throw std::runtime_error(fmt::format("unusable: \"{}\" {}", part, fault));
}

void CheckMesh(const Mesh& mesh, size_t bones) {
  for (const auto* indices : {&mesh.indices, &mesh.coarseIndices}) {
    Require(indices->size() % 3 == 0, mesh.name, "has an unfinished triangle");
    // The test for an empty list must stay first, because the maximum of an empty range is
    // undefined.
    Require(indices->empty() || std::ranges::max(*indices) < mesh.vertices.size(), mesh.name,
            "indexes a vertex that it lacks");
  }
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 p = vertex.position;
    // One sum is enough: a NaN or an infinity in any axis leaves it not finite.
    Require(std::isfinite(p.x + p.y + p.z), mesh.name, "has a vertex that is not a number");
    const size_t highest =
        std::max({vertex.bones.x, vertex.bones.y, vertex.bones.z, vertex.bones.w});
    // All four bone numbers count, even those with no weight. A rigid mesh has no bones to refer
    // to, so its numbers are ignored.
    Require(bones == 0 || highest < bones, mesh.name, "is weighted to a bone that is not there");
  }
}

void CheckRig(const Rig& rig) {
  const size_t bones = rig.bones.size();
  for (size_t i = 0; i < bones; ++i) {
    const Bone& bone = rig.bones[i];
    Require(i < kMaxBones, bone.name, "is one bone too many");
    // Parents precede their children, so bone 0 must be a root, with -1, and one pass in order
    // meets each parent first.
    Require(bone.parent >= -1 && bone.parent < int(i), bone.name, "comes before its parent");
  }
  for (const Clip& clip : rig.clips) {
    Require(clip.duration > 0, clip.name, "takes no time");
    // Poses come in frames of one per bone: with 20 bones, 40 poses pass as two frames and 50
    // fail. Testing `bones > 0` first also keeps the remainder from dividing by zero.
    Require(bones > 0 && clip.poses.size() >= 2 * bones && clip.poses.size() % bones == 0,
            clip.name, "needs two whole frames or more");
    Require(clip.next.empty() || rig.FindClip(clip.next), clip.name, "leads to an unknown state");
  }
}

void Check(const Model& model) {
  for (const Mesh& mesh : model.meshes) CheckMesh(mesh, model.rig.bones.size());
  CheckRig(model.rig);
  for (const Point& point : model.points) {
    Require(point.bone.empty() || model.rig.FindBone(point.bone) >= 0, point.name,
            "moves with a bone that is not there");
  }
  const HeightField& ground = model.ground;
  Require(ground.heights.empty() || (ground.spacing > 0 && ground.columns > 0 &&
                                     ground.heights.size() % ground.columns == 0),
          "ground", "is not a whole grid");
}

std::shared_ptr<const Model> Read(std::string_view name) {
  try {
    // The extension is appended, not replaced, so a dot within the name survives.
    Archive archive((AssetFolder() / name) += kExtension, kKind);
    auto model = std::make_shared<Model>();
    Transfer(archive, *model);
    Check(*model);
    return model;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("the model {} is {}", name, error.what()));
  }
}

bool IsScenery(const Model& model) {
  size_t vertices = 0;
  for (const Mesh& mesh : model.meshes) vertices += mesh.vertices.size();
  // Exactly 10,000 vertices still count as small, and anything with bones is kept whatever its
  // size.
  return model.rig.bones.empty() && vertices > kMostVerticesKept;
}

}  // namespace

const Point& Model::PointNamed(std::string_view name) const {
  const auto found = std::ranges::find(points, name, &Point::name);
  if (found == points.end())
    throw std::runtime_error(fmt::format("the model has no point \"{}\"", name));
  return *found;
}

namespace {

/// The models that LoadModel has given.
struct Library {
  // Guards the members below. NameOf does not lock it, so its callers must already hold it.
  std::mutex mutex;
  // Weak, so that being listed here does not keep a model alive; `kept` does that.
  std::map<std::string, std::weak_ptr<const Model>, std::less<>> loaded;
  std::vector<std::shared_ptr<const Model>> kept;
  /// Those whose vertices and indices are on the graphics card only.
  std::vector<std::weak_ptr<const Model>> forgotten;

  std::string NameOf(const std::shared_ptr<const Model>& model) const {
    const auto found = std::ranges::find_if(
        loaded, [&](const auto& entry) { return entry.second.lock() == model; });
    return found == loaded.end() ? "" : found->first;
  }
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

std::shared_ptr<const Model> LoadModel(std::string_view name) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  // If Read throws, this entry stays behind expired, and the next call tries the file again.
  std::weak_ptr<const Model>& entry = library.loaded[std::string(name)];
  std::shared_ptr<const Model> model = entry.lock();
  if (model) return model;
  // Read runs under the lock, so two threads that want the same model do not both read it, but a
  // slow read holds up the other users of the library.
  entry = model = Read(name);
  if (!IsScenery(*model)) library.kept.push_back(model);
  return model;
}

void ForgetUnheldModels() {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  // A count of 1 is the library's own hold, as weak pointers do not count.
  std::erase_if(library.kept, [](const auto& model) { return model.use_count() == 1; });
}

void ForgetGeometry(const std::shared_ptr<const Model>& model) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  // Models are told by address, so a copy that WithGeometry read again is not found here and keeps
  // its meshes.
  if (library.NameOf(model).empty()) return;
  // Read as a model of its own, it is LoadModel's to change.
  for (Mesh& mesh : const_cast<Model&>(*model).meshes) {
    mesh.vertices = {};
    mesh.indices = {};
    mesh.coarseIndices = {};
  }
  // Drops entries whose models have gone, so that the list does not grow with every scene.
  std::erase_if(library.forgotten, [](const auto& forgotten) { return forgotten.expired(); });
  library.forgotten.push_back(model);
}

std::shared_ptr<const Model> WithGeometry(const std::shared_ptr<const Model>& model) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  const bool isForgotten = std::ranges::any_of(
      library.forgotten, [&](const auto& forgotten) { return forgotten.lock() == model; });
  // The new copy is not entered in the library, so each call for a forgotten model reads the file
  // again.
  return isForgotten ? Read(library.NameOf(model)) : model;
}

void SaveModel(const Model& model, const std::filesystem::path& path) {
  Check(model);
  // Transfer takes its model by mutable reference and rounds the normals, so it is given a copy.
  Model stored = model;
  Archive archive;
  Transfer(archive, stored);
  archive.Save(std::filesystem::path(path) += kExtension, kKind);
}

}  // namespace engine
