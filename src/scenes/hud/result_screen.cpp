/*
 * Builds the screen that closes a mission: a report with gauges and tallies on the left, rank,
 * medals and pay on the right, and a verdict for a win or a loss across both. AddResultScreen
 * creates the status component first, and the builders fill its fields with the labels, bars and
 * objects it is to drive. The order matters: the advice hangs under the verdict for a loss, the
 * share popup is stored through the status's mission, and the sounds attach to labels that must
 * already exist. Much starts transparent or inactive, to be revealed step by step.
 */
#include "scenes/hud/result_screen.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "foundation/global.h"
#include "mission/game_controller.h"
#include "mission/hud/displays.h"
#include "mission/result/gameplay_mission_status.h"
#include "mission/result/result_bar.h"
#include "progression/loadout/mission_armory.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/menu/share_popups.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Align;
using kit::Object;
using Status = GameplayMissionStatus;

// The two sheets together are centred on the screen: the report spans -488 to 52 and the awards 76
// to 488, with 24 between them. Both run from 272 down to -288, so the heading at 322 and the way
// out at -336 lie clear of them.
constexpr Vec2 kReportAt{-218, -8};
constexpr Vec2 kReportSize{540, 560};
constexpr Vec2 kAwardsAt{282, -8};
constexpr Vec2 kAwardsSize{412, 560};

/// From back to front: what a verdict writes over the two sheets, the screen's own tap, which
/// leaves from anywhere, and the buttons.
constexpr float kVerdictDepth = -3;
constexpr float kTapDepth = -6;
constexpr float kButtonDepth = -8;

// For pictures and labels that start active but transparent and appear when their alpha is raised.
const engine::Color kUnseen = engine::kWhite.WithAlpha(0);

/// Sounds whenever a label changes.
class Ticking : public engine::Component {
 public:
  Ticking(kit::Label label, Ref<engine::AudioSource> sound) : label_(label), sound_(sound) {}

  // Takes the text present at the start as already heard, so that the first value makes no sound.
  void Start() override { heard_ = label_->text; }
  void Animate() override {
    // While the sound plays, heard_ is left as it was, so a change is put off and not lost. If a
    // count goes from 3 to 7 during one tick, a single further tick follows for the 7; a text that
    // has changed back by then stays silent.
    if (label_->text == heard_ || sound_->IsPlaying()) return;
    heard_ = label_->text;
    sound_->Play();
  }

 private:
  kit::Label label_;
  Ref<engine::AudioSource> sound_;
  std::string heard_;
};

void SoundOnChange(kit::Label label, std::string_view sound, SoundOptions options = {}) {
  label->Owner()->Add<Ticking>(label, AddSound(label->Owner(), sound, options));
}

// The dimmer at 4 and the vignette at 3 lie behind the sheets, and the heading at -3 in front.
// Both verdicts are built and start inactive, so one of them has to be switched on when the
// outcome is known.
Object Verdict(Object screen, const char* words, engine::Color tint) {
  const Object verdict = kit::Group(screen, words);
  kit::Dimmer(verdict, 4, 0.66f, tint);
  kit::Vignette(verdict, 3);
  const Object ribbon =
      kit::Ribbon(kit::Group(verdict, "Heading", {}, kVerdictDepth), {0, 322}, 400, words);
  ribbon->SetLocalScale({1.25f, 1.25f, 1});
  verdict->SetActive(false);
  return verdict;
}

struct Gauge {
  Ref<IconPulse> icon;
  kit::Label name;
  kit::Label value;
  Object fill;
};

struct GaugeOptions {
  float y;
  const char* name;
  const char* icon;
  engine::Color color;
  /// Where the rule draws the fill.
  float fillY;
  float fillThickness;
};

Gauge AddGauge(Object page, const GaugeOptions& options) {
  constexpr float kLeft = -160, kRight = 230;
  const Object row = kit::Group(page, options.name, {0, options.y});
  // A fill that keeps its left end in place has its centre at that end when empty and half a width
  // further on when full. With a width of 100, the centre travels 50 while the scale along the bar
  // goes from 0 to 1.
  const kit::FillTravel travel{.emptyX = kResultBarLeft,
                               .fullX = kResultBarLeft + kResultBarWidth / 2,
                               .y = options.fillY,
                               .fullScale = {1, options.fillThickness}};
  return {.icon = kit::Picture(row,
                               {.at = {-202, 0}, .size = Vec2(56), .sprite = options.icon, .z = -2})
                      ->Owner()
                      ->Add<IconPulse>(),
          .name = kit::Heading(
              row, {.at = {kLeft, 18}, .text = options.name, .size = 32, .align = Align::Left}),
          .value = kit::Number(row, {.at = {kRight, 18}, .size = 32, .align = Align::Right}),
          .fill = kit::Bar(row, {.at = {(kLeft + kRight) / 2, -16},
                                 .size = {kRight - kLeft, 26},
                                 .color = options.color,
                                 .travel = travel})};
}

