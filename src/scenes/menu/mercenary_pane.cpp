/*
 * Builds the mercenary pane: a lit stage with one figure per mercenary on the left, and a book
 * with portraits, a description and action buttons on the right. The MercenaryController is the
 * hub: the builders store their objects in its fields, and the portraits and buttons get a handle
 * back to it. Whatever follows the focused or hired mercenary, such as the gilding, the rank and
 * the stamp, is read anew every frame instead of being pushed. Several parts start hidden.
 */
#include <array>

#include <fmt/format.h>

#include "engine/render/model_renderer.h"
#include "menus/mercenary/mercenary_actions.h"
#include "menus/mercenary/mercenary_button.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Vec2;
using Pane = kit::Ref<MercenaryController>;

constexpr float kBookHeight = kPaneHeight - 24;
constexpr float kButtonRow = -258;
constexpr Vec2 kButtonSize{250, 76};
/// The figures are solid, and stand between these two depths: in front of their backdrop, which is
/// in front of the start screen, and behind the popups.
constexpr float kBackdropDepth = 80;
constexpr float kFigureDepth = 22;

/// By MercenaryEnumSkill, around the skill's power.
constexpr std::array kSkills = {"None yet, but he is keen.", "Heals you by {} health a minute.",
                                "Takes {}% off every blow at you.",
                                "Adds {}% to your guns' damage.",
                                "Adds {}% to the silver of a kill."};

// Ids count from 1 here, while MercenaryEnum and the controller's arrays count from 0.
bool IsHired(int id) { return MercenaryData::MercenaryHired() == id; }

Object AddFigure(Object stage, int id) {
  const float unitsPerMetre = Widening(240, 272);
  const Object figure = kit::Group(stage, "Figure", {-16, -256}, kFigureDepth);
  // Twelve degrees short of half a turn, so the figure stands slightly askew.
  figure->SetLocalEuler({0, 168, 0});
  figure->SetLocalScale(engine::Vec3(unitsPerMetre));
  engine::AddModel(figure, fmt::format("cast/mercenary_{}", id), "Idle")->rim = 0.6f;
  return figure;
}

void AddStage(Pane pane, Object content, float x, float width) {
  const Object panel =
      kit::Panel(content, {.at = {x, 0}, .size = {width, kBookHeight}, .z = kBackdropDepth});
  const Object lit = kit::ListFrame(panel, {}, {width - 30, kBookHeight - 30});
  kit::Rays(lit, {0, 90}, 900, kit::kGold.WithAlpha(0.3f));
  kit::Picture(lit, {.at = {0, 60}, .size = Vec2(620), .sprite = "kit/glow", .color = kit::kPaper})
      ->opacity = 0.5f;
  // A dark glow at the figures' own x of -16, just above their origin at -256, serves as the
  // shadow they stand on.
  kit::Stretched(
      lit, {.at = {-16, -246}, .size = {420, 110}, .sprite = "kit/glow", .color = kit::kSoot});

  // Hangs from the content beside the panel, not under it, so the figures' depth of 22 isn't added
  // to the panel's 80. It can also be switched without touching the backdrop.
  pane->Model = kit::Group(content, "Stage", {x, 0});
  for (int id = 1; id <= MercenaryData::kCount; ++id) {
    pane->Models[id - 1] = AddFigure(pane->Model, id);
  }
  pane->Model->SetActive(false);
}

kit::Ref<MercenaryPhoto> AddPortrait(Pane pane, Object page, float width, int id) {
  constexpr Vec2 kPrint{106, 128};
  // Spreads the row over the page with 4 units to spare at each end. With a width of 588 and five
  // portraits the pitch is 118.5, which puts them at -237, -118.5, 0, 118.5 and 237. The `id - 3`
  // below centres the row on the third portrait, so it fits a count of five only.
  const float pitch = (width - kPrint.x - 8) / (MercenaryData::kCount - 1);
  const Object control = kit::Pressable(page, {pitch * (id - 3), 228}, kPrint);
  const Object print =
      kit::Card(kit::FaceOf(control), {.size = kPrint, .tilt = id % 2 == 0 ? -2.f : 1.5f});

  const auto photo = control->Add<MercenaryPhoto>();
  photo->mercenaryController = pane;
  // The enum starts at 0, so id 3 becomes MercenaryEnum(2). The refresh below compares this value
  // with the pane's focus.
  photo->mercenaryEnum = MercenaryEnum(id - 1);
  kit::Stretched(print, {.size = kPrint - 14.f, .color = kit::kLeather});
  photo->MercenaryPlaceHolder =
      kit::Stretched(print, {.size = kPrint - 14.f, .sprite = MercenarySprite(id)});
  const Object gilding = kit::Highlight(print, {.size = kPrint});
  // Both marks get the same corner of the print. The padlock is handed to the photo, while the
  // check mark is driven by the refresh below.
  const auto mark = [&](const char* sprite) {
    return kit::Picture(print, {.at = {36, -44}, .size = Vec2(46), .sprite = sprite})->Owner();
  };
  photo->Lock = mark("kit/padlock");
  // The capture makes the check mark once, when the lambda is created, and not on each frame.
  kit::EveryFrame(print, [=, check = mark("kit/check")] {
    gilding->SetActive(pane->MercenaryFocus == photo->mercenaryEnum);
    check->SetActive(IsHired(id));
  });
  return photo;
}

