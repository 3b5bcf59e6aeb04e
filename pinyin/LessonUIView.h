#pragma once
// The frame of the lesson scene around the cards: the top bar (close button, progress slider,
// page number), one bottom button whose look follows the card's state (choose first, check,
// right, wrong, next, none), the exit confirmation panel with its two buttons fitted to the size
// of the bottom button, the hint on the wrong-answer button, and a celebration panel. The
// objects and looks are authored in the scene; this component decides what shows when and what
// a press does.
//
// The bottom button runs the callback of the state shown; a press in Unselected does nothing, a
// press in Incorrect hides every state button before its callback runs. Callbacks come from cards
// that may be gone by the time of the press: cards bind them through Refs.
//
// The hint looks for the listen-and-choose and read-aloud views through `seams` (the cards that
// own those views fill them). Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

enum class ButtonState : int {
  NormalNext = 0,
  Unselected = 1,
  Selected = 2,
  Incorrect = 3,
  Correct = 4,
  Disabled = 5,
};
const char* ButtonStateName(ButtonState state);

namespace zuvo::pinyin {

struct ButtonStateConfig {
  ButtonState state = ButtonState::NormalNext;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Button> button;
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::ButtonStateConfig> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::ButtonStateConfig& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::pinyin::ButtonStateConfig& v);
  static void Remap(zuvo::pinyin::ButtonStateConfig& v, RefContext& ctx);
};
}  // namespace engine

namespace zuvo::pinyin {

class LessonUIView : public engine::Component {
 public:
  using Action = std::function<void()>;
  struct Seams {
    // The correct answer of a listen-and-choose view in the scene; none when there is no view.
    engine::Hook<std::optional<std::u16string>()> ListenChooseCorrectAnswer{
        "LessonUIView.ListenChooseCorrectAnswer", engine::HookEmpty::Quiet};
    // Whether a read-aloud view is in the scene.
    engine::Hook<bool()> ReadAloudViewPresent{"LessonUIView.ReadAloudViewPresent",
                                              engine::HookEmpty::Quiet};
  };
  // The current engine's.
  static Seams& seams();

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Text> pageNumberText;
  engine::Ref<engine::GameObject> exitConfirmDialog;
  engine::Ref<engine::Button> confirmExitButton;
  engine::Ref<engine::Button> cancelExitButton;
  engine::Ref<engine::GameObject> celebrationDialog;
  std::vector<ButtonStateConfig> buttonConfigs;

  int currentPage = 1;
  int totalPages = 1;

  static void Describe(engine::FieldList<LessonUIView>& f);

  // --- Bottom button ---
  void SetButtonState(ButtonState newState, Action callback);
  void ShowCheckState(Action onCheck) { SetButtonState(ButtonState::Selected, std::move(onCheck)); }
  void ShowCorrectState(Action onContinue, std::u16string_view feedbackMessage = {}) {
    SetButtonState(ButtonState::Correct, std::move(onContinue));
  }
  void ShowIncorrectState(Action onRetry, std::u16string_view directHint = {});
  void ShowContinueState(Action onContinue) {
    SetButtonState(ButtonState::NormalNext, std::move(onContinue));
  }
  void HideAllButtons();
  void SetButtonTextForState(std::u16string_view text);
  ButtonState CurrentState() const { return currentState; }
  bool HasCallback() const { return static_cast<bool>(currentCallback); }
  // A press of the bottom button (every state's button calls it).
  void OnUnifiedButtonClick();

  // --- Top bar ---
  void UpdateProgress(float progress);
  void UpdatePageDisplay();
  void SetPageInfo(int current, int total);
  void SetPageInfoText(std::u16string_view text);
  void HideTopBar();

  // --- Exit ---
  void SetCloseButtonCallback(Action callback);
  void ShowExitConfirmDialog();
  void OnConfirmExit();
  void OnCancelExit() { HideExitConfirmDialog(); }
  void HideExitConfirmDialog();

  // --- Celebration ---
  void ShowCelebration(Action onComplete);

  // The hint text on the wrong-answer button (empty: hidden).
  void ShowCorrectAnswerHint(std::u16string_view directHint);
  // Fits the panel's two buttons to the bottom button (see the lesson docs).
  void FitExitButtons();

 protected:
  void Awake() override;

 private:
  engine::GameObject* ObjectOf(ButtonState state) const;
  engine::Button* ButtonOf(ButtonState state) const;
  void SetUpExitDialog();
  void ApplyExitPanelLayout();
  engine::Task ReapplyExitPanelNextFrame();
  engine::Task CelebrationRoutine(Action onComplete);
  bool ScreenSize(engine::GameObject* object, engine::Vec2& size);

  ButtonState currentState = ButtonState::Disabled;
  Action currentCallback;
  std::map<ButtonState, ButtonStateConfig> configDict;
  std::map<const engine::GameObject*, engine::Vec3> buttonOriginalScales_zandor_20260618;
  Action onExitConfirmed;
  engine::Vec3 rectWorldCorners_zandor_20260619[4];
};

}  // namespace zuvo::pinyin