/// A second fill over the first.
Object AddFillOver(Object fill, engine::Color color) {
  // Size and sprite are taken from the first fill so that the two match; its position and scale
  // are not copied.
  const auto under = fill->Get<engine::SpriteRenderer>();
  return kit::Stretched(fill->Parent(),
                        {.size = under->size, .sprite = under->sprite, .color = color})
      ->Owner();
}

kit::Label AddTally(Object page, float x, const char* name, const char* icon) {
  // At 148 wide and 157 apart, the three boxes leave gaps of 9.
  const Object box = kit::Inset(page, {.at = {x, -168}, .size = {148, 156}});
  kit::Picture(box, {.at = {0, 40}, .size = Vec2(58), .sprite = icon});
  kit::Typed(box, {.at = {0, -56}, .text = name, .size = 20});
  return kit::Number(box, {.at = {0, -16}, .text = "0", .size = 52, .width = 130});
}

void AddReport(Object screen, Status& status) {
  const Object page = kit::Page(screen, {.at = kReportAt, .size = kReportSize});
  kit::Title(page, {.at = {0, 192}, .width = 460, .text = "Field report"});

  const Gauge level = AddGauge(page, {138, "Level", "kit/experience", kit::kGold, 9, 1.7f});
  status.ExpIco = level.icon;
  // The gauge's name doubles as the level's label, so its text can change; the names of health and
  // armour are not handed over and stay fixed.
  status.Lv = level.name;
  status.Exp = level.value;
  status.LvlBar = level.fill;

  const Gauge health = AddGauge(page, {54, "Health", "kit/heart", kit::kRed, 6, 1.7f});
  status.HpIco = health.icon;
  status.Hp = health.value;
  status._HpBar = health.fill;
  // HpBar is the brighter fill in front and _HpBar the one behind it, so the two can show
  // different amounts at once.
  status.HpBar = AddFillOver(health.fill, kit::kScarlet);

  const Gauge armour = AddGauge(page, {-30, "Armor", "kit/armor", kit::kSky, 6, 1});
  status.ArmorIco = armour.icon;
  status.Armor = armour.value;
  status.ArmorTextPulse = armour.value->Owner()->Add<IconPulse>();
  status.ArmorBar = armour.fill;

  status.Kills = AddTally(page, -157, "Kills", "kit/skull");
  status.Headshots = AddTally(page, 0, "Head shots", "kit/target");
  status.CriticalHits = AddTally(page, 157, "Criticals", "kit/burst");
}

Object AddShine(Object parent, Vec2 at, float size) {
  const Object shine = kit::Rays(parent, at, size, kit::kGold.WithAlpha(0));
  // Opacity is set apart from the colour, whose alpha starts at zero, so fading the colour in does
  // not disturb it.
  shine->Get<engine::SpriteRenderer>()->opacity = 0.7f;
  return shine;
}

/// Returns the medal and its shine.
std::pair<Object, Object> AddMedal(Object shelf, int rank) {
  constexpr Vec2 kSize{80, 116};
  // Centres ranks 2 to 5 on the shelf at -132, -44, 44 and 132, which leaves 8 between medals 80
  // wide.
  const Vec2 at{(rank - 3.5f) * 88, 0};
  const engine::Sprite sprite = fmt::format("kit/medal_{}", rank);
  kit::Picture(shelf, {.at = at, .size = kSize, .sprite = sprite, .color = kit::kFadedInk})
      ->opacity = 0.3f;
  const Object shine = AddShine(shelf, at, 150);
  // Lies over the faded picture that marks the empty place. It starts inactive, transparent and
  // three times its size, ready to shrink into that place.
  const Object medal =
      kit::Picture(shelf, {.at = at, .size = kSize, .sprite = sprite, .color = kUnseen, .z = -1})
          ->Owner();
  medal->SetLocalScale({3, 3, 1});
  medal->SetActive(false);
  // Plays when the medal is switched on, so it needs no call of its own. The pitch climbs with the
  // rank, from 0.96 for rank 2 to 1.2 for rank 5.
  AddSound(medal, "medal", {.pitch = 0.8f + 0.08f * rank, .playOnEnable = true});
  return {medal, shine};
}

