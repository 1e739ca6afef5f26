/*
 * Builds the achievements' page: a tab, a badge and a scrolling list for each of three kinds, all
 * under one hidden root. The table of kinds names the controller's fields for each, so AddTab and
 * AddList fill the right ones without a case for every kind. The lists start hidden as well, and
 * the controller holds both them and the tabs. Rows are not built here: each list gets a function
 * that makes one.
 */
#include "scenes/menu/achievements_tab.h"

#include "foundation/tables/achievement_data.h"
#include "progression/achievements/achievements_controller.h"
#include "progression/achievements/achievements_swipe.h"
#include "progression/profile/profil_controller.h"
#include "scenes/menu/scroll_mark.h"
#include "scenes/menu/task_row.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;
using Tabs = AchievementsController;

constexpr ListShape kShape = AchievementsSwipe::kShape;
/// At this scale the rows keep pace with the finger that drags them.
constexpr float kListScale = 1.2f;
constexpr float kListY = -78;
constexpr float kTabY = 190;

// The pointers to members say which of the controller's fields belong to this kind. A new kind
// needs its own fields there and a line in the table below.
struct Kind {
  AchievementsEnum kind;
  const char* label;
  const char* icon;
  Object Tabs::*list;
  Object Tabs::*button;
  Tabs::Sprites Tabs::*pictures;
};

// The order here is the order of the tabs from left to right.
constexpr std::array<Kind, 3> kKinds = {{
    {AchievementsEnum::KILLS, "Kills", "kit/skull", &Tabs::Kills, &Tabs::KillsButton,
     &Tabs::AchievementsSpritesKills},
    {AchievementsEnum::WEAPONS, "Weapons", "kit/menu_weapons", &Tabs::Weapons, &Tabs::WeaponsButton,
     &Tabs::AchievementsSpritesWeapons},
    {AchievementsEnum::BOOSTS, "Boosts", "kit/burst", &Tabs::Boosts, &Tabs::BoostsButton,
     &Tabs::AchievementsSpritesBoosts},
}};

Object MakeRow(AchievementsEnum kind, float width) {
  const Object card = kit::Tappable(kit::Canvas("Achievement"), {width, kTaskRowHeight});
  const TaskRow row = MakeTaskRow(card, width, "Collect");
  // Undoes the list's scale: 1.2 * (1 / 1.2) = 1, so a row is seen at the size it was laid out in.
  card->SetLocalScale({Vec2(1 / kListScale), 1});
  if (kind == AchievementsEnum::BOOSTS) row.picture->size /= AchievementsSwipe::kBoostPictureScale;

  const auto item = card->Add<AchievementItem>();
  item->PlaceHolder = row.picture;
  item->AchievementName = row.title;
  item->AchievementDesc = row.note;
  item->Reward = row.reward->amount;
  item->NormalCoinsIco = row.reward->silver;
  item->GoldCoinIco = row.reward->gold;
  item->RewardProgress = row.progress;
  item->RewardButton = row.button;
  item->RewardCheck = row.stamp;
  // The reward button needs the way back to its item, as the item has the way to the button.
  row.button->Add<AchievementRewardButton>()->achievementItem = item;
  AddProgressBar(row, [item] { return item->Share(); });
  return card;
}

void AddList(const MenuStage& stage, Ref<Tabs> tabs, const Kind& kind, float width) {
  // Width leaves room for the shadows at both sides. Height is the number of rows shown times
  // their spacing, enlarged by the list's scale, because the frame itself is not scaled.
  const Vec2 size(width + 2 * kit::kShadowRoom, kShape.spacing * kShape.shown * kListScale);
  const Object frame = (*tabs).*kind.list = kit::ListFrame(tabs->Owner(), {0, kListY}, size);
  frame->SetActive(false);

  const Vec2 middleRow = Vec2(kShape.top) - Vec2(0, kShape.spacing);
  // Shifts the list so that the place one spacing below the top row falls on the frame's middle.
  // The offset is in the frame's units, outside the list's own scale, and so has to be multiplied
  // by it.
  const Object list = kit::Group(frame, kind.label, -middleRow * kListScale);
  list->SetLocalScale({Vec2(kListScale), 1});
  // The frame cuts this down to what is seen.
  kit::CatchTaps(list, 2.f * size);

  const auto swipe = list->Add<AchievementsSwipe>();
  swipe->achievementsController = tabs;
  swipe->upperBarcontroller = stage.upperBar;
  swipe->achievementsEnum = kind.kind;
  // Rows are made after this function has returned, so the kind and the width are captured by
  // value.
  swipe->AchievementItemTemplate = [kind = kind.kind, width] { return MakeRow(kind, width); };
  // Ids start at 1 and the last one counts. The pictures keep the order of the ids but close the
  // gaps: if ids 1 and 4 were the first two of this kind, their pictures would be at 0 and 1.
  for (int id = 1; id <= AchievementData::GetAchievementsCount(); ++id) {
    if (AchievementData::GetAchievementType(id) != kind.kind) continue;
    ((*tabs).*kind.pictures).push_back(kit::AchievementSprite(id));
  }
  AddScrollMark(frame, {width / 2 + 10, 0}, size.y - 16, swipe);
}

void AddTab(Ref<Tabs> tabs, const Kind& kind, Vec2 at, float width) {
  // A tab that is not chosen fades, and its wording needs something dark to show against.
  kit::Well(tabs->Owner(), {.at = at, .size = {width - 4, 58}});
  const Object tab =
      (*tabs).*kind.button = kit::Button(
          tabs->Owner(),
          {.at = at, .size = {width, 62}, .label = kind.label, .tone = kit::Go, .icon = kind.icon});
  const auto button = tab->Add<AchievementsEnumButton>();
  button->achievementsController = tabs;
  button->achievementsEnum = kind.kind;

  const Object badge = kit::Badge(tabs->Owner(), at + Vec2(width / 2 - 10, 22));
  // Asks the table anew whenever the action fires, so the badge needs no count of its own.
  const auto refresh = [badge, kind = kind.kind] {
    badge->SetActive(AchievementData::AnyAchievementToTake(kind));
  };
  ProfilButton::ShowNewIcoAction.Subscribe(badge.Get(), refresh);
}

}  // namespace

Object AddAchievementsTab(const MenuStage& stage, Object page, float width) {
  const Object root = kit::Group(page, "Achievements");
  root->SetActive(false);
  const auto tabs = root->Add<Tabs>();
  tabs->RewardSound = AddSound(root, "reward");
  kit::Title(root, {.at = {0, 238}, .width = width, .text = "Achievements"});

  constexpr float kGap = 12;
  // Three tabs and two gaps fill the width exactly. At a width of 600 the pitch is 612 / 3 = 204,
  // and tabs 192 wide at -204, 0 and 204 reach from -300 to 300. Starting at minus one pitch
  // centres the row for three tabs only.
  const float pitch = (width + kGap) / kKinds.size();
  float x = -pitch;
  for (const Kind& kind : kKinds) {
    AddTab(tabs, kind, {x, kTabY}, pitch - kGap);
    AddList(stage, tabs, kind, width);
    x += pitch;
  }
  return root;
}

}  // namespace game::scenes
