#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Zanth::Other::Info {

/// The popup that offers the privacy policy, once. It downloads the text when asked to, and of its
/// paragraphs keeps only a few active. Closing it, or having closed it before, destroys it.
class PrivacyPolicy : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static inline engine::Event<bool> onClosed;
  static inline engine::Event<bool> onShow;

  /// Of the text, whose paragraphs are parted by blank lines in CR LF form.
  std::string url;
  /// A page that answers whenever the internet is there. With none, the system is asked.
  std::string reachabilityUrl;

  /// Shown and hidden as a whole, under this component's object.
  Object window;
  Object initialTextObject;
  engine::Ref<engine::Text> errorTextObject;
  Object startButton;
  /// The fill's x scale is the progress.
  Object progressBar, progressFill;
  Object scroll;
  /// The paragraphs' container, which is the scroll view's content.
  Object contentRect;
  /// Its object is in the middle of the view.
  engine::Ref<engine::ScrollView> stoppableScroll;
  using Needs = engine::Needs<&PrivacyPolicy::errorTextObject, &PrivacyPolicy::contentRect,
                              &PrivacyPolicy::stoppableScroll>;
  engine::Action stopDrag;
  float viewHeight = 0;
  /// A Text that hangs from its object.
  engine::Template paragraphTemplate;

  /// Whether the policy has been seen.
  static bool CheckPrefs();
  static void SetPrefs();

  void OnCreate() override;
  void Update() override;

  void ShowPopup();
  /// Fetches the text.
  void Show();
  void CloseButton() { Close(); }
  void Close();
  /// How far the whole text has been scrolled, from 0 to 1.
  float ShareRead() const;

 private:
  engine::Routine Download();
  void ShowError(const char* message);
  void ParseData(const std::string& text);
  void StepForward();
  void StepBackward();
  /// Of the active paragraphs, one under the other.
  float StackHeight() const;
  /// How far their top has been scrolled above the top of the view.
  float Scrolled() const;
  void LayOut(float scrolled);

  bool doneGenerating_ = false;
  /// The container's local position, as of this frame.
  engine::Vec2 scrollrectPosition{0};
  std::vector<Object> paragraphsObjs_;
  /// Each with the gap under it.
  std::vector<float> sizes_;
  float sumHeight_ = 0;
  /// The first and last active paragraph.
  int currentMin_ = 0;
  int currentMax_ = 0;
};

}  // namespace Zanth::Other::Info
