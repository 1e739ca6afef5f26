#include "engine/physics/collider.h"
#include "mission/display/notes.h"
#include "progression/map/map_buttons.h"
#include "progression/map/mission_controller.h"
#include "progression/map/mission_on_map.h"
#include "progression/map/mission_popup.h"
#include "scenes/kit/motion.h"
#include "scenes/menu/panes.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr Vec2 kMarkerSize{184, 130};
constexpr float kSlideSeconds = 0.6f;
constexpr float kSealDegreesPerSecond = 30;
/// The map's legend, with a margin, from the middle of the towns, and the west end of the markers'
/// room.
constexpr float kLegendLeft = 580;
constexpr float kLegendRight = 850;
constexpr float kWestEnd = -490;

Object Marker() {
  const Object root = engine::GameObject::Create("Mission marker");
  root->Add<engine::BoxCollider>(engine::Vec3(kMarkerSize, 0),
                                 engine::kUp * (kMarkerSize.y / 2 - 8));
  const Object face = kit::Group(root, "Face");
  root->Add<kit::PressFeedback>(face);
  const auto marker = root->Add<MissionOnMapv2>();

  kit::Picture(face, {.size = Vec2(50), .sprite = "kit/seal", .color = kit::kRed})
      ->Owner()
      ->Add<kit::Spinning>(kSealDegreesPerSecond);
  const auto pin = [&](const char* sprite) {
    const auto picture = kit::Picture(face, {.size = Vec2(84), .sprite = sprite});
    picture->pivot = {0.5f, 0.08f};
    picture->Owner()->SetActive(false);
    return picture->Owner();
  };
  marker->PinYellow = pin("kit/pin_yellow");
  marker->PinOrange = pin("kit/pin_orange");
  marker->PinDarkOrange = pin("kit/pin_dark_orange");
  marker->PinRed = pin("kit/pin_red");

  // The tag leans about the pin's head with the device's tilt.
  constexpr float kPinHead = 70;
  const Object swing = kit::Group(face, "Swing", {0, kPinHead});
  swing->Add<NoteController>();
  const Object tag = kit::Group(kit::Group(swing, "Tag", {0, 96 - kPinHead}), "Bob");
  tag->Add<kit::Bobbing>(Vec2(0, 5));
  marker->MissionNoBg = kit::Stretched(tag, {.size = {kMarkerSize.x, 54}, .sprite = "kit/tag"});
  marker->MissionNo =
      kit::Number(tag, {.at = {4, 2}, .width = kMarkerSize.x - 40, .color = kit::kCream});
  return root;
}

/// Where a button's slide leaves the map on this screen.
Vec2 RestingPlace(const MapButton& button) {
  return Vec2(button.position) - Vec2(kit::Overhang(), 0);
}

/// How much the map is drawn down so that the towns and the legend fit side by side on a narrow
/// screen. The sheet reaches far enough south to fill it all the same.
float MapScale() { return std::min(1.f, 2 * kit::HalfWidth() / (kLegendRight - kWestEnd)); }

/// Where the middle of the towns lies, so that the screen's edge never cuts through the legend.
Vec2 TownsAt() {
  const float scale = MapScale();
  if (scale < 1) {
    // Its top stays under the top bar.
    const float north = kit::kMapHeight / 2 - kit::kMapDrop;
    const float top = kit::kHalfHeight - kit::kTopBarHeight - scale * north;
    return {-scale * (kLegendRight + kWestEnd) / 2, top};
  }
  const float hidden = std::max(0.f, kLegendRight - kit::HalfWidth());
  return {hidden <= kit::Overhang() ? -hidden : std::max(0.f, kit::HalfWidth() - kLegendLeft), 0};
}

}  // namespace

void AddMap(const MenuStage& stage) {
  const Object way = kit::Group(stage.barCorner, "Way back");
  const auto back = AddBarArrow(way, "Menu")->Add<ButtonBackMap>();
  const auto play = stage.start.play->Add<ButtonPlay>();

  const Object table = kit::Group(stage.root, "Map", RestingPlace(*back), kit::depth::kMap);
  const Object map = kit::CampaignMap(table, TownsAt() - RestingPlace(*play));
  map->SetLocalScale({MapScale(), MapScale(), 1});
  const auto missions = map->Add<MissionController>();
  missions->menucontroller = stage.menu;
  missions->missionpopup = stage.menu->MissionPopup->Get<MissionPopup>();
  missions->MissionOnMapv2Template = Marker;
  for (engine::GameObject* child : map->Children()) {
    if (child->name == "Spot") missions->PlaceHoldersForMissions.emplace_back(child);
  }
  for (const kit::Town& town : kit::kTowns) missions->PlaceNames.emplace_back(town.name);

  play->MoveTo = back->MoveTo = table;
  play->Time = back->Time = kSlideSeconds;
  play->Hide = back->Show = stage.start.root;
  play->ShowBar = back->Hide = way;
  play->ShowMap = kit::Vignette(stage.root, kit::depth::kMap - 2);
  play->ShowMap->SetActive(false);
  way->SetActive(false);
}

}  // namespace game::scenes
