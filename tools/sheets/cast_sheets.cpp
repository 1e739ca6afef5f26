/*
 * Draws contact sheets of the cast's models and pictures, with no mission running. Small functions
 * place a model in a given state, photograph it and join the results with Grid, whose own output
 * can become a tile of a larger grid. Lists of names at the top feed most sheets, and the table at
 * the end ties each sheet's name to the function that draws it.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/widgets/sprite_renderer.h"
#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

using namespace art::studio;
using engine::Image;
using Names = std::vector<std::string>;

// The order matters, since some sheets pick models by index: the claw, maul and bite of Blows are
// entries 0, 3 and 4.
const Names kZombies = {"cast/zombie_t1", "cast/zombie_t2", "cast/zombie_t3",
                        "cast/zombie_t4", "cast/zombie_t5", "cast/zombie_t6",
                        "cast/zombie_t7", "cast/zombie_t8", "cast/zombie_t9"};
const Names kBosses = {"cast/boss_1", "cast/boss_2"};
const Names kPeople = {"cast/hero",        "cast/mercenary_1", "cast/mercenary_2",
                       "cast/mercenary_3", "cast/mercenary_4", "cast/mercenary_5"};

// Pictures are drawn one after another in the order of the names, and each is labelled with its
// name.
Image Each(const Names& names, int columns, const std::function<Image(const std::string&)>& draw) {
  std::vector<Tile> tiles;
  for (const std::string& name : names) tiles.push_back({name, draw(name)});
  return Grid(tiles, columns);
}

Image Standing(const Names& models, int columns, glm::ivec2 size) {
  std::vector<Tile> tiles;
  for (const std::string& model : models) {
    const auto [fine, coarse] = CountTriangles(*Place(model, {.state = "Idle"}));
    // A model with nothing to draw would only leave a blank picture, so it stops the sheet
    // instead.
    if (fine == 0) throw std::runtime_error(model + " has no triangles");
    // The model is placed once for two pictures, so Glimpse comes first and Take last. In the
    // other loops here, a model is placed anew before each Take.
    const Image front = Glimpse({.size = size, .yaw = 18});
    // The back view is two thirds as wide at the same height: 380 by 480 in front gives 253 by 480
    // behind.
    const Image back = Take({.size = {size.x * 2 / 3, size.y}, .yaw = 125});
    tiles.push_back({fmt::format("{}: {} triangles, {} afar", model, fine, coarse),
                     Grid({{"", front}, {"", back}}, 2)});
  }
  return Grid(tiles, columns);
}

Image Faces(const Names& models, int columns, float span) {
  return Each(models, columns, [&](const std::string& model) {
    const auto head = engine::AddPoint(Place(model, {.state = "Idle"}), "HeadPoint");
    // A moment of the idle pose runs before the head's position is read, so that the camera aims
    // at where the head is in that pose.
    Run(0.05f);
    return Take(
        {.size = {500, 440}, .yaw = 18, .pitch = 4, .target = head->Position(), .span = span});
  });
}

// The eye is 2.17 up and turned by 180 degrees to look along negative z, which is why models are
// placed at -distance. The 5 degrees tilt it slightly down.
Shot WagonShot(glm::ivec2 size) {
  return {.size = size,
          .backdrop = Backdrop::Outdoors,
          .fieldOfView = 35,
          .eye = engine::Pose{{0, 2.17f, 0.6f}, engine::Euler({5, 180, 0})}};
}

/// As the player sees them from the wagon, `distance` away.
Image FromTheWagon(const Names& models, const std::string& state, float distance, float apart) {
  // Centres the row on x = 0: nine models 2.2 apart run from 8.8 to -8.8, and a single one stands
  // at 0.
  float x = apart * static_cast<float>(models.size() - 1) / 2;
  for (const std::string& model : models) {
    Place(model, {.position = {x, 0, -distance}, .state = state, .time = 0.2f});
    x -= apart;
  }
  return Take(WagonShot({1280, 720}));
}

/// A blow as its victim sees it.
Image Blow(const std::string& model, const std::string& state, float distance) {
  std::vector<Tile> moments;
  for (float time : {0.4f, 0.85f, 1.1f, 1.26f, 1.42f}) {
    // Each moment is set up afresh at its own time in the state, not run on from the last, so the
    // pictures do not depend on one another.
    Place(model, {.position = {0, 0, -distance}, .state = state, .time = time});
    moments.push_back({"", Take(WagonShot({370, 290}))});
  }
  return Grid(moments, static_cast<int>(moments.size()));
}

Image Blows() {
  // Each blow is a finished strip of five moments, and the single column stacks the strips with
  // their labels.
  return Grid({{"claw", Blow(kZombies[0], "Attack", 2.8f)},
               {"maul", Blow(kZombies[3], "Attack", 2.8f)},
               {"bite", Blow(kZombies[4], "Attack", 2.8f)},
               {"sledge", Blow(kBosses[0], "Attack2", 4)},
               {"talons", Blow(kBosses[1], "Attack2", 4)}},
              1);
}

Image Tints() {
  const engine::Color tints[] = {{1, 1, 1}, {0.15f, 1, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0}};
  std::vector<Tile> tiles;
  for (const engine::Color& tint : tints) {
    // Going through the models inside each tint, with as many columns as models, gives every tint
    // a row and every zombie a column: 45 pictures in five rows.
    for (const std::string& model : kZombies) {
      Place(model, {.state = "Run", .tint = tint});
      tiles.push_back({"", Take({.size = {190, 250}, .yaw = 15})});
    }
  }
  return Grid(tiles, static_cast<int>(kZombies.size()));
}

Image Film(const std::string& model, const std::string& state) {
  return FilmStrip(model, state,
                   {.size = {165, 175}, .backdrop = Backdrop::Outdoors, .yaw = 65, .margin = 0.01f},
                   11);
}

/// A strip for each state of `model`.
Image States(const std::string& model) {
  std::vector<Tile> strips;
  // The states come from the model's own clips, so a clip added to the model gets a strip without
  // a change here.
  for (const engine::Clip& clip : engine::LoadModel(model)->rig.clips)
    strips.push_back({"", Film(model, clip.name)});
  return Grid(strips, 1);
}

Image Pictures() {
  Names pictures;
  for (const engine::Sprite& picture : engine::SpritesOnShelf("pictures")) {
    // Other pictures on the shelf are left out; these two kinds keep the shelf's order.
    if (picture.starts_with("pictures/portrait_") || picture.starts_with("pictures/card_"))
      pictures.push_back(picture);
  }
  return Each(pictures, 6, [](const std::string& picture) {
    // Each picture is shown by an object of its own, made just before the shot is taken.
    engine::GameObject::Create("Picture")->Add<engine::SpriteRenderer>(picture);
    return TakeFlat({300, 360}, engine::Rgb(0xe6d9b8));
  });
}

// The functions take no arguments, so a shared helper that needs settings is wrapped in a lambda
// that supplies them.
const Sheet kSheets[] = {
    {"cast_pictures", Pictures},
    {"cast_blows", Blows},
    {"cast_zombies",
     [] {
       return Standing(kZombies, 3, {380, 480});
     }},
    {"cast_zombie_faces", [] { return Faces(kZombies, 3, 0.6f); }},
    {"cast_zombie_tints", Tints},
    {"cast_zombie_gaits",
     [] { return Each(kZombies, 1, [](const std::string& model) { return Film(model, "Run"); }); }},
    {"cast_at_25_m", [] { return FromTheWagon(kZombies, "Run", 25, 2.2f); }},
    {"cast_at_9_m", [] { return FromTheWagon(kZombies, "Run", 9, 1.1f); }},
    {"cast_at_3_m",
     [] {
       // Three models 1 apart stand at x = 1, 0 and -1.
       return FromTheWagon({kZombies[0], kZombies[1], kZombies[4]}, "Idle", 2.7f, 1);
     }},
    {"cast_bosses",
     [] {
       return Standing(kBosses, 1, {800, 640});
     }},
    {"cast_bosses_at_4_m",
     [] {
       // Each boss is passed as a list of one, so it stands alone in the middle and the spacing of
       // 0 has no effect.
       return Each(kBosses, 1,
                   [](const std::string& model) { return FromTheWagon({model}, "Idle", 4, 0); });
     }},
    {"cast_people",
     [] {
       return Standing(kPeople, 3, {380, 600});
     }},
    {"cast_people_faces", [] { return Faces(kPeople, 3, 0.5f); }},
    {"cast_states_zombie", [] { return States("cast/zombie_t2"); }},
    {"cast_states_heavy", [] { return States("cast/zombie_t4"); }},
    {"cast_states_bat", [] { return States("cast/zombie_t6"); }},
    {"cast_states_boss_1", [] { return States("cast/boss_1"); }},
    {"cast_states_boss_2", [] { return States("cast/boss_2"); }},
    {"cast_states_hero", [] { return States("cast/hero"); }},
};

}  // namespace
}  // namespace sheets
