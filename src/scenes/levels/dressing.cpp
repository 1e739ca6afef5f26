/*
 * Adds effects, weather and lamps to a stage that is already built. HangOnPoints is the base: it
 * walks the points of the scenery's model and makes one object for each match, and LightUp is four
 * calls of it. The new objects become children of the scenery or the train, so they share its
 * height and any move it makes.
 */
#include "scenes/levels/dressing.h"

#include "engine/render/model_renderer.h"
#include "scenes/templates/effects.h"

namespace game::scenes {

using engine::Vec3;

void HangOnPoints(const Stage& stage, std::string_view point, const engine::Template& effect,
                  float scale) {
  // A name that no point bears hangs nothing and raises no error, so LightUp can serve sceneries
  // that have only some of its four kinds of point.
  for (const engine::Point& place : stage.scenery->Get<engine::ModelRenderer>()->model->points) {
    if (place.name != point) continue;
    const auto object = effect();
    object->SetParent(stage.scenery);
    object->SetLocalPosition(place.pose.position);
    object->SetLocalScale(Vec3(scale));
  }
}

void LightUp(const Stage& stage, engine::Color lamps) {
  // The light of the scenery's own fires is baked into it.
  const auto flames = [] {
    const auto fire = effects::Fire();
    fire->GetInChildren<engine::PointLight>()->SetEnabled(false);
    return fire;
  };
  HangOnPoints(stage, "Lamp", [=] { return effects::LampGlow(lamps); });
  HangOnPoints(stage, "Fire", flames, 1.1f);
  HangOnPoints(stage, "Blaze", effects::Blaze);
  HangOnPoints(stage, "Smoke", effects::SmokeColumn, 1.5f);
}

void AddWeather(const Stage& stage, const engine::Template& weather) {
  const auto object = weather();
  object->SetParent(stage.scenery);
  object->SetLocalPosition({0, 0, -13});
}

void AddTailLamp(const Stage& stage, engine::Color color, float intensity) {
  const auto lamp = stage.train->AddChild("Tail lamp", {0, 4.2f, 1.5f})->Add<engine::PointLight>();
  lamp->color = color;
  lamp->intensity = intensity;
  // The lamp hangs at z = 1.5 on the train, so with the train at z = 0 this reaches to about z =
  // -60, well past the default spawn points at z = -26.5 to -32.
  lamp->range = 62;
}

}  // namespace game::scenes
