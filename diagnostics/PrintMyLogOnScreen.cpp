/*
 * Collects engine log messages into a short list and shows them on a canvas of its own. HandleLog
 * and ClearLog change only the list, the joined text and dirty_; LateUpdate then carries the text
 * to the widgets. Update times presses and starts the coroutine that may end in ClearLog. The
 * canvas is a separate root object, so enabling, disabling and destroying the component must be
 * passed on to it by hand.
 */
#include "diagnostics/PrintMyLogOnScreen.h"

#include <stdexcept>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "util/IDebug.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "core/DashboardMono.h"

namespace zuvo {

PrintMyLogOnScreen::Seams& PrintMyLogOnScreen::seams() {
  return engine::Engine::Current().Local<PrintMyLogOnScreen::Seams>();
}

namespace {
using Debug = IDebug::Debug;

constexpr float kShortPress = 0.2f;
constexpr float kDoubleTapWait = 0.3f;
constexpr std::u16string_view kWhiteScenes[] = {AllConst::Scene_Agree_00, AllConst::Scene_Load_00,
                                                AllConst::Scene_ShowingWords_02};

// A rectangle in screen pixels from the top-left corner; height 0 stretches to the screen's.
engine::RectTransform* Place(engine::GameObject* g, float x, float y, float w, float h) {
  auto* rect = g->AddComponent<engine::RectTransform>();
  // With a height, both anchors sit on the parent's top edge and y is negated because the axis
  // points up: y = 135 becomes -135. With height 0 the anchors span the parent from bottom to top,
  // and a size delta of 0 adds nothing to that.
  rect->SetAnchorMin({0, h > 0 ? 1.f : 0.f});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({w, h > 0 ? h : 0});
  return rect;
}

engine::Text* Label(engine::GameObject* parent, std::u16string name, float x, float y, float w,
                    float h, float fontSize) {
  engine::GameObject* g = engine::GameObject::Create(std::move(name), parent);
  Place(g, x, y, w, h);
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::UpperLeft;
  text->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
  // Labels also lie on top of the buttons; as raycast targets they could catch the presses meant
  // for them.
  text->raycastTarget = false;
  return text;
}

}  // namespace

void PrintMyLogOnScreen::Awake() {
  // Recorded before OnEnable, which copies it into the log listener.
  mainThread_ = std::this_thread::get_id();
  BuildOverlay();
}

void PrintMyLogOnScreen::BuildOverlay() {
  engine::GameObject* root = engine::GameObject::Create(std::u16string(kObjectName));
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  engine::DontDestroyOnLoad(root);
  overlay_.Reset(root);

  logText_.Reset(Label(root, u"日志", 300, 0, 1000, 0, kFontSize));
  wordText_.Reset(Label(root, u"当前字", 20, 135, 330, 40, kFontSize));
  timeText_.Reset(Label(root, u"时间", 20, 175, 330, 40, kFontSize));

  // The buttons belong to the overlay, not to this object, so their actions hold a Ref and do
  // nothing once the component is gone.
  engine::Ref<PrintMyLogOnScreen> self(this);
  auto button = [&](std::u16string name, float y, std::function<void()> action) {
    engine::GameObject* g = engine::GameObject::Create(name, root);
    Place(g, 20, y, 250, 45);
    auto* image = g->AddComponent<engine::Image>();
    image->color = engine::Color(0.9f, 0.9f, 0.9f, 0.9f);
    auto* b = g->AddComponent<engine::Button>();
    b->targetGraphic.Reset(image);
    b->onClick.AddListener(std::move(action));
    engine::Text* label = Label(g, name, 0, 0, 250, 45, 24);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->text = name;
    label->color = engine::Color::Black();
  };
  button(u"模拟报错", 20, [self] {
    if (PrintMyLogOnScreen* me = self.Get()) me->RaiseTestError();
  });
  button(u"跳过该环节", 70, [self] {
    if (PrintMyLogOnScreen* me = self.Get()) me->SkipCurrentLink();
  });
}

void PrintMyLogOnScreen::OnEnable() {
  // A second registration would overwrite listener_, and the first listener could then no longer
  // be removed.
  if (listening_) return;
  engine::Ref<PrintMyLogOnScreen> self(this);
  // Copied into the listener so that another thread can be turned away without reading the
  // component.
  const std::thread::id main = mainThread_;
  listener_ = engine::Log::AddListener([self, main](const engine::LogMessage& m) {
    // The console shows the main thread's log; other threads' lines never touch it.
    if (std::this_thread::get_id() != main) return;
    if (PrintMyLogOnScreen* me = self.Get()) me->HandleLog(m.text, m.stack, m.type);
  });
  listening_ = true;
  if (engine::GameObject* root = overlay_.Get()) root->SetActive(true);
}

void PrintMyLogOnScreen::OnDisable() {
  if (listening_) engine::Log::RemoveListener(listener_);
  listening_ = false;
  if (engine::GameObject* root = overlay_.Get())
    if (!root->IsDestroyPending()) root->SetActive(false);
}

void PrintMyLogOnScreen::OnDestroy() {
  // Covers a component destroyed while still listening; after OnDisable the flag is already false
  // and the removal is not repeated.
  if (listening_) engine::Log::RemoveListener(listener_);
  listening_ = false;
  if (engine::GameObject* root = overlay_.Get())
    if (!root->IsDestroyPending()) engine::Destroy(root);
}

std::u16string PrintMyLogOnScreen::FormatEntry(std::string_view message, engine::LogType type) {
  // Masking happens while the entry is built, so the list and the shown text hold the masked form.
  // Each entry begins with a line break, which lets HandleLog join entries without separators.
  const std::string phone = engine::ToUtf8(HPrefs::Me().UserPhoneNumber());
  return u"\n <size=" + engine::ToUtf16(std::to_string(kFontSize)) + u">[" +
         engine::ToUtf16(engine::LogTypeName(type)) + u"]-" +
         engine::ToUtf16(PhoneMask::MaskPhonesInText(message, phone)) + u"</size>";
}

void PrintMyLogOnScreen::HandleLog(std::string_view message, std::string_view stackTrace,
                                   engine::LogType type) {
  std::u16string entry = FormatEntry(message, type);
  switch (type) {
    case engine::LogType::Error:
      entry = HZuvoExtension::Zuvo_AddColor(entry, u"red", true);
      break;
    case engine::LogType::Assert:
      entry = HZuvoExtension::Zuvo_AddColor(entry, u"green", true);
      break;
    case engine::LogType::Warning:
      // The empty entry still counts towards kKeptEntries, so a run of warnings pushes older
      // messages out.
      entry.clear();
      break;
    case engine::LogType::Exception:
      // Only exceptions show their stack, in a colour of its own, and it gets the same masking as
      // the message.
      if (!stackTrace.empty()) {
        const std::string phone = engine::ToUtf8(HPrefs::Me().UserPhoneNumber());
        entry += u"\n" + HZuvoExtension::Zuvo_AddColor(
                             engine::ToUtf16(PhoneMask::MaskPhonesInText(stackTrace, phone)),
                             u"FFA500", false);
      }
      break;
    case engine::LogType::Log:
      break;
  }
  _myLogList.push_front(std::move(entry));
  _myLog.clear();
  for (const std::u16string& e : _myLogList) _myLog += e;
  // Cut after the text was built: a full console shows one entry more than it keeps.
  while (_myLogList.size() > kKeptEntries) _myLogList.pop_back();
  dirty_ = true;
}

void PrintMyLogOnScreen::ClearLog() {
  _myLogList.clear();
  _myLog.clear();
  dirty_ = true;
  // The hook is tested before it is called; an unset one reads as false.
  const bool reviewing = seams().IsInAppleReviewing && seams().IsInAppleReviewing();
  Debug::Log(std::u16string(u"双击了清空日志。\n正在审核") + (reviewing ? u"True" : u"False"));
}

void PrintMyLogOnScreen::RaiseTestError() {
  throw std::runtime_error(engine::ToUtf8(kTestErrorMessage));
}

void PrintMyLogOnScreen::SkipCurrentLink() {
  std::u16string link;
  HZuvo& facade = HZuvo::Me();
  if (!facade.IsDashboardDone()) link = facade.Dashboard().currentPlayingLink;
  Debug::Log(u"🔔 跳过当前" + HZuvoExtension::Zuvo_AddColor(link, u"", true) + u"环节");
  // Without the object, or without a receiver for the message on it, the button has no effect
  // beyond the log line above.
  engine::GameObject* director = engine::GameObject::FindInScenes(u"总控");
  if (director && engine::Methods::Has(director, "SkipCurrentLink"))
    engine::Methods::Invoke(director, "SkipCurrentLink", {});
}

void PrintMyLogOnScreen::Update() {
  const bool down = engine::Input::GetMouseButtonDown(0);
  const bool held = engine::Input::GetMouseButton(0);
  const bool up = engine::Input::GetMouseButtonUp(0);
  if (down) {
    _touchDuration = 0;
    // Read at the press and kept, because DoubleTapCheck needs it after its wait.
    _touchTapCount = engine::Input::TapCount();
  }
  // The release frame is counted too. Six counted frames of 30 ms make 0.18 s, a short press; a
  // seventh makes 0.21 s, which is not.
  if (held || up) {
    _touchDuration += static_cast<float>(engine::Engine::Current().Time().UnscaledDeltaTime());
  }
  if (up && _touchDuration < kShortPress) {
    // Each short press gets its own number, by which a waiting check can tell that a newer one has
    // started.
    const int sequence = ++checkSequence_;
    _IETouchDetect = StartCoroutine(DoubleTapCheck(sequence), "PrintMyLogOnScreen.DoubleTap");
  }
  if (!held && !up) _touchDuration = 0;
}

engine::Task PrintMyLogOnScreen::DoubleTapCheck(int sequence) {
  co_await engine::SecondsRealtime(kDoubleTapWait);
  if (_touchTapCount != 2) co_return;
  // The second tap's own check must not clear again.
  if (sequence != checkSequence_) StopCoroutine(_IETouchDetect);
  // If the second tap is still held down at this point, its check starts later, finds 0 here and
  // ends without clearing again.
  _touchTapCount = 0;
  ClearLog();
}

void PrintMyLogOnScreen::LateUpdate() {
  std::u16string scene;
  HZuvo& facade = HZuvo::Me();
  // Once the dashboard is done the scene name stays empty, matches none of the white scenes, and
  // logColor is used.
  if (!facade.IsDashboardDone()) scene = facade.Dashboard().currentScene();
  bool white = false;
  for (std::u16string_view s : kWhiteScenes) white = white || scene == s;
  const engine::Color color =
      white ? engine::Color::White() : HZuvoExtension::Zuvo_ToColor(logColor);
  std::u16string word;
  // A failure to read the word must not stop the frame's update; the label then shows its caption
  // alone.
  try {
    word = HPrefs::Me().CurrentWord();
  } catch (...) {
  }
  const std::u16string elapsed = facade.IsDashboardDone() ? u"" : facade.Dashboard().ElapsedTime();
  if (engine::Text* t = logText_.Get()) {
    // The log text is assigned only after a change, while the colour is set each frame because the
    // scene can change without a new message.
    if (dirty_) t->text = _myLog;
    t->color = color;
  }
  if (engine::Text* t = wordText_.Get()) {
    t->text = HZuvoExtension::Zuvo_SetFontSize(u"当前字：" + word, kFontSize);
    t->color = color;
  }
  if (engine::Text* t = timeText_.Get()) {
    t->text = HZuvoExtension::Zuvo_SetFontSize(u"时间：" + elapsed, kFontSize);
    t->color = color;
  }
  dirty_ = false;
}

}  // namespace zuvo
