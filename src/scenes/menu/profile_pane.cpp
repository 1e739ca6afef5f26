/*
 * Builds the profile pane as a book: two tabs on the album's cover, and the service record and
 * achievements on its page. The pane's object carries one ProfilController, and the helpers here
 * store in it the labels, icons and bar that they create. The texts of the figures are left blank
 * here, since only their captions are fixed. The album comes before the tabs and the record, which
 * need its cover, page and page width.
 */
#include "progression/profile/profil_controller.h"
#include "scenes/menu/achievements_tab.h"
#include "scenes/menu/album.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Label;
using kit::Object;
using kit::Ref;
using kit::Vec2;
using Profile = ProfilController;

constexpr Vec2 kTabSize{152, 190};
constexpr Vec2 kPortraitSize{190, 228};

// One line of a statistics table. The pointer to member names the controller's field that receives
// the new label, so a single loop can both draw a row and wire it up.
struct Figure {
  Label Profile::*label;
  const char* icon;
  const char* caption;
};

constexpr std::array<Figure, 3> kTallies = {{
    {&Profile::Kills, "kit/skull", "Zombies killed"},
    {&Profile::Headshots, "kit/target", "Headshots"},
    {&Profile::CriticalHits, "kit/burst", "Critical hits"},
}};

// The order is the order of the boxes from left to right. AddGrades places the first box on the
// assumption that there are five.
constexpr std::array<Figure, 5> kGrades = {{
    {&Profile::MissionsS, "kit/medal_5", "Grade S"},
    {&Profile::MissionsA, "kit/medal_4", "Grade A"},
    {&Profile::MissionsB, "kit/medal_3", "Grade B"},
    {&Profile::MissionsC, "kit/medal_2", "Grade C"},
    {&Profile::MissionsD, "kit/cross", "Lost"},
}};

// The object is named after its label, and the button component carries both the controller and
// the tab it stands for. The control is returned so that the caller can store it in the
// controller's field for that tab.
Object AddTab(Object cover, Ref<Profile> profile, ProfilEnum tab, Vec2 at, const char* icon,
              const char* label) {
  const Object control = kit::Pressable(cover, at, kTabSize);
  control->name = label;
  const Object card = kit::Card(kit::FaceOf(control), {.size = kTabSize});
  kit::Picture(card, {.at = {0, 20}, .size = Vec2(116), .sprite = icon});
  kit::Number(card, {.at = {0, -62}, .text = label, .size = 27, .width = kTabSize.x - 24});
  const auto button = control->Add<ProfilEnumButton>();
  button->profilController = profile;
  button->profilEnum = tab;
  return control;
}

void AddTabs(Object cover, Ref<Profile> profile) {
  // The tabs sit at equal distances above and below the cover's centre, so the second uses the
  // negated position.
  constexpr Vec2 kAt{0, 140};
  profile->ProfilIco =
      AddTab(cover, profile, ProfilEnum::PROFIL, kAt, "kit/menu_profile", "Profile");
  profile->AchievementsIco = AddTab(cover, profile, ProfilEnum::ACHIEVEMENTS, -kAt,
                                    "kit/menu_achievements", "Achievements");
  // Half a tab's size from its centre is the top right corner of the achievements tab: {0, -140} +
  // {76, 95} = {76, -45}.
  profile->NewIco = kit::Badge(cover, -kAt + kTabSize / 2.f);
}

void AddRank(Object page, Ref<Profile> profile, float left, float right) {
  kit::Picture(page, {.at = {left + 30, 186}, .size = Vec2(64), .sprite = "kit/star_level"});
  profile->Lv = kit::Heading(page, {.at = {left + 72, 186}, .size = 52, .align = Align::Left});
  profile->Exp = kit::Typed(page, {.at = {right, 176}, .align = Align::Right});
  // The travel is taken from the controller's own constants, so that the bar drawn here and the
  // code that moves it agree on its ends.
  profile->LvlBar = kit::Bar(
      page, {.at = {(left + right) / 2, 136},
             .size = {right - left, 28},
             .color = kit::kGold,
             .travel = {{Profile::kBarEmpty.x, Profile::kBarFull.x, Profile::kBarFull.y}}});
}

