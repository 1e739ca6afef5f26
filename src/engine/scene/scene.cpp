/*
 * Keeps templates and scenes by name, and builds, finds and destroys objects through the World.
 * Loading a scene only leaves a request; ChangeSceneIfDue later counts it down, clears out the old
 * scene and builds the new one. One request is held at a time, and a newer one replaces it but
 * shares its SceneLoad.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_change.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kBackgroundFrames = 3;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Request {
  std::string name;
  int framesLeft = 0;
  /// Of every request that this one replaced as well: whoever waits on one is not left waiting.
  std::shared_ptr<SceneLoad> load;
};

ByName<Template> templates;
ByName<Action> scenes;
std::optional<Request> request;
std::string sceneName;

template <class Value>
const Value& Lookup(const ByName<Value>& all, std::string_view name, std::string_view kind) {
  const auto found = all.find(name);
  if (found == all.end()) throw std::invalid_argument(fmt::format("no {} \"{}\"", kind, name));
  return found->second;
}

std::shared_ptr<SceneLoad> RequestScene(std::string_view name, int frames) {
  // Only for its throw: an unknown name leaves a pending request as it was. Names are never
  // removed, so the lookup in ChangeSceneIfDue will succeed too.
  Lookup(scenes, name, "scene");
  auto load = request ? request->load : std::make_shared<SceneLoad>();
  // The newer frame count holds as well: LoadScene after a background load cuts the wait to 0.
  request = {std::string(name), frames, load};
  return load;
}

template <class Place>
Ref<GameObject> BuildCopy(const Template& source, Place place) {
  Ref<GameObject> copy;
  // Placing belongs to the same build, so the copy's components wake in their final place.
  Build([&] {
    copy = source();
    place(*copy);
  });
  return copy;
}

template <class Match>
Ref<GameObject> FindActive(Match matches) {
  for (const auto& object : World::Get().Objects()) {
    if (object->IsActiveInScene() && matches(*object)) return object.get();
  }
  return {};
}

}  // namespace

void Build(const Action& build) { World::Get().Build(build); }

Ref<GameObject> Instantiate(const Template& source) {
  return BuildCopy(source, [](GameObject&) {});
}

Ref<GameObject> Instantiate(const Template& source, Vec3 position, Quat rotation) {
  return BuildCopy(source, [&](GameObject& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Ref<GameObject> Instantiate(const Template& source, Ref<GameObject> parent) {
  return BuildCopy(source, [&](GameObject& copy) {
    // SetParent leaves layers alone, so the copy's whole branch is set here.
    copy.SetLayer(parent->GetLayer());
    copy.SetParent(parent, GameObject::Keep::LocalPose);
  });
}

void RegisterTemplate(std::string name, Template source) {
  templates.insert_or_assign(std::move(name), std::move(source));
}

// Adding other templates leaves the reference valid, as map entries don't move; registering the
// name again changes what it refers to.
const Template& FindTemplate(std::string_view name) { return Lookup(templates, name, "template"); }

void Destroy(Ref<GameObject> object) {
  if (object) World::Get().Doom(*object);
}

void Destroy(Ref<GameObject> object, float delay) {
  // With the object as owner, the call lapses if the object goes first.
  scheduler::Schedule({.owner = object, .action = [object] { Destroy(object); }}, delay);
}

void DestroyComponent(Ref<Component> component) {
  if (component) World::Get().Doom(*component);
}

void KeepAcrossScenes(Ref<GameObject> object) { World::Get().Keep(*object); }

void RegisterScene(std::string name, Action build) {
  scenes.insert_or_assign(std::move(name), std::move(build));
}

void LoadScene(std::string_view name) { RequestScene(name, 0); }

std::shared_ptr<const SceneLoad> LoadSceneInBackground(std::string_view name) {
  return RequestScene(name, kBackgroundFrames);
}

void ChangeSceneIfDue() {
  if (!request) return;
  if (request->framesLeft > 0) {
    // With 3 frames the progress reads 0.25, 0.5 and 0.75 over three calls; the fourth changes the
    // scene and sets 1.
    request->load->progress = 1 - float(request->framesLeft--) / (kBackgroundFrames + 1);
    return;
  }
  // Taken out first, so a LoadScene made during the teardown or the build is a new request, left
  // for the next call.
  const Request due = *std::exchange(request, std::nullopt);
  World::Get().DoomScene(/*evenKept=*/false);
  World::Get().DestroyDoomed();
  sceneName = due.name;
  Guarded(typeid(SceneLoad), [&] { World::Get().Build(scenes.at(due.name), due.name); });
  *due.load = {.isDone = true, .progress = 1};
}

const std::string& SceneName() { return sceneName; }

Ref<GameObject> FindObject(std::string_view name) {
  return FindActive([&](const GameObject& object) { return object.name == name; });
}

Ref<GameObject> FindWithTag(std::string_view tag) {
  return FindActive([&](const GameObject& object) { return object.tag == tag; });
}

std::span<Component* const> AllComponents() { return World::Get().Components(); }

}  // namespace engine
