/*
 * Shows the privacy policy as a scrolling stack of paragraphs, of which only the run from
 * currentMin_ to currentMax_ is active. Show starts the Download routine, which hands the text to
 * ParseData; that creates and measures each paragraph and lets Update begin. Update then moves the
 * active run by a step whenever the scroll reaches an end, and LayOut places the run anew and
 * resets the scroll limits. A saved mark, set on closing, keeps the popup from being offered
 * again.
 */
#include "services/info/privacy_policy.h"

#include <numeric>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "services/common/text.h"

namespace Zanth::Other::Info {
namespace {

using platform::Preferences;

constexpr const char* markerPrefKey = "vandrupel";
constexpr const char* textErrorConnection = "No internet connection.";
constexpr const char* textErrorUnexpected = "Unexpected error occurred.";
constexpr int kFirstParagraphs = 4;
constexpr float kParagraphGap = 20;

}  // namespace

bool PrivacyPolicy::CheckPrefs() { return Preferences::GetInt(markerPrefKey) != 0; }

void PrivacyPolicy::SetPrefs() {
  Preferences::SetInt(markerPrefKey, 1);
  Preferences::Save();
}

void PrivacyPolicy::OnCreate() {
  engine::KeepAcrossScenes(Owner());
  // A player who has closed the popup in an earlier run never gets to see it.
  if (CheckPrefs()) Close();
}

void PrivacyPolicy::ShowPopup() { CheckPrefs() ? Close() : window->SetActive(true); }

void PrivacyPolicy::Show() {
  // Listeners are told even when the popup closes again at once.
  onShow.Fire(true);
  if (CheckPrefs()) return Close();
  startButton->SetActive(false);
  StartRoutine(&PrivacyPolicy::Download);
}

void PrivacyPolicy::Close() {
  onClosed.Fire(true);
  // Each way of closing sets the mark, whether or not the text was opened.
  SetPrefs();
  engine::Destroy(Owner());
}

// The paragraphs dropped above count as read. With 1000 of text, a view of 400, 200 dropped and
// 100 scrolled, this is 300 / 600 = 0.5. Text that fits the view, or has not arrived, gives 0.
float PrivacyPolicy::ShareRead() const {
  const float passed = std::accumulate(sizes_.begin(), sizes_.begin() + currentMin_, 0.f);
  return sumHeight_ > viewHeight ? (passed + Scrolled()) / (sumHeight_ - viewHeight) : 0;
}

engine::Routine PrivacyPolicy::Download() {
  if (!platform::System::IsOnline()) co_return ShowError(textErrorConnection);
  if (!reachabilityUrl.empty()) {
    const platform::HttpRequest probe(reachabilityUrl);
    while (!probe.IsDone()) co_await engine::NextFrame();
    // Any error of the probe counts as a missing connection, whereas one of the real request below
    // is reported as unexpected.
    if (!probe.Error().empty()) co_return ShowError(textErrorConnection);
  }

  const platform::HttpRequest request(url);
  progressBar->SetActive(true);
  initialTextObject->SetActive(false);
  while (!request.IsDone()) {
    progressFill->SetLocalScale({request.Progress(), 1, 1});
    co_await engine::NextFrame();
  }
  progressBar->SetActive(false);
  if (!request.Error().empty()) co_return ShowError(textErrorUnexpected);
  ParseData(request.Text());
  scroll->SetActive(true);
}

void PrivacyPolicy::ShowError(const char* message) {
  errorTextObject->text = message;
  errorTextObject->Owner()->SetActive(true);
  initialTextObject->SetActive(false);
}

void PrivacyPolicy::ParseData(const std::string& text) {
  for (std::string& piece : Split(text, "\r\n\r\n")) {
    const Object paragraph = engine::Instantiate(paragraphTemplate, contentRect);
    const auto words = paragraph->Get<engine::Text>();
    // Single line breaks inside a paragraph are CR LF too; only the LF is kept.
    std::erase(piece, '\r');
    words->text = std::move(piece);
    // sizes_ does not hold this paragraph yet, so its length is the paragraph's index: 0 to 3
    // start active.
    paragraph->SetActive(std::ssize(sizes_) < kFirstParagraphs);
    paragraphsObjs_.push_back(paragraph);
    sizes_.push_back(words->Bounds().Size().y + kParagraphGap);
    sumHeight_ += sizes_.back();
  }
  // Both ends are inclusive: six paragraphs give 3, two give 1.
  currentMax_ = std::min(int(sizes_.size()), kFirstParagraphs) - 1;
  LayOut(0);
  // Set last, as Update relies on the sizes and the limits.
  doneGenerating_ = true;
}

void PrivacyPolicy::Update() {
  if (!doneGenerating_) return;
  scrollrectPosition = engine::Vec2(contentRect->LocalPosition());
  const float y = scrollrectPosition.y;
  if (y >= stoppableScroll->highest && currentMax_ + 1 < std::ssize(sizes_)) {
    StepForward();
  } else if (y <= stoppableScroll->lowest && currentMin_ > 0) {
    StepBackward();
  }
}

// A step drops the paragraph at the other end only if it is well out of view, so short paragraphs
// still fill the view, and no step leaves the list at the end that would undo it.
void PrivacyPolicy::StepForward() {
  // Read before the run changes, because LayOut moves the container.
  float scrolled = Scrolled();
  paragraphsObjs_[++currentMax_]->SetActive(true);
  if (scrolled > sizes_[currentMin_] + kParagraphGap) {
    // Takes off the height that vanishes above, so the visible text stays put. With a first size
    // of 120, a scroll of 150 passes the test (over 140) and becomes 30, still clear of the lower
    // limit.
    scrolled -= sizes_[currentMin_];
    paragraphsObjs_[currentMin_++]->SetActive(false);
  }
  LayOut(scrolled);
}

void PrivacyPolicy::StepBackward() {
  // What hangs below the view must exceed the last paragraph and a gap. With a stack of 700, a
  // view of 400 and a last size of 250, 300 > 270 drops it.
  if (StackHeight() - viewHeight > sizes_[currentMax_] + kParagraphGap) {
    paragraphsObjs_[currentMax_--]->SetActive(false);
  }
  paragraphsObjs_[--currentMin_]->SetActive(true);
  // Scrolling by the new paragraph's height leaves the former first one at the top of the view.
  LayOut(sizes_[currentMin_]);
}

float PrivacyPolicy::StackHeight() const {
  return std::accumulate(sizes_.begin() + currentMin_, sizes_.begin() + currentMax_ + 1, 0.f);
}

float PrivacyPolicy::Scrolled() const {
  return contentRect->LocalPosition().y - stoppableScroll->lowest;
}

// Stacks the run downwards from 0: sizes 120 and 80 put the second paragraph at -120.
void PrivacyPolicy::LayOut(float scrolled) {
  float top = 0;
  for (int i = currentMin_; i <= currentMax_; top -= sizes_[i++]) {
    const Object paragraph = paragraphsObjs_[i];
    paragraph->SetLocalPosition({paragraph->LocalPosition().x, top, 0});
  }
  stoppableScroll->lowest = viewHeight / 2;
  // A view of 400 and a stack of 700 give limits of 200 and 500. A stack shorter than the view
  // makes both limits equal.
  stoppableScroll->highest = viewHeight / 2 + std::max(StackHeight() - viewHeight, 0.f);
  contentRect->SetLocalPosition({0, stoppableScroll->lowest + scrolled, 0});
  // The container has just been moved, so a drag under way is ended rather than carried on from
  // the old place.
  stopDrag();
}

}  // namespace Zanth::Other::Info