void AddPay(Object panel, Status& status) {
  status.REWARD = kit::Group(panel, "Reward", {0, -112});
  status.RewardSilverCoins =
      kit::Counter(status.REWARD, {-84, 0}, kit::CoinSprite(kit::Coin::Silver), 164);
  status.RewardGoldCoins =
      kit::Counter(status.REWARD, {106, 0}, kit::CoinSprite(kit::Coin::Gold), 140);
  kit::Typed(status.REWARD, {.at = {-176, -46},
                             .text = "Includes rank bonus",
                             .size = 20,
                             .align = Align::Left,
                             .color = kit::kPaper});
  status.Bonus = kit::Number(
      status.REWARD,
      {.at = {172, -46}, .text = "+ 0", .width = 100, .align = Align::Right, .color = kit::kLime});
  status.REWARD->SetActive(false);

  // Hangs under the verdict for a loss and so appears with it, which is why RedFade must be set
  // before this runs. Its parent lies on the screen and not on the panel, hence the panel's own
  // position here. The level is read now, while the screen is built, and later changes do not
  // alter the text.
  kit::Paragraph(
      kit::Group(status.RedFade, "Advice", kAwardsAt, kVerdictDepth),
      {.at = {0, -165},
       .box = {340, 170},
       .text = Global::Lvl() >= MissionArmory::kArmorLevel
                   ? "No pay for a lost train. Upgrade your gun, buy armor and go back in."
                   : "No pay for a lost train. Upgrade your gun, take medkits and go back "
                     "in.",
       .align = Align::Centre,
       .color = kit::kPaper});
}

void AddAwards(Object screen, Status& status) {
  constexpr Vec2 kSealAt{0, 167};
  const Object panel = kit::Panel(screen, {.at = kAwardsAt, .size = kAwardsSize});
  status.Rank51ShineMaterial = AddShine(panel, kSealAt, 330);
  // At -2 the seal and the rank stand in front of the shine behind them.
  const Object rank = kit::Group(panel, "Rank", kSealAt, -2);
  status.RankSeal =
      kit::Picture(rank, {.size = Vec2(178), .sprite = "kit/seal", .color = kUnseen})->Owner();
  status.Rank = kit::Heading(rank, {.size = 104, .color = kUnseen});

  const Object shelf = kit::Well(panel, {.at = {0, -2}, .size = {364, 136}});
  std::tie(status.Rank2, status.Rank2ShineMaterial) = AddMedal(shelf, 2);
  std::tie(status.Rank3, status.Rank3ShineMaterial) = AddMedal(shelf, 3);
  std::tie(status.Rank4, status.Rank4ShineMaterial) = AddMedal(shelf, 4);
  std::tie(status.Rank5, status.Rank5ShineMaterial) = AddMedal(shelf, 5);

  AddPay(panel, status);

  // One popup serves both: the mission keeps it and the share button opens the same one. The
  // status must have its mission by now.
  const auto popup = status.gameController->sharePopup = AddSharePopup(screen);
  status.shareButton = AddShareButton(panel, {0, -220}, kButtonDepth, popup);
}

Object AddWayOut(Object screen) {
  const Object wayOut = kit::Group(screen, "Way out", {0, -336}, kButtonDepth);
  kit::Heading(wayOut,
               {.text = "Tap to continue", .size = 36, .color = kit::kCream, .outlined = true})
      ->Owner()
      ->Add<kit::Bobbing>(Vec2(0, 4));
  // Its right edge, 398 plus 90, lines up with that of the awards sheet at 488.
  kit::Button(wayOut, {.at = {398, 0}, .size = {180, 64}, .label = "Menu", .tone = kit::Go})
      ->Add<NavToMenu>();
  return wayOut;
}

// Runs last, since it needs the verdict and the labels the other builders have stored. The win
// sound is tied to the verdict's object and plays when that is switched on.
void AddResultSounds(Status& status) {
  AddSound(status.BlueFade, "win", {.playOnEnable = true});
  for (const auto& count : {status.Exp, status.Kills, status.Headshots, status.CriticalHits}) {
    SoundOnChange(count, "tick", {.gain = 0.6f});
  }
  SoundOnChange(status.Lv, "level_up");
  SoundOnChange(status.Rank, "stamp");
  SoundOnChange(status.Bonus, "coins");
}

}  // namespace

void AddResultScreen(Ref<GameController> mission) {
  const Object screen = kit::Canvas("Result", kit::depth::kPane);
  screen->SetActive(false);
  // Covers the whole screen so that a tap anywhere is caught, yet lies behind the buttons, which
  // can still take their own.
  screen->Add<engine::BoxCollider>(engine::Vec3(kit::ScreenSize(), 0),
                                   engine::Vec3(0, 0, kTapDepth));
  const auto status = screen->Add<Status>();
  status->gameController = mission;
  mission->gameplayMissionStatus = status;

  status->BlueFade = Verdict(screen, "Mission complete", engine::Rgb(0x12283c));
  status->RedFade = Verdict(screen, "Mission failed", engine::Rgb(0x3c0a06));
  AddReport(screen, *status);
  AddAwards(screen, *status);
  status->TapToExit = AddWayOut(screen);
  AddResultSounds(*status);
}

}  // namespace game::scenes
