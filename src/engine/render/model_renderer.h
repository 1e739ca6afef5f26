#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class Animator;

/// Draws a model at its object.
class ModelRenderer : public Renderer {
 public:
  std::shared_ptr<const Model> model;
  /// The names of the meshes to draw; empty for all. A part that is hidden on its own gets a
  /// renderer of its own, on a child, with the same model and animator.
  std::vector<std::string> meshes;
  Material material;
  /// Poses the bones. With none the model is at rest.
  Ref<Animator> animator;
  /// Scenery that never moves, and so casts its shadow into the sun's map.
  bool isStill = false;
  /// The strength of the rim light that sets characters off from the ground.
  float rim = 0;

  ModelRenderer() = default;
  explicit ModelRenderer(std::shared_ptr<const Model> model) : model(std::move(model)) {}
};

/// Adds a baked model to `object`, with an Animator in `firstState` if the model has bones.
Ref<ModelRenderer> AddModel(Ref<GameObject> object, std::string_view name,
                            std::string_view firstState = {});

/// A new child at one of the model's points, named after it, which moves with the point's bone.
Ref<GameObject> AddPoint(Ref<ModelRenderer> renderer, std::string_view point);

/// A soft dark patch lying in its object's x-z plane.
class BlobShadow : public Renderer {
 public:
  Vec2 size{1};

  void Paint(Canvas& canvas) const override;
};

}  // namespace engine
