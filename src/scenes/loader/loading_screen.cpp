/*
 * Builds a screen with a dossier page, a print, and 3D figures that stand in front of the print.
 * The nine zombies and two bosses are made at once on one turning stand, hidden, and handed to
 * LoadingGame together with the texts to fill. A tap area over the whole screen calls its
 * CloseLoader.
 */
#include "scenes/loader/loading_screen.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "menus/loading/loading_game.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/menu/stage.h"
#include "scenes/templates/creature_parts.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr int kCameraOrder = 20;
/// The figure stands between the paper and the camera, and needs room for its depth.
constexpr float kPaperDepth = 500;
constexpr float kFigureDepth = 200;
constexpr Vec2 kPrintAt{-290, 100};
constexpr Vec2 kPrintSize{304, 400};
// The print's lower edge is at 100 - 200 = -100, so the feet stand 32 units above it.
constexpr float kFeetY = -68;
/// Units to a metre, at which each type fills a print 500 high.
constexpr std::array kZombieScales = {232.f, 205.f, 222.f, 196.f, 235.f,
                                      156.f, 205.f, 200.f, 196.f};
static_assert(kZombieScales.size() == kEnemyTypeCount, "a scale for each type");
constexpr float kBossScale = 104;
// The scales are meant for a print 500 high, and this fits them to the present one: 400 / 500 =
// 0.8, so the first type gets 232 * 0.8 = 185.6 units to a metre.
constexpr float kFigureShrink = kPrintSize.y / 500;
constexpr float kFooterY = -326;

/// Turns a figure slowly from side to side, to be looked at.
class Swaying : public engine::Component {
 public:
  void Animate() override {
    // The angle runs from 156 to 188 degrees and back in about 9 seconds, which is 2 pi / 0.7.
    Owner()->SetLocalEuler({0, 172 + 16 * float(std::sin(engine::time::RealNow() * 0.7)), 0});
  }
};

Ref<engine::ModelRenderer> AddHiddenFigure(Object stand, const std::string& model, float scale) {
  const auto figure = AddFigure(stand, model);
  figure->Owner()->SetLocalScale(engine::Vec3(scale * kFigureShrink));
  figure->Owner()->SetActive(false);
  return figure;
}

void AddFigures(Object screen, LoadingGame& loading) {
  const Object stand = kit::Group(screen, "Stand", {kPrintAt.x, kFeetY}, kFigureDepth);
  // The stand turns and not the single figures, so whichever one is shown is already in step.
  stand->Add<Swaying>();
  for (int type = 0; type < kEnemyTypeCount; ++type) {
    // Types count from 0 but the models from 1, so type 0 loads "cast/zombie_t1".
    loading.ZombiesRenderer[type] =
        AddHiddenFigure(stand, fmt::format("cast/zombie_t{}", type + 1), kZombieScales[type]);
    loading.Zombies[type] = loading.ZombiesRenderer[type]->Owner();
  }
  loading.Bosses = {AddHiddenFigure(stand, "cast/boss_1", kBossScale)->Owner(),
                    AddHiddenFigure(stand, "cast/boss_2", kBossScale)->Owner()};
}

void AddDossier(Object desk, LoadingGame& loading) {
  const Object page = kit::Book(desk, {.at = {0, 36}, .size = {990, 620}}, kit::Binding::None);
  const Object print = kit::Photograph(desk, {.at = kPrintAt, .size = kPrintSize, .tilt = 1.5f});
  // A shadow under the feet: a round glow 260 wide, flattened to 52 high. Its place is relative to
  // the print's middle, so -68 - 100 + 4 = -164 there is -64 on the desk, just above the feet.
  kit::Picture(print, {.at = {0, kFeetY - kPrintAt.y + 4},
                       .size = Vec2(260),
                       .sprite = "kit/glow",
                       .color = kit::kSoot})
      ->Owner()
      ->SetLocalScale({1, 0.2f, 1});

  constexpr float kColumn = 165;
  constexpr float kWidth = 560;
  kit::Typed(page, {.at = {kColumn - kWidth / 2, 236},
                    .text = "Field intelligence report",
                    .align = kit::Align::Left,
                    .color = kit::kFadedInk});
  loading.Title = kit::Title(page, {.at = {kColumn, 146}, .width = kWidth, .color = kit::kRed});
  // The descriptions run the width of the page under the print, in the lines they are written in.
  const kit::ParagraphOptions body = {.at = {0, -250}, .box = {900, 140}, .size = 26};
  // Both descriptions occupy the same box. The first has wrapping turned off, and the second stays
  // as Paragraph makes it.
  loading.ZombieDesc = kit::Paragraph(page, body);
  loading.ZombieDesc->wraps = false;
  loading.ZombieDesc2 = kit::Paragraph(page, body);
  kit::Stamp(page, {.at = {kColumn + 120, 10}, .size = {260, 76}, .text = "Top secret"});
}

}  // namespace

void BuildLoadingScreen() {
  const Object screen = kit::Canvas("Loading screen", 0, kOverlayLayer);
  const auto camera = kit::InterfaceCamera(kOverlayLayer, kCameraOrder);
  camera->clear = engine::Camera::Clear::Color;
  // As a child of the screen, the camera goes away with it.
  camera->Owner()->SetParent(screen);
  const auto loading = screen->Add<LoadingGame>();

  const Object desk = kit::Group(screen, "Desk", {}, kPaperDepth);
  kit::TitleArt(desk);
  kit::Dimmer(desk);
  AddDossier(desk, *loading);
  // The figures go on the screen and not on the desk, or the desk's depth of 500 would be added to
  // their own 200 and put them behind the paper.
  AddFigures(screen, *loading);

  loading->Loading = kit::Heading(screen, {.at = {-62, kFooterY},
                                           .size = 48,
                                           .align = kit::Align::Left,
                                           .color = kit::kPaper,
                                           .outlined = true});
  // The whole screen takes the tap.
  loading->Button =
      kit::Tappable(kit::Group(screen, "Continue", {0, kFooterY}), 2.f * kit::ScreenSize());
  // The tap area is centred on the footer, 326 below the middle, hence its double size: a single
  // one would fall short at the top. The plate is a child of it, so the bobbing leaves the area
  // itself still.
  const Object plate = kit::Group(loading->Button, "Plate");
  plate->Add<kit::Bobbing>(Vec2(0, 5));
  kit::Surface(plate, "kit/plate_go", {.size = {380, 72}});
  kit::Heading(plate, {.text = "Tap to continue", .color = kit::kCream});
  Bind(loading->Button, loading, &LoadingGame::CloseLoader);
}

}  // namespace game::scenes
