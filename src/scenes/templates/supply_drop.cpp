/*
 * Sets up a plane that flies a straight pass and drops boxes by parachute. StageSupplyDrop places
 * a root at the middle of the pass, turns it to the heading and lays the waypoints along its local
 * z, so kPass never deals with world directions. The plane gets these points with a time for each
 * leg, and the timer on the root gets the plane and the pause between drops. What is seen and
 * heard of the plane is a child that ShownInFlight switches on while the plane moves.
 */
#include "scenes/templates/supply_drop.h"

#include <array>

#include "enemies/supply_drop/parachute_controller.h"
#include "enemies/supply_drop/plane.h"
#include "engine/assets/model.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/model_renderer.h"
#include "scenes/templates/field_sounds.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kAirSpeed = 24;
constexpr char kParachute[] = "props/parachute";

/// A point of the pass, along it and above its middle.
struct Waypoint {
  float along;
  float above;
  bool drop = false;
};
// The points must run in order of `along`: a leg's time is taken from the difference between
// neighbours and would turn negative.
constexpr Waypoint kPass[] = {{-190, 16},    {-70, 3}, {-16, 0, true},
                              {14, 0, true}, {70, 4},  {190, 20}};

/// Between passes the plane hangs at one end of its path, where it is neither seen nor heard.
class ShownInFlight : public engine::Component {
 public:
  // Belongs on the plane and not on the airframe, or it would switch itself off along with it and
  // could not bring it back.
  explicit ShownInFlight(Ref<GameObject> airframe) : airframe_(airframe) {}

  // Without this the first comparison would be with the origin, and would show a plane that has
  // not moved.
  void Start() override { last_ = Owner()->Position(); }
  void Animate() override {
    // While time stands still nothing moves, and the comparison below would hide a plane in
    // mid-flight.
    if (engine::time::Delta() == 0) return;
    airframe_->SetActive(std::exchange(last_, Owner()->Position()) != Owner()->Position());
  }

 private:
  Ref<GameObject> airframe_;
  Vec3 last_{0};
};

engine::Template DroppedBox(const char* model) {
  // Read as the mission is made, and held with the template, so that the first drop does not stall
  // its frame.
  return [model, held = std::array{engine::LoadModel(model), engine::LoadModel(kParachute)}] {
    const auto root = GameObject::Create("Supply box");
    root->Add<engine::Body>();
    const auto box = engine::AddModel(root->AddChild("Box"), model, "Empty");
    // Hangs from the box model's own point, so that it follows the box. Both controllers below are
    // given this one object.
    const auto canopy = engine::AddPoint(box, "Parachute")->AddChild("Canopy");

    const auto fall = root->Add<ParachuteController>();
    fall->Parachute = canopy;
    fall->AnimBox = box->animator;
    fall->AnimParachute = engine::AddModel(canopy, kParachute, "Empty")->animator;
    root->Add<BoxController>()->Patachute = canopy;
    return root;
  };
}

void AddAirframe(Ref<GameObject> plane) {
  const auto airframe = plane->AddChild("Airframe");
  // Off before the loop is added, so that the sound of the plane waits until the airframe is first
  // shown.
  airframe->SetActive(false);
  const auto hub = engine::AddPoint(engine::AddModel(airframe, "props/plane"), "Propeller");
  const auto propeller = hub->AddChild("Blades");
  engine::AddModel(propeller, "props/propeller");
  propeller->Add<Propeller>();
  AddFieldLoop(airframe, {.name = "plane", .reach = 50});
  plane->Add<ShownInFlight>(airframe);
}

}  // namespace

void StageSupplyDrop(const SupplyRun& run) {
  const auto root = GameObject::Create("Supply drop", {}, run.over);
  root->SetLocalEuler({0, run.heading, 0});

  const auto plane = root->AddChild("Plane")->Add<Plane>();
  plane->Boxes = {{DroppedBox("props/supply_box"), 3}, {DroppedBox("props/medical_box"), 1}};
  // Starting from the first point's own place makes the first leg 0 s long. The next, from -190 to
  // -70, takes 120 / 24 = 5 s, and the whole pass of 380 about 15.8 s. Climbs are not counted in.
  float previous = kPass[0].along;
  for (const Waypoint& waypoint : kPass) {
    const auto marker = root->AddChild("Waypoint", {0, waypoint.above, waypoint.along});
    marker->Add<PointForPlane>();
    const float leg = waypoint.along - std::exchange(previous, waypoint.along);
    plane->Points.push_back({marker, leg / kAirSpeed, waypoint.drop});
  }
  AddAirframe(plane->Owner());

  const auto timer = root->Add<DropController>();
  timer->plane = plane;
  timer->TimeBetweenDrop = run.secondsBetween;
}

}  // namespace game::scenes
