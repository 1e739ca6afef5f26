/*
 * Builds two hidden clipboard forms, one that takes a date of birth and one that presents the
 * privacy policy. Both begin with AddForm, fill its sheet, and hand the pieces made to a component
 * whose methods the buttons call through OnTap. The date form hangs under the loader's object and
 * carries its component on the hidden root. The policy form sits on a canvas of its own, and there
 * the component is on the canvas while the form beneath it is hidden. An empty policy address
 * takes away the button that would open the policy.
 */
#include "scenes/loader/consent.h"

#include "menus/stoppable_scroll.h"
#include "scenes/kit/lists.h"
#include "scenes/loader/overlay.h"
#include "services/params/parameter_manager.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;
using Zanth::Other::Info::PrivacyPolicy;

constexpr Vec2 kSheetSize = {900, 520};
constexpr float kButtonRow = -178;
constexpr Vec2 kPolicyView = {750, 262};
constexpr float kPolicyRow = 10;

// Both forms read their addresses through this, and take an empty text to mean that there is no
// policy to open.
std::string Setting(std::string_view key) {
  return Zanth::ProjectPluginParameters::ParameterManager::Instance().GetText(key);
}

/// A form on a clipboard, under the logo. `root` is hidden.
kit::Dialog AddForm(Object parent, std::string title) {
  const Object root = kit::Group(parent, title, {}, overlay_depth::kConsent);
  kit::TitleArt(root, 3);
  // The title is moved away here, so the group above must have taken its name from it first.
  kit::Dialog form = kit::Popup(root, {.size = kSheetSize, .title = std::move(title), .z = 0});
  // Lowering the sheet makes room for the logo: its top edge comes to 260 - 62 = 198, and the
  // logo's lower edge is at 304 - 68 = 236.
  form.sheet->SetLocalPosition({0, -62, 0});
  kit::Picture(root, {.at = {0, 304}, .size = {380, 136}, .sprite = "kit/logo"});
  root->SetActive(false);
  // The dialog's root becomes the outer group, so that whoever shows or hides it takes the title
  // art and the logo along with the sheet.
  form.root = root;
  return form;
}

void AddRecruit(Object sheet) {
  const Object print = kit::Photograph(sheet, {.at = {-292, 8}, .size = {190, 226}, .tilt = 3});
  kit::Picture(print, {.size = {170, 204}, .sprite = "pictures/portrait_hero"});
  // The stamp ends at -284 + 98 = -186, just left of the date form's policy button, which begins
  // at -22 - 138 = -160.
  kit::Stamp(sheet, {.at = {-284, kButtonRow + 10}, .size = {196, 62}, .text = "Rear guard"});
}

kit::Ref<engine::Dropdown> AddDateField(Object sheet, const char* name,
                                        kit::DropdownOptions field) {
  // Overwrites whatever height the caller gave, so the three fields share a row and callers choose
  // x alone. It must come before the caption, which is placed from the field.
  field.at.y = 76;
  // The caption starts 4 units inside the field's left edge: for the day that is -80 - 80 + 4 =
  // -156.
  kit::Typed(sheet, {.at = field.at + Vec2(4 - field.size.x / 2, 54),
                     .text = name,
                     .size = 20,
                     .align = kit::Align::Left,
                     .color = kit::kFadedInk});
  return kit::Dropdown(sheet, field);
}

Object PolicyParagraph() {
  // Has no parent yet, as it serves as a template for PrivacyPolicy. Its x is half the view's
  // width to the left, -375, so that left-aligned lines start at the edge of the view.
  const Object paragraph = engine::GameObject::Create("Paragraph", {}, {-kPolicyView.x / 2, 0, 0});
  const auto words = paragraph->Add<engine::Text>();
  words->font = engine::Font::TypedBold;
  words->size = 21;
  words->color = kit::kInk;
  words->align = kit::Align::Left;
  words->anchor = engine::Text::Anchor::Top;
  words->box = {kPolicyView.x, 0};
  words->wraps = true;
  return paragraph;
}

// The scrolled text, the progress bar and the error heading share the middle of the sheet. The
// last two start hidden, as does the scroll bar, and the policy holds each of them to switch as it
// needs.
void AddPolicyText(Object sheet, PrivacyPolicy& policy) {
  const Object frame =
      kit::Tappable(kit::ListFrame(sheet, {-10, kPolicyRow}, kPolicyView), kPolicyView);
  const auto scroll = frame->Add<StoppableScroll>();
  // One group serves as both the scroll's content and the place for the paragraphs, so what the
  // policy adds there moves with the scroll.
  policy.contentRect = scroll->content = kit::Group(frame, "Paragraphs");
  policy.stoppableScroll = scroll;
  policy.stopDrag = [scroll] { scroll->StopDrag(); };
  policy.viewHeight = kPolicyView.y;
  policy.paragraphTemplate = PolicyParagraph;
  // The bar asks for its share after this function has returned, so the lambda keeps a Ref of its
  // own to the policy.
  policy.scroll = kit::ScrollBar(sheet, {kPolicyView.x / 2 + 10, kPolicyRow}, kPolicyView.y,
                                 [text = engine::Ref(&policy)] { return text->ShareRead(); });
  policy.scroll->SetActive(false);

  policy.progressBar = kit::Group(sheet, "Progress", {0, kPolicyRow});
  policy.progressFill = kit::Bar(policy.progressBar, {.size = {460, 28}});
  policy.progressBar->SetActive(false);
  policy.errorTextObject = kit::Heading(sheet, {.at = {0, kPolicyRow}, .color = kit::kRed});
  policy.errorTextObject->Owner()->SetActive(false);
}

