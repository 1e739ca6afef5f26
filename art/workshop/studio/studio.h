#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/image.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"

/// Takes pictures with the game's own renderer, on the main thread only. Put things in the scene,
/// then take a picture, which empties the scene again:
///
///     Place("cast/hero", {.state = "Idle", .time = 0.5f});
///     const Image hero = Take({.size = {400, 600}, .yaw = 30});
namespace art::studio {

struct Placing {
  engine::Vec3 position{0};
  engine::Vec3 euler{0};
  /// Empty for the rest pose.
  std::string state;
  float time = 0;
  engine::Color tint = engine::kWhite;
};

/// A baked model, held in one moment of a state, with a rim of light if it has bones.
engine::Ref<engine::ModelRenderer> Place(std::string_view model, const Placing& placing = {});

struct Triangles {
  size_t fine = 0;
  /// In the copy that is drawn afar, which is the model itself if it has none.
  size_t coarse = 0;
};
/// Of the whole model, also once it has been drawn and its vertices are on the graphics card only.
Triangles CountTriangles(const engine::ModelRenderer& renderer);

enum class Backdrop {
  Transparent,
  Grey,
  /// The sky, and level ground at y = 0.
  Outdoors,
};

struct Shot {
  glm::ivec2 size{480, 480};
  Backdrop backdrop = Backdrop::Grey;
  /// With none it is a lamp over the camera's shoulder, or outdoors the default evening.
  std::optional<engine::Lighting::Look> look;

  /// The camera's way round from the front (+z) toward +x, and its height, in degrees.
  float yaw = 0;
  float pitch = 8;
  float fieldOfView = 22;
  /// What it looks at, and how many metres it sees there from bottom to top. With a span of 0 it
  /// fits every model in, with `margin` of the picture free on each side.
  engine::Vec3 target{0};
  float span = 0;
  float margin = 0.05f;
  /// Puts the camera exactly here in place of all that.
  std::optional<engine::Pose> eye;
};

/// `shot` with its eye worked out for what is in the scene now, so that it can be used again.
Shot Framed(Shot shot);

engine::Image Take(const Shot& shot = {});
/// As Take, but leaves the scene as it is.
engine::Image Glimpse(const Shot& shot);

/// Sprites and text around the origin, `pixelsPerUnit` pixels to the unit.
engine::Image TakeFlat(glm::ivec2 size, engine::Color background, float pixelsPerUnit = 1);

/// What the scene's own cameras see. It leaves the scene as it is.
engine::Image Screenshot(glm::ivec2 size = {1280, 720});

/// Runs the scene's frames.
void Run(float seconds);
void Clear();

}  // namespace art::studio
