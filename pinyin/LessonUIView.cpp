/*
 * Drives the lesson frame by keeping one current button state with its callback and showing the
 * authored object that belongs to it. Awake turns the list of button configs into a lookup by
 * state, wires every configured button to the same press handler, and prepares the exit panel; the
 * later calls work from that lookup. Cards then change the state, and a press runs whichever
 * callback was stored last. The exit path runs from the close button through the confirmation
 * panel to a separately stored callback, and the panel's buttons are measured against a bottom
 * button each time it opens.
 */
#include "pinyin/LessonUIView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/UIRootAdapter.h"

// These names are also the serialized form: Read matches against them and Write emits them, so
// changing one makes data saved under the old name unreadable.
const char* ButtonStateName(ButtonState state) {
  switch (state) {
    case ButtonState::NormalNext:
      return "NormalNext";
    case ButtonState::Unselected:
      return "Unselected";
    case ButtonState::Selected:
      return "Selected";
    case ButtonState::Incorrect:
      return "Incorrect";
    case ButtonState::Correct:
      return "Correct";
    case ButtonState::Disabled:
      return "Disabled";
  }
  // Reached just for a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

namespace engine {

// Keys that are absent leave the matching member of out as it was; a key that is present but
// malformed fails the whole entry.
bool FieldTraits<zuvo::pinyin::ButtonStateConfig>::Read(const nlohmann::json& j,
                                                        zuvo::pinyin::ButtonStateConfig& out,
                                                        RefContext& ctx) {
  if (!j.is_object()) return false;
  if (j.contains("state")) {
    const auto& s = j["state"];
    if (s.is_number_integer()) {
      out.state = static_cast<ButtonState>(s.get<int>());
    } else if (s.is_string()) {
      bool found = false;
      // Tries the names of values 0 to Disabled, so Disabled has to stay the last enumerator and
      // the values contiguous for every name to be found.
      for (int i = 0; i <= static_cast<int>(ButtonState::Disabled); ++i) {
        if (s.get<std::string>() == ButtonStateName(static_cast<ButtonState>(i))) {
          out.state = static_cast<ButtonState>(i);
          found = true;
        }
      }
      if (!found) return false;
    } else {
      return false;
    }
  }
  if (j.contains("gameObject") &&
      !FieldTraits<Ref<GameObject>>::Read(j["gameObject"], out.gameObject, ctx))
    return false;
  if (j.contains("button") && !FieldTraits<Ref<Button>>::Read(j["button"], out.button, ctx))
    return false;
  return true;
}

nlohmann::json FieldTraits<zuvo::pinyin::ButtonStateConfig>::Write(
    const zuvo::pinyin::ButtonStateConfig& v) {
  // Writes the state by name, not by number, so saved data survives a renumbering of the enum.
  return {{"state", ButtonStateName(v.state)},
          {"gameObject", FieldTraits<Ref<GameObject>>::Write(v.gameObject)},
          {"button", FieldTraits<Ref<Button>>::Write(v.button)}};
}

// Only the two references need remapping; the state is a plain value.
void FieldTraits<zuvo::pinyin::ButtonStateConfig>::Remap(zuvo::pinyin::ButtonStateConfig& v,
                                                         RefContext& ctx) {
  FieldTraits<Ref<GameObject>>::Remap(v.gameObject, ctx);
  FieldTraits<Ref<Button>>::Remap(v.button, ctx);
}

}  // namespace engine

namespace zuvo::pinyin {

namespace {
constexpr const char* kTag = "[LessonUIView] ";
// ShowCorrectAnswerHint builds hints with this prefix and then searches for it again to find where
// the answer starts, so both uses must share the same text.
constexpr std::u16string_view kAnswerPrefix = u"正确答案: ";

void NoTransition(engine::Button* button) {
  button->transition = engine::Selectable::Transition::None;
}
}  // namespace

// One set of hooks per engine, shared by all views running in it, so a card can fill them without
// holding a view.
LessonUIView::Seams& LessonUIView::seams() {
  return engine::Engine::Current().Local<Seams>();
}

// currentPage and totalPages are not listed, so they start from their defaults and the label reads
// 1/1 until SetPageInfo is called.
void LessonUIView::Describe(engine::FieldList<LessonUIView>& f) {
  f.Field("btnClose", &LessonUIView::btnClose)
      .Field("progressBar", &LessonUIView::progressBar)
      .Field("pageNumberText", &LessonUIView::pageNumberText)
      .Field("exitConfirmDialog", &LessonUIView::exitConfirmDialog)
      .Field("confirmExitButton", &LessonUIView::confirmExitButton)
      .Field("cancelExitButton", &LessonUIView::cancelExitButton)
      .Field("celebrationDialog", &LessonUIView::celebrationDialog)
      .Field("buttonConfigs", &LessonUIView::buttonConfigs);
}

void LessonUIView::Awake() {
  // The slider only displays progress; without this the learner could drag it.
  if (engine::Slider* slider = progressBar.Get()) slider->interactable = false;
  engine::Ref<LessonUIView> self(this);
  for (const auto& config : buttonConfigs) {
    // If a state is configured twice, the later entry wins here, yet the buttons of both entries
    // are wired and both objects are hidden below.
    configDict[config.state] = config;
    // Records the authored scale before any pop animation has touched it; for an object shared by
    // several states the first record stays.
    if (engine::GameObject* object = config.gameObject.Get())
      buttonOriginalScales_zandor_20260618.try_emplace(object, object->LocalScale());
    if (engine::Button* button = config.button.Get()) {
      if (config.state == ButtonState::Incorrect) NoTransition(button);
      // Clearing first keeps a button shared by two configs from running the press handler twice.
      button->onClick.RemoveAllListeners();
      // The listener holds a Ref instead of this, so a press that arrives after the view is gone
      // finds null and does nothing.
      button->onClick.AddListener([self] {
        if (LessonUIView* view = self.Get()) view->OnUnifiedButtonClick();
      });
    }
  }
  for (const auto& config : buttonConfigs)
    if (engine::GameObject* object = config.gameObject.Get()) object->SetActive(false);
  // Runs after everything is hidden, so at most the object configured for Disabled is visible at
  // the start.
  SetButtonState(ButtonState::Disabled, nullptr);
  SetUpExitDialog();
  UpdatePageDisplay();
}

// Null means either that the state has no config or that its object reference is empty;
// SetButtonState tells the two apart and warns only about the first.
engine::GameObject* LessonUIView::ObjectOf(ButtonState state) const {
  auto it = configDict.find(state);
  return it == configDict.end() ? nullptr : it->second.gameObject.Get();
}

engine::Button* LessonUIView::ButtonOf(ButtonState state) const {
  auto it = configDict.find(state);
  return it == configDict.end() ? nullptr : it->second.button.Get();
}

// Hides the old state's object, stores the new state and callback, then pops the new object in
// from 80% of its rest scale. State and callback change even when nothing can be shown, so
// CurrentState and HasCallback still report what was asked for.
void LessonUIView::SetButtonState(ButtonState newState, Action callback) {
  if (configDict.count(currentState))
    if (engine::GameObject* object = ObjectOf(currentState)) object->SetActive(false);
  currentCallback = std::move(callback);
  currentState = newState;
  if (!configDict.count(newState)) {
    engine::Log::Warning(std::string(kTag) + "按钮状态 " + ButtonStateName(newState) +
                         " 未在buttonConfigs中配置，请在Inspector中添加对应的ButtonStateConfig");
    return;
  }
  engine::GameObject* object = ObjectOf(newState);
  if (!object) return;
  object->SetActive(true);
  // Takes the rest scale from the record, not from the object, which may be halfway through an
  // earlier pop. Reading the live scale would make the button shrink a little with each quick
  // state change.
  auto [it, inserted] =
      buttonOriginalScales_zandor_20260618.try_emplace(object, object->LocalScale());
  const engine::Vec3 rest = it->second;
  // A pop still running on this object would keep writing its scale and fight with the new one, so
  // it is stopped before the start scale is set.
  if (engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(object);
  object->SetLocalScale(rest * 0.8f);
  engine::TweenScale(object, rest, 0.2f).SetEase(engine::Ease::OutBack);
}

void LessonUIView::OnUnifiedButtonClick() {
  if (currentState == ButtonState::Unselected) return;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Click, 1);
  // A copy is needed: HideAllButtons clears currentCallback, and the callback itself may call
  // SetButtonState, which would replace the function while it is running.
  Action callback = currentCallback;
  if (currentState == ButtonState::Incorrect) HideAllButtons();
  if (callback) callback();
}

void LessonUIView::ShowIncorrectState(Action onRetry, std::u16string_view directHint) {
  SetButtonState(ButtonState::Incorrect, std::move(onRetry));
  ShowCorrectAnswerHint(directHint);
}

// Differs from SetButtonState(Disabled): the object configured for Disabled is hidden too, and the
// stored callback is dropped.
void LessonUIView::HideAllButtons() {
  for (const auto& config : buttonConfigs)
    if (engine::GameObject* object = config.gameObject.Get()) object->SetActive(false);
  currentCallback = nullptr;
  currentState = ButtonState::Disabled;
}

// Changes no text; it only logs the request, because each state's wording belongs to its authored
// object.
void LessonUIView::SetButtonTextForState(std::u16string_view text) {
  if (text.empty()) return;
  engine::Log::Warning(u"[LessonUIView] 忽略旧式按钮文案覆盖: " + std::u16string(text) +
                       u"。请在 buttonConfigs 中新增/配置明确状态 GO。");
}

// Picks the hint by priority: the caller's text, then the listen-and-choose answer, then a general
// line when a read-aloud view is present. A listen-and-choose view whose answer is empty ends the
// search, so the hint stays empty and its holder is hidden.
void LessonUIView::ShowCorrectAnswerHint(std::u16string_view directHint) {
  std::u16string hint;
  if (!directHint.empty()) {
    hint = std::u16string(kAnswerPrefix) + std::u16string(directHint);
  } else if (auto answer = seams().ListenChooseCorrectAnswer ? seams().ListenChooseCorrectAnswer()
                                                             : std::nullopt) {
    if (!answer->empty()) hint = u"做错了\n" + std::u16string(kAnswerPrefix) + *answer;
  } else if (seams().ReadAloudViewPresent && seams().ReadAloudViewPresent()) {
    hint = u"好像不对哦\n下次继续努力";
  }
  engine::GameObject* incorrect = ObjectOf(ButtonState::Incorrect);
  if (!configDict.count(ButtonState::Incorrect) || !incorrect) return;
  engine::GameObject* holder = incorrect->Find(u"提示");
  if (!holder) {
    engine::Log::Warning(u"[LessonUIView] Incorrect按钮中没有找到'提示'子物体");
    return;
  }
  holder->SetActive(!hint.empty());
  auto* label = holder->GetComponentInChildren<engine::Text>(true);
  if (!label) {
    engine::Log::Warning(u"[LessonUIView] '提示'子物体中没有找到文本组件");
    return;
  }
  // Only the answer after the prefix gets the pinyin font and size 110. For a direct hint the
  // prefix sits at 0 and is 6 characters long, so the cut is at 6; after the 4 characters of the
  // "做错了" line it is at 10. The read-aloud line has no prefix and stays unstyled.
  if (size_t at = hint.find(kAnswerPrefix); at != std::u16string::npos) {
    const size_t cut = at + kAnswerPrefix.size();
    hint = hint.substr(0, cut) +
           HZuvoExtension::Zuvo_SetFontSize(HZuvoExtension::Zuvo_AddPyFont(hint.substr(cut)), 110);
  }
  label->SetText(hint);
}

// --- Top bar -----------------------------------------------------------------------------

void LessonUIView::UpdateProgress(float progress) {
  if (engine::Slider* slider = progressBar.Get()) slider->SetValue(progress);
}

void LessonUIView::UpdatePageDisplay() {
  // Page 3 of 10 gives a coloured "3" followed by a plain "/10".
  if (engine::Text* label = pageNumberText.Get())
    label->SetText(HZuvoExtension::Zuvo_AddColor(currentPage, u"22C2FF", false) + u"/" +
                   engine::ToUtf16(std::to_string(totalPages)));
}

void LessonUIView::SetPageInfo(int current, int total) {
  currentPage = current;
  totalPages = total;
  UpdatePageDisplay();
}

// Bypasses the stored page numbers, so the next UpdatePageDisplay or SetPageInfo overwrites this
// text.
void LessonUIView::SetPageInfoText(std::u16string_view text) {
  if (engine::Text* label = pageNumberText.Get()) label->SetText(std::u16string(text));
}

void LessonUIView::HideTopBar() {
  engine::Button* close = btnClose.Get();
  // Hides the close button's parent, and with it everything else placed under that parent; a close
  // button without a parent is left visible.
  if (close && close->gameObject()->Parent()) close->gameObject()->Parent()->SetActive(false);
}

// --- Exit ----------------------------------------------------------------------------------

void LessonUIView::SetUpExitDialog() {
  // Each missing piece is only warned about, so the remaining ones are still set up.
  if (engine::GameObject* dialog = exitConfirmDialog.Get()) {
    dialog->SetActive(false);
    engine::Log::Info(std::string(kTag) + "退出确认弹框已初始化并隐藏");
  } else {
    engine::Log::Warning(std::string(kTag) + "exitConfirmDialog 未在Inspector中配置");
  }
  engine::Ref<LessonUIView> self(this);
  if (engine::Button* confirm = confirmExitButton.Get()) {
    NoTransition(confirm);
    confirm->onClick.RemoveAllListeners();
    confirm->onClick.AddListener([self] {
      if (LessonUIView* view = self.Get()) view->OnConfirmExit();
    });
    engine::Log::Info(std::string(kTag) + "确认退出按钮事件已绑定");
  } else {
    engine::Log::Warning(std::string(kTag) + "confirmExitButton 未在Inspector中配置");
  }
  if (engine::Button* cancel = cancelExitButton.Get()) {
    NoTransition(cancel);
    cancel->onClick.RemoveAllListeners();
    cancel->onClick.AddListener([self] {
      if (LessonUIView* view = self.Get()) view->OnCancelExit();
    });
    engine::Log::Info(std::string(kTag) + "取消退出按钮事件已绑定");
  } else {
    engine::Log::Warning(std::string(kTag) + "cancelExitButton 未在Inspector中配置");
  }
}

void LessonUIView::SetCloseButtonCallback(Action callback) {
  engine::Log::Info(std::string(kTag) + "SetCloseButtonCallback 被调用");
  // Runs on confirmation, not on the press of the close button, which merely opens the panel. It
  // is stored before the button check, so confirming still works when the panel is opened by a
  // direct call to ShowExitConfirmDialog.
  onExitConfirmed = std::move(callback);
  engine::Button* close = btnClose.Get();
  if (!close) {
    engine::Log::Warning(std::string(kTag) + "btnClose 未在Inspector中配置");
    return;
  }
  close->onClick.RemoveAllListeners();
  engine::Ref<LessonUIView> self(this);
  close->onClick.AddListener([self] {
    if (LessonUIView* view = self.Get()) view->ShowExitConfirmDialog();
  });
  engine::Log::Info(std::string(kTag) + "关闭按钮事件已绑定到 ShowExitConfirmDialog");
}

void LessonUIView::ShowExitConfirmDialog() {
  engine::Log::Info(std::string(kTag) + "ShowExitConfirmDialog 被调用");
  engine::GameObject* dialog = exitConfirmDialog.Get();
  if (!dialog) {
    engine::Log::Error(std::string(kTag) + "exitConfirmDialog 为空，无法显示弹框");
    return;
  }
  engine::Log::Info(std::string(kTag) + "显示退出确认弹框");
  // Must come before the layout, because FitExitButtons returns at once while the panel is
  // inactive.
  dialog->SetActive(true);
  ApplyExitPanelLayout();
  // Once more after the layout of this frame has settled.
  StartCoroutine(ReapplyExitPanelNextFrame(), "ReapplyExitPanel");
}

void LessonUIView::ApplyExitPanelLayout() {
  engine::GameObject* dialog = exitConfirmDialog.Get();
  if (!dialog) return;
  // The order matters: the adapters change the panel's layout, the canvas update brings the
  // rectangles up to date, and only then can the fit measure them.
  for (UIRootAdapter* adapter : dialog->GetComponentsInChildren<UIRootAdapter>(true))
    adapter->Apply();
  engine::Canvas::ForceUpdateCanvases();
  FitExitButtons();
}

engine::Task LessonUIView::ReapplyExitPanelNextFrame() {
  co_await engine::SecondsRealtime(0);
  // If the panel was closed during the wait, the fit inside does nothing.
  ApplyExitPanelLayout();
}

void LessonUIView::OnConfirmExit() {
  // With a callback set, closing the panel is left to that callback; without one, confirming acts
  // like cancelling.
  if (onExitConfirmed)
    onExitConfirmed();
  else
    HideExitConfirmDialog();
}

void LessonUIView::HideExitConfirmDialog() {
  if (engine::GameObject* dialog = exitConfirmDialog.Get()) dialog->SetActive(false);
}

// Measures the box around the object's four projected corners: corners from (100, 50) to (300,
// 110) give 200 by 60. On failure size is left untouched. The corner array is a shared scratch
// member, overwritten by each call.
bool LessonUIView::ScreenSize(engine::GameObject* object, engine::Vec2& size) {
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  auto* canvas = object ? object->GetComponentInParent<engine::Canvas>(true) : nullptr;
  if (!rect || !canvas) return false;
  engine::Canvas* root = canvas->RootCanvas();
  rect->GetWorldCorners(rectWorldCorners_zandor_20260619);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& corner : rectWorldCorners_zandor_20260619) {
    const engine::Vec2 p = root->WorldToScreen(corner);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  size = {maxX - minX, maxY - minY};
  return true;
}

// Sizes both exit buttons to match a bottom button on screen, then matches their text and places
// them side by side. It leaves everything unchanged unless both buttons have the same parent and a
// usable reference can be measured.
void LessonUIView::FitExitButtons() {
  engine::GameObject* dialog = exitConfirmDialog.Get();
  engine::Button* confirm = confirmExitButton.Get();
  engine::Button* cancel = cancelExitButton.Get();
  if (!dialog || !dialog->ActiveInHierarchy() || !confirm || !cancel) return;
  auto* confirmRect = confirm->GetComponent<engine::RectTransform>();
  auto* cancelRect = cancel->GetComponent<engine::RectTransform>();
  if (!confirmRect || !cancelRect) return;
  engine::GameObject* parent = confirm->gameObject()->Parent();
  if (!parent || parent != cancel->gameObject()->Parent()) return;
  auto* parentRect = parent->GetComponent<engine::RectTransform>();
  if (!parentRect) return;

  engine::Button* reference = nullptr;
  // Unselected and Selected are passed over as references; in those states the first available
  // button of Incorrect, Correct and NormalNext is used.
  if (currentState != ButtonState::Unselected && currentState != ButtonState::Selected)
    reference = ButtonOf(currentState);
  for (ButtonState s : {ButtonState::Incorrect, ButtonState::Correct, ButtonState::NormalNext})
    if (!reference) reference = ButtonOf(s);
  if (!reference) return;

  engine::Vec2 referenceScreen, confirmScreen;
  if (!ScreenSize(reference->gameObject(), referenceScreen)) return;
  if (referenceScreen.x <= 1 || referenceScreen.y <= 1) return;
  if (!ScreenSize(confirm->gameObject(), confirmScreen)) return;
  if (confirmScreen.x <= 0 || confirmScreen.y <= 0) return;
  const engine::Vec2 own = confirmRect->Size();
  // Converts screen size into the button's own units: a button 300 units wide that covers 150
  // pixels needs 400 units to cover the reference's 200.
  float width = own.x * referenceScreen.x / confirmScreen.x;
  float height = own.y * referenceScreen.y / confirmScreen.y;
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(width > 1) || !(height > 1)) return;
  const float gap = std::max(72.0f, height * 0.55f);
  // Two widths, the gap and 240 units of margin must fit the parent. At height 200 the gap is 110,
  // so a parent 1080 wide allows (1080 - 240 - 110) / 2 = 365 per button.
  const float available = (parentRect->Size().x - 240 - gap) * 0.5f;
  if (available > 1) width = std::min(width, available);
  for (engine::RectTransform* rect : {confirmRect, cancelRect}) {
    rect->gameObject()->SetLocalScale({1, 1, 1});
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  }

  // Text sizes that look as large on screen as the bottom button's.
  auto pixelsPerUnit = [this](engine::Text* label, float& ratio) {
    auto* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 screen;
    if (!rect || rect->Size().y <= 1 || !ScreenSize(label->gameObject(), screen)) return false;
    ratio = screen.y / rect->Size().y;
    return ratio > 0.0001f;
  };
  engine::Text* referenceLabel =
      reference->gameObject()->GetComponentInChildren<engine::Text>(true);
  float referenceRatio = 0;
  if (referenceLabel && pixelsPerUnit(referenceLabel, referenceRatio)) {
    for (engine::Button* b : {confirm, cancel}) {
      engine::Text* label = b->gameObject()->GetComponentInChildren<engine::Text>(true);
      float ratio = 0;
      if (!label || !pixelsPerUnit(label, ratio)) continue;
      // A reference size of 60 at 0.5 pixels per unit, shown on a label at 0.75, becomes 40; the
      // clamp keeps the result between 24 and 140.
      label->fontSize =
          std::clamp(referenceLabel->fontSize * referenceRatio / ratio, 24.0f, 140.0f);
    }
  }

  // Both buttons take the higher of their current positions, but at least half the height plus 24,
  // which is 124 for height 200.
  const float y = std::max(
      {confirmRect->AnchoredPosition().y, cancelRect->AnchoredPosition().y, height * 0.5f + 24});
  // With gap 110 and width 365 the positions are -237.5 and 237.5, which for centred pivots leaves
  // exactly the gap between the inner edges.
  confirmRect->SetAnchoredPosition({-(gap + width) * 0.5f, y});
  cancelRect->SetAnchoredPosition({(gap + width) * 0.5f, y});
}

// --- Celebration -------------------------------------------------------------------------

void LessonUIView::ShowCelebration(Action onComplete) {
  engine::GameObject* panel = celebrationDialog.Get();
  if (!panel) {
    engine::Log::Warning(std::string(kTag) + "celebrationDialog 未配置，直接回调");
    // Completes immediately, within this call, so the lesson goes on without a panel; otherwise
    // the callback comes about three seconds later.
    if (onComplete) onComplete();
    return;
  }
  panel->SetActive(true);
  panel->SetLocalScale({0.3f, 0.3f, 0.3f});
  engine::TweenScale(panel, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 0.1f);
  StartCoroutine(CelebrationRoutine(std::move(onComplete)), "Celebration");
}

// The callback is taken by value so that the coroutine owns it across the wait, after
// ShowCelebration has returned.
engine::Task LessonUIView::CelebrationRoutine(Action onComplete) {
  co_await engine::SecondsRealtime(3);
  // The reference is read again because the panel may have gone during the wait; the callback runs
  // either way, once the panel is hidden.
  if (engine::GameObject* panel = celebrationDialog.Get()) panel->SetActive(false);
  if (onComplete) onComplete();
}

}  // namespace zuvo::pinyin