Object AddPrivacyNotice(Object sheet, bool hasPolicy) {
  // Lies on the same row as the policy's text, and is kept by the policy as its initial text
  // object. Its closing sentence speaks of acceptance only when there is a policy to accept.
  const Object notice = kit::Group(sheet, "Notice", {0, kPolicyRow});
  const Object print = kit::Photograph(notice, {.at = {-292, 0}, .size = {190, 200}, .tilt = 3});
  kit::Picture(print, {.size = Vec2(160), .sprite = "kit/menu_share"});
  kit::Paragraph(
      notice,
      {.at = {115, -6},
       .box = {550, 220},
       .text = std::string("Your progress and your age are kept on this device. The game shows "
                           "advertisements, and your age decides which are suitable.") +
               (hasPolicy ? "\n\nBy going on, you accept our privacy policy."
                          : "\n\nYou need no account, and we never ask for your name."),
       .size = 24});
  return notice;
}

}  // namespace

kit::Ref<AgeTagWindowExample> AddBirthDateWindow(Object loader) {
  const auto [root, sheet, title] = AddForm(loader, "Enlistment papers");
  const auto window = root->Add<AgeTagWindowExample>();
  window->parent = root;
  window->url = Setting("url_privacy_policy");
  AddRecruit(sheet);

  // The three fields leave equal gaps of 15: day covers -160 to 0, month 15 to 191 and year 206 to
  // 396. A change to one width means moving its neighbours.
  window->day = AddDateField(sheet, "Day", {.at = {-80, 0}, .size = {160, 72}, .columns = 8});
  window->month = AddDateField(
      sheet, "Month",
      {.at = {103, 0}, .size = {176, 72}, .columns = 5, .cellWidth = 104, .listX = 103});
  window->year = AddDateField(sheet, "Year", {.at = {301, 0}, .size = {190, 72}, .columns = 10});

  window->firstText = kit::Paragraph(sheet, {.at = {120, -50},
                                             .box = {556, 120},
                                             .text = "Please enter your date of birth, recruit. It "
                                                     "stays on this device; your age decides which "
                                                     "advertisements are suitable.",
                                             .size = 23})
                          ->Owner();
  // The stamp lies over the paragraph's part of the sheet and so starts hidden. The window keeps
  // both its object, to show it, and its label, to word it.
  window->errorText = kit::Stamp(sheet, {.at = {118, -46}, .size = {300, 80}, .tilt = 3});
  window->error = kit::LabelOf(window->errorText);
  window->errorText->SetActive(false);

  OnTap(
      kit::Button(
          sheet, {.at = {268, kButtonRow}, .size = {256, 80}, .label = "Confirm", .tone = kit::Go}),
      window, &AgeTagWindowExample::SetAge);
  // OnTap returns the button itself, which lets the same expression hide it when there is no
  // address.
  OnTap(kit::Button(sheet, {.at = {-22, kButtonRow},
                            .size = {276, 72},
                            .label = "Privacy policy",
                            .tone = kit::Steel}),
        window, &AgeTagWindowExample::OpenURL)
      ->SetActive(!window->url.empty());
  return window;
}

kit::Ref<PrivacyPolicy> AddPrivacyPopup() {
  const Object popup = kit::Canvas("Privacy policy", 0, kOverlayLayer);
  const auto policy = popup->Add<PrivacyPolicy>();
  policy->url = Setting("url_privacy_policy");
  policy->reachabilityUrl = Setting("url_reachability");
  const bool hasPolicy = !policy->url.empty();

  const auto [root, sheet, title] = AddForm(popup, "Your privacy");
  // This is the form and not the canvas, so the component on the canvas stays active while the
  // form is hidden.
  policy->window = root;
  AddPolicyText(sheet, *policy);
  policy->initialTextObject = AddPrivacyNotice(sheet, hasPolicy);

  policy->startButton = OnTap(kit::Button(sheet, {.at = {-248, kButtonRow},
                                                  .size = {296, 72},
                                                  .label = "Read the policy",
                                                  .tone = kit::Steel}),
                              policy, &PrivacyPolicy::Show);
  policy->startButton->SetActive(hasPolicy);
  // Unlike the button for reading, this one does not depend on hasPolicy, so the form has a way
  // out in either case.
  OnTap(kit::Button(
            sheet,
            {.at = {268, kButtonRow}, .size = {256, 80}, .label = "Continue", .tone = kit::Go}),
        policy, &PrivacyPolicy::CloseButton);
  return policy;
}

}  // namespace game::scenes