/// Places count from 0, down the left column and then down the right one.
Object AddStat(Object sheet, float width, int place, const char* name) {
  constexpr float kNameWidth = 124, kGutter = 24;
  // With a width of 588 a column is 282 wide, and the columns start at -294 and 12. Place 4 is
  // then the second row on the right, at (12, -86). Its bar takes the 158 units after the name,
  // from 136 to 294, the page's right edge.
  const float column = (width - kGutter) / 2;
  const Vec2 at(place < 3 ? -width / 2 : kGutter / 2, -46 - 40 * (place % 3));
  kit::Number(sheet, {.at = at, .text = name, .size = 28, .align = Align::Left});
  return kit::Bar(sheet, {.at = at + Vec2((column + kNameWidth) / 2, 0),
                          .size = {column - kNameWidth, 24},
                          .travel = kit::FillTravel{.emptyX = MecenaryDesc::kEmptyX,
                                                    .fullScale = {MecenaryDesc::kFullScale, 1}}});
}

/// The rank, the skill and the stamp of the mercenary in focus.
void AddRecord(Pane pane, Object sheet, float width) {
  const kit::StarRow rank = kit::Stars(sheet, {width / 2 - 171, 118}, MercenaryData::kLastLevel);
  const Object box = kit::Inset(sheet, {.at = {0, -180}, .size = {width, 48}});
  kit::Number(
      box, {.at = {14 - width / 2, 0}, .text = "Skill", .align = Align::Left, .color = kit::kRed});
  const kit::Label skill =
      kit::Typed(box, {.at = {84 - width / 2, 0}, .width = width - 100, .align = Align::Left});
  const Object stamp = kit::Stamp(
      sheet, {.at = {width / 2 - 90, -128}, .size = {150, 44}, .text = "Hired", .tilt = 4});

  // Asks for the focused mercenary on every frame, so a change of focus or an upgrade shows
  // without any call to this code. An Upgrade of 2 lights stars 0 and 1.
  kit::EveryFrame(sheet, [=] {
    const Mercenary& mercenary = pane->Focused();
    for (int i = 0; i < std::ssize(rank.filled); ++i) {
      rank.filled[i]->SetActive(i < mercenary.Upgrade);
    }
    // The enum is the index into kSkills, so its value must stay below the number of lines there.
    // A skill of 10 at index 2 gives "Takes 10% off every blow at you." The format is picked at
    // run time, hence fmt::runtime, and the first line has no placeholder and simply ignores the
    // number.
    skill->text =
        fmt::format(fmt::runtime(kSkills[int(mercenary.mercenaryenumskill)]), mercenary.skill);
    stamp->SetActive(IsHired(mercenary.ID));
  });
}

void AddDescription(Pane pane, Object page, float width) {
  const Object sheet = kit::Group(page, "Dossier");
  const auto desc = pane->mercenaryDesc = sheet->Add<MecenaryDesc>();
  desc->Name = kit::Title(sheet, {.at = {0, 90}, .width = width});
  desc->Desc = kit::Paragraph(sheet, {.at = {0, 24}, .box = {width, 92}, .size = 24});
  desc->Proficiency = AddStat(sheet, width, 0, "Proficiency");
  desc->Headshots = AddStat(sheet, width, 1, "Head shots");
  desc->Survive = AddStat(sheet, width, 2, "Survival");
  desc->Damage = AddStat(sheet, width, 3, "Damage");
  desc->Frate = AddStat(sheet, width, 4, "Fire rate");
  AddRecord(pane, sheet, width);
  sheet->SetActive(false);
}

// `Action` is the component that handles the press. Any component with a `mercenaryController`
// field will do.
template <class Action>
Object AddAction(Pane pane, Object row, const char* label, kit::Tone tone,
                 kit::Coin coin = kit::Coin::None) {
  const Object button =
      kit::Button(row, {.size = kButtonSize, .label = label, .tone = tone, .coin = coin});
  button->Add<Action>()->mercenaryController = pane;
  return button;
}