void AddTallies(Object page, Ref<Profile> profile, float left, float right) {
  // The rows are 50 apart, at 88, 38 and -12, and each rule lies 25 below its row, halfway to the
  // next.
  float y = 88;
  for (const Figure& tally : kTallies) {
    kit::Picture(page, {.at = {left + 22, y}, .size = Vec2(42), .sprite = tally.icon});
    kit::Typed(page, {.at = {left + 56, y}, .text = tally.caption, .align = Align::Left});
    (*profile).*tally.label =
        kit::Number(page, {.at = {right, y}, .size = 38, .width = 130, .align = Align::Right});
    kit::Rule(page, {(left + right) / 2, y - 25}, right - left);
    y -= 50;
  }
}

void AddGrades(Object page, Ref<Profile> profile, float width) {
  kit::Heading(page,
               {.at = {-width / 2, -76}, .text = "Missions won", .size = 36, .align = Align::Left});
  profile->Missions = kit::Number(
      page, {.at = {178 - width / 2, -76}, .size = 36, .align = Align::Left, .color = kit::kRed});

  // Five boxes with four gaps of 10 fill the width exactly. With a width of 640 the pitch is 130,
  // the boxes are 120 wide, and their centres run from -260 to 260, so the outer edges fall on
  // -320 and 320.
  const float pitch = (width + 10) / kGrades.size();
  float x = -2 * pitch;
  for (const Figure& grade : kGrades) {
    const Object box = kit::Inset(page, {.at = {x, -200}, .size = {pitch - 10, 196}});
    const auto emblem = kit::Picture(box, {.at = {0, 36}, .size = Vec2(112), .sprite = grade.icon});
    // The cross of the lost missions is not a medal: it is drawn smaller than the 112 of the
    // others, and tinted.
    if (grade.label == &Profile::MissionsD) {
      emblem->size = Vec2(76);
      emblem->color = kit::kScarlet;
    }
    (*profile).*grade.label = kit::Number(box, {.at = {0, -43}, .size = 40, .width = pitch - 26});
    kit::Typed(box, {.at = {0, -77}, .text = grade.caption, .size = 20});
    x += pitch;
  }
}

Object AddRecord(Object book, Ref<Profile> profile, float width) {
  const Object page = kit::Group(book, "Service record");
  kit::Title(page, {.at = {0, 238}, .width = width, .text = "Service record"});
  const Object print =
      kit::Photograph(page, {.at = {108 - width / 2, 86}, .size = kPortraitSize + 20.f, .tilt = 2});
  kit::Picture(print, {.size = kPortraitSize, .sprite = "pictures/portrait_hero"});
  kit::Picture(print, {.at = {-70, 106}, .sprite = "kit/paper_clip", .tilt = -8});

  // Left edge of the column of figures. The photograph is 210 wide and centred 108 from the page's
  // left edge, so before its tilt it reaches 213 from that edge, and the column has to start
  // beyond that.
  const float left = Widening(238, 256) - width / 2;
  AddRank(page, profile, left, width / 2);
  AddTallies(page, profile, left, width / 2);
  AddGrades(page, profile, width);
  return page;
}

}  // namespace

void AddProfile(const MenuStage& stage) {
  const Object pane = stage.menu->ProfilController = kit::Group(stage.root, "Profile");
  const auto profile = pane->Add<Profile>();
  profile->ShowHideAudio = AddSound(pane, "book");
  profile->Fade = AddCover(pane);

  // The slides are the controller's constants, so the album is laid out for the same positions
  // that the controller uses.
  const Album album = AddAlbum(pane, Profile::kLeftSlide, Profile::kRightSlide);
  profile->LeftBook = album.leftBook;
  profile->RightBook = album.rightBook;
  AddTabs(album.cover, profile);
  profile->Profil = AddRecord(album.page, profile, album.pageWidth);
  profile->Achievements = AddAchievementsTab(stage, album.page, album.pageWidth);
  AddOpener<ProfilButton>(stage, stage.start.profile);
}

}  // namespace game::scenes
