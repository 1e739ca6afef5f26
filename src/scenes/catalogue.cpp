#include "scenes/catalogue.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

namespace game::scenes {
namespace {

class TestCard : public engine::Component {
 public:
  void OnReleaseOver() override { Owner()->Get<engine::Text>()->text = "Tapped"; }
};

void BuildTestCard() {
  const auto camera = engine::GameObject::Create("Camera")->Add<engine::Camera>();
  camera->orthographic = true;
  const auto card = engine::GameObject::Create("Card", {}, {0, 0, 10});
  card->Add<engine::Text>("Corbask")->size = 120;
  card->Add<engine::BoxCollider>(engine::Vec3(400, 120, 0));
  card->Add<TestCard>();
}

}  // namespace

void RegisterAll() { engine::RegisterScene("TestCard", BuildTestCard); }

}  // namespace game::scenes