void AddActions(Pane pane, Object page) {
  using enum kit::Coin;
  constexpr Vec2 kPitch{kButtonSize.x + 30, 0};
  const Object row = kit::Lineup(page, {0, kButtonRow}, kPitch);
  pane->ButtonUnlock = AddAction<MercenaryUnlockButton>(pane, row, "Unlock", kit::Go, Silver);
  pane->ButtonUpgrade = AddAction<MercenaryUpgradeButton>(pane, row, "Upgrade", kit::Plain, Silver);
  pane->ButtonHire = AddAction<MercenaryHireButton>(pane, row, "Hire", kit::Go);
  pane->ButtonFree = AddAction<MercenaryFreeButton>(pane, row, "Dismiss", kit::Danger);

  // The level note and the gold button share a nested lineup, so the controller can show or hide
  // the two as one.
  const Object early = pane->ButtonGoldUnlock = kit::Lineup(row, {}, kPitch);
  const Object note = kit::Group(early, "Level lock");
  kit::Typed(note, {.at = {0, 18}, .text = "Signs on for silver"});
  pane->UnlockLv = kit::Heading(note, {.at = {0, -16}, .size = 38, .color = kit::kRed});
  AddAction<MercenaryGoldUnlock>(pane, early, "Unlock now", kit::Brass, Gold);

  pane->UnlockPrice = kit::PriceOf(pane->ButtonUnlock)->amount;
  // Searched from the whole lineup, in which the gold button is the only one with a price.
  pane->GoldUnlockPrice = kit::PriceOf(early)->amount;
  pane->UpgradePrice = kit::PriceOf(pane->ButtonUpgrade)->amount;
  // Has to come after the last addition to the row, or a later one would stay visible. Only direct
  // children are switched off: the note and the button inside `early` stay active, so turning on
  // `early` alone reveals both.
  for (engine::GameObject* action : row->Children()) action->SetActive(false);
}

Object AddLockedNotice(Object page, float width) {
  const Object notice = kit::Group(page, "Locked");
  kit::Title(notice, {.at = {0, 90}, .width = width, .text = "Guns for hire"});
  kit::Picture(notice, {.at = {0, -14}, .size = Vec2(140), .sprite = "kit/padlock"});
  kit::Paragraph(notice, {.at = {0, -138},
                          .box = {500, 90},
                          .text = "A mercenary fights at your side in every mission. None of them "
                                  "will serve under a recruit.",
                          .align = Align::Centre});
  kit::Stamp(notice, {.at = {0, -240},
                      .size = {320, 70},
                      .text = fmt::format("Opens at level {}", MercenaryController::kOpeningLevel),
                      .tilt = 3});
  return notice;
}

void AddDossier(Pane pane, Object content, float x, float bookWidth) {
  const Object book = kit::Book(content, {.at = {x, 0}, .size = {bookWidth, kBookHeight}});
  const Object page = kit::Group(book, "Page", {16, 0});
  const float width = bookWidth - 128;
  // The controller keeps the portraits in five separate fields, so the loop goes over their
  // addresses. The id is raised before use and runs from 1 to 5 in the order listed.
  int id = 0;
  for (auto* photo : {&pane->Mercenary1, &pane->Mercenary2, &pane->Mercenary3, &pane->Mercenary4,
                      &pane->Mercenary5}) {
    *photo = AddPortrait(pane, page, width, ++id);
  }
  AddDescription(pane, page, width);
  AddActions(pane, page);
  pane->MercenaryLocked = AddLockedNotice(page, width);
}

}  // namespace

void AddMercenaries(const MenuStage& stage) {
  const Object root = stage.menu->MercenaryController = kit::Group(stage.root, "Mercenaries");
  const Pane pane = root->Add<MercenaryController>();
  pane->menuController = stage.menu;
  pane->ShowHideAudio = AddSound(root, "book");
  pane->Fade = AddCover(root);
  // Two units deeper than the stage's panel, which puts the cover just behind the pane.
  pane->Fade->SetLocalPosition({0, 0, kBackdropDepth + 2});
  // Entry i gets skill i, so each entry has its own line in kSkills. A further mercenary would
  // need a further line there.
  for (int i = 0; i < MercenaryData::kCount; ++i) {
    pane->mercenarys[i].mercenaryenumskill = MercenaryEnumSkill(i);
  }

  const SlidingBook room = AddBook(root, MercenaryController::kSlide, kit::ScreenSize().x);
  pane->RightBook = room.book;
  const float stageWidth = Widening(290, 400);
  const float bookWidth = Widening(716, 920);
  // Each part is shifted by half the other's width, so they meet without a gap and the pair is
  // centred. With 290 and 716 the stage runs from -503 to -213 and the book from -213 to 503.
  AddStage(pane, room.content, -bookWidth / 2, stageWidth);
  AddDossier(pane, room.content, stageWidth / 2, bookWidth);

  const auto button = stage.start.mercenary.button->Add<MercenaryButton>();
  button->menuController = stage.menu;
  button->NewIco = stage.start.mercenary.badge;
}

}  // namespace game::scenes
