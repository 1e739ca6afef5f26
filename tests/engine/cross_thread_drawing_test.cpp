/*
 * Draws a scene of still and moving panels over twelve rounds with the scenery sent to its own
 * thread, while further still models are added and destroyed. It compares no pixels: the one check
 * is that the scenery still goes apart at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace engine {
namespace {

Ref<ModelRenderer> Panels(Vec3 position, int count, bool isStill) {
  Model model{.meshes = {Mesh()}};
  Mesh& mesh = model.meshes[0];
  // Panels are 2 wide and touch: a count of 4 puts their centres at x = -4, -2, 0 and 2. They
  // share one mesh, so the indices of each are offset by the vertices already there.
  for (int i = 0; i < count; ++i) {
    const auto first = uint32_t(mesh.vertices.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
      mesh.vertices.push_back({.position = Vec3(2 * i - count, 0, 0) + Vec3(corner, 0),
                               .normal = -kForward,
                               .surface = {0, 0, 0, 255}});
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
  }
  const auto renderer = GameObject::Create("Panels", {}, position)
                            ->Add<ModelRenderer>(std::make_shared<Model>(std::move(model)));
  renderer->isStill = isStill;
  return renderer;
}

/// The scenery's thread reads only what the frame's thread hands it, while models come and go,
/// the shadow map is drawn again and what moves is drawn beside it.
TEST(CrossThreadDrawing, TheScenerysThreadSharesNothingUnguarded) {
  platform::Window window{platform::Window::Mode::Offscreen, 64, 64};
  screen::SetSize(64, 64);
  const auto camera = GameObject::Create("Camera")->Add<Camera>();
  camera->clear = Camera::Clear::Sky;
  camera->fieldOfView = 90;
  GameObject::Create("Light")->Add<Lighting>(
      Lighting::Look{.towardSun = {1, 1, -1}, .shadowCentre = Vec3(0)});
  Graphics graphics;
  graphics.SendSceneryApart(true);
  Panels({0, 0, 10}, 200, true);
  Panels({0, 1, 8}, 50, false);
  for (int frame = 0; frame < 12; ++frame) {
    // Frames 3, 7 and 11 draw one more still model, of 23, 27 or 31 panels, then destroy it and
    // step the scene before the usual draw, with no Finish in between.
    if (frame % 4 == 3) {
      const auto added = Panels({0, -1, 12}, 20 + frame, true);
      graphics.Draw(64, 64);
      Destroy(added->Owner());
      StepFrame(1 / 60.f);
    }
    graphics.Draw(64, 64);
  }
  graphics.Finish();
  EXPECT_TRUE(graphics.SendsSceneryApart());
}

}  // namespace
}  // namespace engine
