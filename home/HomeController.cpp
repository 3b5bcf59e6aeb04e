/*
 * Wires the home page's buttons and toggles on the first enable, and refreshes the child's name,
 * grade, avatar and quick-start word when the page is enabled again. A click that leaves for
 * another scene first stores what that scene needs (word, link or mode) in HZuvo or HPrefs and
 * then starts the load. The chosen grade lives in HZuvo, and labels, highlight and quick-start
 * word are re-read from there. The listening toggles share one current toggle, one player and one
 * shield. Callbacks that need the page hold a Ref and test it, since listeners, tweens and tasks
 * may run after it is gone.
 */
#include "home/HomeController.h"

#include "util/AToB.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "home/HomeRules.h"
#include "home/SceneTransition.h"
#include "poetry/ListeningPlayers.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "services/BackEventManager.h"
#include "core/DashboardMono.h"
#include "services/SendToBackground.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "engine/core/Prototype.h"
#include "services/DialogueBoxOnParentControl.h"

namespace zuvo {

namespace {

// Key of the page's back handler: SetUp registers under it and OnDestroy unregisters under it, so
// both must use the same string.
constexpr std::u16string_view kBackId = u"首页";
constexpr std::u16string_view kFirstHomeVisit = u"本次打开App，第一次进入首页面";

void Log(std::u16string_view line) {
  engine::Log::Info(line);
}

// Logged in means that a phone number is stored; an empty one counts as logged out.
bool IsLogin() {
  return !HPrefs::Me().UserPhoneNumber().empty();
}

// Passes a null component through as a null caption, so callers have a single result to test.
engine::Text* CaptionOf(engine::Component* c) {
  return c ? c->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

// Ties each field name to its member. Run-time state such as _setUp, _quickStartReady and the
// current player is left out, because the page fills it in itself.
void HomeController::Describe(engine::FieldList<HomeController>& f) {
  f.Field("btnLiteracy", &HomeController::btnLiteracy)
      .Field("btnPoetry", &HomeController::btnPoetry)
      .Field("btnQuickStart", &HomeController::btnQuickStart)
      .Field("txtQuickStartWord", &HomeController::txtQuickStartWord)
      .Field("txtQuickStartGrade", &HomeController::txtQuickStartGrade)
      .Field("btnCiTiao", &HomeController::btnCiTiao)
      .Field("btnZiKa", &HomeController::btnZiKa)
      .Field("btnJiaGuWen", &HomeController::btnJiaGuWen)
      .Field("btnPinDu_zandor_20260603", &HomeController::btnPinDu_zandor_20260603)
      .Field("btnErge", &HomeController::btnErge)
      .Field("btnChengYu", &HomeController::btnChengYu)
      .Field("btnPinYinCourse_zandor_20260529", &HomeController::btnPinYinCourse_zandor_20260529)
      .Field("txtChildName", &HomeController::txtChildName)
      .Field("txtGradeLabel", &HomeController::txtGradeLabel)
      .Field("imgAvatar", &HomeController::imgAvatar)
      .Field("spriteNotLoggedIn", &HomeController::spriteNotLoggedIn)
      .Field("spriteLoggedIn", &HomeController::spriteLoggedIn)
      .Field("spriteBoy", &HomeController::spriteBoy)
      .Field("spriteGirl", &HomeController::spriteGirl)
      .Field("btnAvatar", &HomeController::btnAvatar)
      .Field("txtAvatarLabel", &HomeController::txtAvatarLabel)
      .Field("toggleGuShi", &HomeController::toggleGuShi)
      .Field("toggleChengYu", &HomeController::toggleChengYu)
      .Field("toggleWuQianNian", &HomeController::toggleWuQianNian)
      .Field("toggleJiaGuWen_zandor_20260603", &HomeController::toggleJiaGuWen_zandor_20260603)
      .Field("spriteNormal", &HomeController::spriteNormal)
      .Field("spriteSelected", &HomeController::spriteSelected)
      .Field("canvas", &HomeController::canvas)
      .Field("toggleGradeSelector", &HomeController::toggleGradeSelector)
      .Field("imgGradeArrow", &HomeController::imgGradeArrow)
      .Field("gradeSelectPanel", &HomeController::gradeSelectPanel)
      .Field("gradeButtons", &HomeController::gradeButtons)
      .Field("spriteGradeNormal", &HomeController::spriteGradeNormal)
      .Field("spriteGradeHighlight", &HomeController::spriteGradeHighlight)
      .Field("pulseTextSize", &HomeController::pulseTextSize)
      .Field("pulseTextColor", &HomeController::pulseTextColor)
      .Field("btnExit", &HomeController::btnExit)
      .Field("pullCordSwitch", &HomeController::pullCordSwitch);
}

void HomeController::Register() {
  engine::ComponentType::Register<HomeController>("HomeController");
}

void HomeController::Awake() {
  HZuvo::Me().Dashboard();
  engine::Button* literacy = btnLiteracy.Get();
  if (!literacy || !literacy->gameObject()->Parent()) return;
  // The cast comes before the division so that the fraction survives: 1920 by 1080 gives 1.78, not
  // 1. A height of 0 would divide by zero, so 16:9 stands in for it.
  const float aspect = engine::Screen::Height() > 0
                           ? float(engine::Screen::Width()) / float(engine::Screen::Height())
                           : 16.0f / 9.0f;
  const float s = HomeRules::MainGroupScale(aspect);
  // Scales the literacy button's parent, and with it whatever else lies in that group. A factor of
  // exactly 1 leaves the scale set in the scene untouched.
  if (s != 1.0f) literacy->gameObject()->Parent()->SetLocalScale({s, s, 1});
}

// Runs at each enable, so a nickname, grade or word changed elsewhere shows up on return. On the
// first pass _quickStartReady is still false and the word is left to InitQuickStart, inside SetUp.
void HomeController::OnEnable() {
  UpdateUserInfo();
  if (_quickStartReady) UpdateQuickStartWord();
  Log(u"[HomePage] 刷新用户信息");
  if (!_setUp) SetUp();
}

void HomeController::SetUp() {
  // Set before anything is wired: a second SetUp would add every listener again, and one tap would
  // then act twice.
  _setUp = true;
  Log(u"[HomePage] ========== 波莫识字启动 ==========");
  engine::Ref<HomeController> self(this);
  if (PullCordSwitch* cord = pullCordSwitch.Get())
    cord->onPullTriggered = [self] {
      if (self) self->OnPullCordTriggered();
    };
  WireButtons();
  UpdateUserInfo();
  InitQuickStart();
  if (engine::GameObject* panel = gradeSelectPanel.Get()) panel->SetActive(false);
  Log(u"[HomePage] 首页初始化完成");
  // The back event takes the same path as the exit button, so both send the app to the background.
  BackEventManager::Register(kBackId, [self] {
    if (self) self->OnClickExit();
  });
  // Entered when HZuvo answers true for this key. The hook is optional: without it a line is
  // logged, and the first grade pulse still follows.
  if (HZuvo::Me().GetFlagFromDict(kFirstHomeVisit)) {
    if (HZuvo::seams().DoWhenFirstOpenAppThisTime)
      HZuvo::seams().DoWhenFirstOpenAppThisTime();
    else
      Log(u"[HomePage] 首次进入首页的钩子未接入");
    // The page is handed over as a parameter, not captured. A coroutine copies its parameters into
    // its own frame, while captures live in this temporary lambda, which is gone before the 0.1 s
    // wait ends. After the wait the Ref is tested again, as the page may have been destroyed
    // meanwhile.
    StartCoroutine(
        [](engine::Ref<HomeController> page) -> engine::Task {
          co_await engine::Seconds(0.1f);
          if (page) page->PlayGradePulseEffect(HomeRules::GradeName(HZuvo::Me().CurrentGrade()));
        }(self),
        "HomeController.FirstPulse");
  }
}

void HomeController::OnDestroy() {
  BackEventManager::Unregister(kBackId);
}

void HomeController::WireButtons() {
  engine::Ref<HomeController> self(this);
  // Attaches a member function to a button, skipping buttons the scene left unset. The listener
  // holds a Ref, so a click arriving after the page is destroyed does nothing.
  auto bind = [&](const engine::Ref<engine::Button>& b, void (HomeController::*fn)()) {
    if (engine::Button* button = b.Get())
      button->onClick.AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  bind(btnLiteracy, &HomeController::OnClickLiteracy);
  bind(btnPoetry, &HomeController::OnClickPoetry);
  bind(btnAvatar, &HomeController::OnClickAvatar);
  bind(btnExit, &HomeController::OnClickExit);
  const std::pair<const engine::Ref<engine::Button>*, std::u16string_view> features[] = {
      {&btnCiTiao, u"citiao"},     {&btnZiKa, u"zika"},
      {&btnJiaGuWen, u"jiaguwen"}, {&btnPinDu_zandor_20260603, u"pinyin"},
      {&btnErge, u"erge"},         {&btnChengYu, u"chengyu"}};
  // JumpToFeature needs no page object, so these listeners capture just the id, copied into a
  // string of their own.
  for (const auto& [button, id] : features)
    if (engine::Button* b = button->Get())
      b->onClick.AddListener([id = std::u16string(id)] { JumpToFeature(id); });
  if (engine::Toggle* t = toggleGradeSelector.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnGradeToggleChanged(on);
    });
  // The position in gradeButtons is the grade itself: button 0 selects grade 0. Reordering the
  // list in the scene changes which grade a button sets.
  for (size_t i = 0; i < gradeButtons.size(); ++i)
    if (engine::Button* b = gradeButtons[i].Get())
      b->onClick.AddListener([self, i] {
        if (self) self->OnGradeSelected(static_cast<int>(i));
      });
  HighlightCurrentGradeButton();
  // Paired by position with HomeRules::kListening, so the order here must match that table, and
  // the table must not grow past these three entries without a toggle being added.
  const engine::Ref<engine::Toggle>* listening[] = {&toggleGuShi, &toggleChengYu,
                                                    &toggleWuQianNian};
  for (size_t i = 0; i < HomeRules::kListening.size(); ++i) {
    engine::Ref<engine::Toggle> toggle = *listening[i];
    if (!toggle) continue;
    const std::u16string name(HomeRules::kListening[i].player);
    toggle->onValueChanged.AddListener([self, toggle, name](bool on) {
      if (self && toggle) self->OnShuiQianTingToggleChanged(toggle.Get(), on, name);
    });
  }
  // Acts on switching on alone; switching off must not open the feature a second time.
  if (engine::Toggle* t = toggleJiaGuWen_zandor_20260603.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (on && self) self->GoToJiaGuWenCard_zandor_20260603();
    });
  SetupPinYinCourseEntry_zandor_20260529();
}

// ---- user info and quick start ------------------------------------------------------------

void HomeController::UpdateUserInfo() {
  HPrefs& prefs = HPrefs::Me();
  if (engine::Text* t = txtChildName.Get()) t->SetText(HomeRules::ChildName(prefs.Nickname()));
  if (engine::Text* t = txtGradeLabel.Get())
    t->SetText(std::u16string(HomeRules::GradeName(HZuvo::Me().CurrentGrade())));
  const bool loggedIn = IsLogin();
  // Falls back step by step: the child's picture, then the logged-in one, then the logged-out one.
  // A sprite that is unset passes the choice on, and if none fits the image keeps what it shows. A
  // gender other than 男, empty included, selects spriteGirl.
  if (engine::Image* img = imgAvatar.Get()) {
    const auto& child = prefs.PlayerGender() == u"男" ? spriteBoy : spriteGirl;
    if (child)
      img->sprite = child;
    else if (loggedIn && spriteLoggedIn)
      img->sprite = spriteLoggedIn;
    else if (spriteNotLoggedIn)
      img->sprite = spriteNotLoggedIn;
  }
  if (engine::Text* t = txtAvatarLabel.Get())
    t->SetText(std::u16string(HomeRules::AvatarLabel(loggedIn)));
}

void HomeController::InitQuickStart() {
  // Without the button or its word label the quick start stays off: _quickStartReady remains
  // false, and OnEnable and OnGradeSelected then skip the word refresh.
  if (!btnQuickStart || !txtQuickStartWord) return;
  UpdateQuickStartWord();
  engine::Ref<HomeController> self(this);
  btnQuickStart->onClick.AddListener([self] {
    if (self) self->OnClickQuickStart();
  });
  PlayQuickStartFloatAnimation();
  _quickStartReady = true;
}

void HomeController::UpdateQuickStartWord() {
  const int g = HZuvo::Me().CurrentGrade();
  // Kept as a member because OnClickQuickStart studies this stored word, so the click opens the
  // word on display.
  _quickStartWord = GetQuickStartWordByGrade_zandor_20260725(g);
  if (engine::Text* t = txtQuickStartWord.Get()) t->SetText(_quickStartWord);
  // Grades count from 0 inside and from 1 on screen: grade 0 reads "1".
  if (engine::Text* t = txtQuickStartGrade.Get())
    t->SetText(engine::ToUtf16(std::to_string(g + 1)));
}

// Gathers the inputs for HomeRules::QuickStartWord: the current word, its progress index and the
// word HZuvo holds for this grade. GetFirstWordOfGrade goes in as a function, so the level lines
// are searched only if the rule calls it.
std::u16string HomeController::GetQuickStartWordByGrade_zandor_20260725(int grade) {
  HZuvo& z = HZuvo::Me();
  const std::u16string current = HPrefs::Me().CurrentWord();
  return HomeRules::QuickStartWord(grade, current, z.GetProgressIdxByWord(current),
                                   z.GetQuickStartWordForGrade_zandor_20260725(grade),
                                   &HomeController::GetFirstWordOfGrade);
}

std::u16string HomeController::GetFirstWordOfGrade(int grade) {
  HZuvo& z = HZuvo::Me();
  const ContentDict<Level>& levels = z.AllLevels();
  // The grade is used as a position in the levels: with six levels, 0 to 5 are valid and 6 is not.
  // The negative test comes before the cast, which would turn -1 into a huge number. Outside the
  // range the answer is 天, with a warning.
  if (grade < 0 || static_cast<size_t>(grade) >= levels.Size()) {
    engine::Log::Warning(u"[HomePage] 获取年级 " + engine::ToUtf16(std::to_string(grade)) +
                         u" 第一个字失败: 没有这个年级的关卡");
    return u"天";
  }
  // The predicate lets HZuvo decide which characters may be studied, so the rule itself needs no
  // access to the course data.
  return HomeRules::FirstWordOfLines(levels.At(grade).second.lines,
                                     [&z](std::u16string_view c) { return z.CanStudyThisWord(c); });
}

void HomeController::OnClickQuickStart() {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  Log(u"[HomePage] 一键开始: " + _quickStartWord);
  HPrefs& prefs = HPrefs::Me();
  // Compares the old current word with the new one, so it must come before SetCurrentWord;
  // afterwards both would be the same word and a change of grade could not be seen. An entry is
  // added to the cloud list only when the rule returns one.
  if (auto entry = HomeRules::CrossGradeEntry(prefs.CurrentWord(), _quickStartWord))
    z.AddOpListIntoCloud(*entry);
  prefs.SetCurrentWord(_quickStartWord);
  z.SetPlayingLink(u"点击进入的一键开始");
  z.GoToStudyNow();
}

// ---- big entries, features, avatar, exit, pinyin, cord --------------------------------------

void HomeController::OnClickLiteracy() {
  HZuvo::Me().PlayClick(true);
  HZuvo::Me().LoadScene_ShowingWords_02();
}

void HomeController::OnClickPoetry() {
  HZuvo::Me().PlayClick(true);
  HZuvo::Me().LoadScene_ShowingPoetry_02();
}

// The features reached here load the same scene and differ only in the playing link, which is
// therefore set before the load. An unknown id still plays the click, but returns before the link
// is touched, so the previous link stays.
void HomeController::JumpToFeature(std::u16string_view id) {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  Log(u"[HomePage] 跳转功能: " + std::u16string(id));
  const auto link = HomeRules::FeatureLink(id);
  if (!link) {
    engine::Log::Warning(u"[HomePage] 未知功能: " + std::u16string(id));
    return;
  }
  z.SetPlayingLink(*link);
  Log(u"[HomePage] 跳转场景: 02特色场景, linkName: " + std::u16string(*link));
  z.LoadScene_Features();
}

void HomeController::GoToJiaGuWenCard_zandor_20260603() {
  JumpToFeature(u"jiaguwen");
}

void HomeController::OnClickAvatar() {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  Log(u"[HomePage] 用户点击头像，跳转家长界面");
  // Asked on every platform: behind this button are logout, account deletion and the store.
  DialogueBoxOnParentControl* gate = z.CreateBox_ParentControl(
      u"这里需要家长来操作", true, 1, true,
      DialogueBoxOnParentControl::questionType::OneDigitmultiplyOperation);
  // No dialog means no entry: the page stays where it is. The parents' scene is loaded solely from
  // the OnRight callback below.
  if (!gate) {
    engine::Log::Warning("[HomePage] 家长验证框没有打开，不进入家长界面");
    return;
  }
  gate->OnRight([] { HZuvo::Me().LoadScene_ParentsInterface_02(); });
}

// Leaves the app running in the background instead of quitting it. Reached from the exit button
// and from the back event registered in SetUp.
void HomeController::OnClickExit() {
  Log(u"[HomePage] 用户点击退出按钮，进入后台");
  SendToBackground::Of(HZuvo::Me().Dashboard()).MoveTaskToBack();
}

void HomeController::EnterPinYinCourse_zandor_20260529() {
  HZuvo::Me().LoadScene_PinYinHome_zandor_20260529();
}

void HomeController::SetupPinYinCourseEntry_zandor_20260529() {
  engine::Ref<HomeController> self(this);
  if (engine::Button* b = btnPinYinCourse_zandor_20260529.Get()) {
    b->onClick.AddListener([self] {
      if (self) self->EnterPinYinCourse_zandor_20260529();
    });
    return;
  }
  engine::Canvas* found = nullptr;
  // Looks for a canvas around the reading button first, then around the literacy button, and after
  // that takes the first enabled canvas. The !found test keeps an earlier hit.
  for (const engine::Ref<engine::Button>* b : {&btnPinDu_zandor_20260603, &btnLiteracy})
    if (!found && b->Get()) found = b->Get()->gameObject()->GetComponentInParent<engine::Canvas>();
  if (!found && !engine::Canvas::AllEnabled().empty()) found = engine::Canvas::AllEnabled().front();
  if (!found) {
    engine::Log::Warning("[HomeController] _zandor_20260529 未找到 Canvas，无法生成拼音课占位按钮");
    return;
  }
  engine::GameObject* go = engine::GameObject::Create(
      u"BtnPinYinCourse_Placeholder_zandor_20260529", found->gameObject());
  auto* rt = go->AddComponent<engine::RectTransform>();
  // Anchor and pivot both sit at the canvas's top right corner, so the offset of -40, -40 is a
  // margin: the button covers 40 to 300 units from the right edge and 40 to 136 from the top.
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({1, 1});
  rt->SetAnchoredPosition({-40, -40});
  rt->SetSizeDelta({260, 96});
  auto* img = go->AddComponent<engine::Image>();
  img->color = {0.1f, 0.45f, 0.85f, 0.92f};
  auto* button = go->AddComponent<engine::Button>();
  button->onClick.AddListener([self] {
    if (self) self->EnterPinYinCourse_zandor_20260529();
  });
  engine::GameObject* label = engine::GameObject::Create(u"Label", go);
  auto* lrt = label->AddComponent<engine::RectTransform>();
  // Anchors from 0 to 1 with a zero size delta stretch the label over the whole button, whatever
  // size the button has.
  lrt->SetAnchorMin({0, 0});
  lrt->SetAnchorMax({1, 1});
  lrt->SetSizeDelta({0, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->text = u"波莫拼音课";
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->fontSize = 32;
  text->color = engine::Color::White();
  // The label ignores touches, so a tap on the words lands on the button's picture beneath.
  text->raycastTarget = false;
}

void HomeController::OnPullCordTriggered() {
  Log(u"[HomePage] 拉绳切换首页模式");
  // The switch sits in the callback, so neither the stored mode nor the scene changes unless
  // CheckModeSwitchAndDo runs it. The mode is stored before the ink transition starts, so it is
  // already set when the classical page loads. Nothing of this page is captured.
  HZuvo::Me().CheckModeSwitchAndDo([] {
    Log(u"[HomePage] 切换到古典模式");
    HPrefs::Me().SetIsClassicalMode(true);
    SceneTransition::PlayInk([] { HZuvo::Me().LoadScene_StartingPage_01(); }, 2.0f);
  });
}

// ---- grade selector -------------------------------------------------------------------------

void HomeController::OnGradeToggleChanged(bool isOn) {
  HZuvo::Me().PlayClick(true);
  if (isOn)
    ShowGradeSelector();
  else
    HideGradeSelector();
}

void HomeController::ShowGradeSelector() {
  if (engine::GameObject* panel = gradeSelectPanel.Get()) panel->SetActive(true);
  UpdateGradeArrow(true);
  // Highlighted again at each opening, since the grade may have changed while the panel was
  // closed.
  HighlightCurrentGradeButton();
}

void HomeController::HideGradeSelector() {
  if (engine::GameObject* panel = gradeSelectPanel.Get()) panel->SetActive(false);
  // Also called after a grade is picked, when the toggle is still on. A notifying SetIsOn would
  // run OnGradeToggleChanged(false), which plays the click again and calls this method a second
  // time.
  if (engine::Toggle* t = toggleGradeSelector.Get()) t->SetIsOnWithoutNotify(false);
  UpdateGradeArrow(false);
}

void HomeController::UpdateGradeArrow(bool expanded) {
  if (engine::GameObject* arrow = imgGradeArrow.Get())
    arrow->SetLocalEulerAngles({0, 0, expanded ? 90.0f : -90.0f});
}

void HomeController::OnGradeSelected(int grade) {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  const std::u16string name(HomeRules::GradeName(grade));
  Log(u"[HomePage] 选择年级: " + name);
  // Stored before the refreshes below, because the highlight, the labels and the quick-start word
  // all read the grade back from HZuvo.
  z.SetCurrentGrade(grade);
  HighlightCurrentGradeButton();
  UpdateUserInfo();
  if (_quickStartReady) UpdateQuickStartWord();
  HideGradeSelector();
  PlayGradePulseEffect(name);
}

void HomeController::HighlightCurrentGradeButton() {
  const int current = HZuvo::Me().CurrentGrade();
  for (size_t i = 0; i < gradeButtons.size(); ++i) {
    engine::Button* b = gradeButtons[i].Get();
    if (!b) continue;
    const bool on = static_cast<int>(i) == current;
    // The picture changes only when both sprites are set; with just one, a button could take the
    // highlight and never lose it. The caption's colour does not depend on them.
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
      if (spriteGradeNormal && spriteGradeHighlight)
        img->sprite = on ? spriteGradeHighlight : spriteGradeNormal;
    if (engine::Text* caption = CaptionOf(b))
      caption->color = on ? _gradeTextHighlightColor : _gradeTextNormalColor;
  }
}

// ---- listening toggles ----------------------------------------------------------------------

void HomeController::SetToggleSprite(engine::Toggle* toggle, bool selected) {
  if (!toggle) return;
  // The cast gives null when the toggle's graphic is missing or is not an Image; then only the
  // caption's weight marks the selection.
  if (auto* img = dynamic_cast<engine::Image*>(toggle->targetGraphic.Get())) {
    const auto& sprite = selected ? spriteSelected : spriteNormal;
    if (sprite) img->sprite = sprite;
  }
  if (engine::Text* caption = CaptionOf(toggle))
    caption->fontStyle = selected ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
}

void HomeController::OnShuiQianTingToggleChanged(engine::Toggle* toggle, bool isOn,
                                                 std::u16string_view name) {
  // Switching from toggle A to B may deliver the two events in either order. If B's "on" comes
  // first, the current toggle is already B, and A's later "off" resets A's look without closing
  // B's player.
  if (isOn) {
    SetToggleSprite(toggle, true);
    _currentShuiQianToggle = toggle;
    _currentPlayerObj = CreateAudioPlayer(name);
    return;
  }
  SetToggleSprite(toggle, false);
  if (_currentShuiQianToggle.Get() == toggle) {
    // Called before the current toggle is cleared, because RecollectPlayer reads that toggle's
    // position as the target of the closing animation.
    RecollectPlayer();
    _currentShuiQianToggle = nullptr;
  } else if (!_currentShuiQianToggle) {
    RecollectPlayer();
  }
}

engine::GameObject* HomeController::CreateAudioPlayer(std::u16string_view name) {
  HZuvo& z = HZuvo::Me();
  // The previous shield goes first: _currentMaskObj holds one object, and overwriting it would
  // leave the old shield on screen with nothing pointing to it.
  if (engine::GameObject* shield = _currentMaskObj.Get()) engine::Destroy(shield);
  engine::GameObject* parent = canvas.Get() ? canvas.Get() : z.GetCanvas();
  if (!parent) {
    engine::Log::Warning(u"[HomePage] 没有画布，不创建播放器：" + std::u16string(name));
    return nullptr;
  }
  engine::Ref<HomeController> self(this);
  // The player gets a callback that switches the toggle off, so closing from the player runs
  // through the same listener and clean-up as a tap on the toggle. A null player returns before a
  // shield is made.
  engine::GameObject* player = CreateListeningPlayer(*parent, name, [self] {
    if (self) self->TurnOffCurrentToggle();
  });
  if (!player) return nullptr;
  _currentMaskObj = z.SetShield(player);
  Log(u"[HomePage] 创建播放器: " + std::u16string(name));
  return player;
}

void HomeController::RecollectPlayer() {
  if (engine::GameObject* shield = _currentMaskObj.Get()) engine::Destroy(shield);
  _currentMaskObj = nullptr;
  // The member is emptied before the animation starts, so a second call during the 0.25 s finds no
  // player and does not animate or destroy it twice.
  engine::GameObject* player = _currentPlayerObj.Get();
  _currentPlayerObj = nullptr;
  if (!player) return;
  engine::Toggle* toggle = _currentShuiQianToggle.Get();
  // Without a toggle there is nowhere to shrink to, so the player is removed at once.
  if (!toggle) {
    engine::Destroy(player);
    return;
  }
  // The player still exists while it shrinks; without its former tag, a search by that tag no
  // longer finds it.
  player->SetTag(u"Untagged");
  engine::Ref<engine::GameObject> ref(player);
  engine::TweenMove(player, toggle->gameObject()->Position(), 0.25f);
  // Move and shrink last equally long, so the player vanishes on reaching the toggle. The Ref is
  // tested because something else may destroy the player first; the collection runs in either
  // case.
  engine::TweenScale(player, 0.0f, 0.25f).OnComplete([ref] {
    if (ref) engine::Destroy(ref.Get());
    HZuvo::Me().BeginMyGCCollectForBundle();
  });
}

void HomeController::TurnOffCurrentToggle() {
  // Notifies on purpose: the listener reaches OnShuiQianTingToggleChanged, which recollects the
  // player.
  if (engine::Toggle* t = _currentShuiQianToggle.Get()) t->SetIsOn(false);
}

// ---- effects --------------------------------------------------------------------------------

void HomeController::PlayGradePulseEffect(std::u16string_view gradeName) {
  engine::GameObject* parent = canvas.Get();
  // The canvas and the two big buttons are required, as the text is built on the one and flies to
  // the others; if one is missing, nothing is created.
  if (!parent || !btnLiteracy || !btnPoetry) return;
  engine::GameObject* go = engine::GameObject::Create(u"GradePulseText", parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({400, 100});
  // Centred across, in the band between the title and the two tiles: at the very centre it
  // would lie over both tiles' inner edges.
  rt->SetAnchoredPosition({0, 335});
  auto* text = go->AddComponent<engine::Text>();
  text->text = std::u16string(gradeName);
  text->fontSize = pulseTextSize;
  text->color = pulseTextColor;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->fontStyle = engine::Text::FontStyle::Bold;
  text->font = "FangZheng_Kaiti_SDF";
  text->raycastTarget = false;
  // One line, whatever the grade's name: wrapped, the box would cut off its second line.
  text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  // Starts at zero size so that the first tween makes it pop up, overshooting to 1.2 before it
  // settles at 1.
  go->SetLocalScale({0, 0, 1});
  engine::Ref<HomeController> self(this);
  engine::Ref<engine::GameObject> ref(go);
  engine::Ref<engine::Text> textRef(text);
  // Timeline: 0.15 s growing, 0.1 s settling and a 0.1 s pause, so the copies leave at 0.35 s.
  // They are made before the fade, while the text is at full size and colour. Fade and shrink then
  // run together for 0.2 s, and the text is destroyed at 0.55 s.
  engine::Sequence::Create()
      .Append(engine::TweenScale(go, 1.2f, 0.15f).SetEase(engine::Ease::OutBack))
      .Append(engine::TweenScale(go, 1.0f, 0.1f).SetEase(engine::Ease::InOutQuad))
      .AppendInterval(0.1f)
      .AppendCallback([self, ref] {
        if (!self || !ref) return;
        self->CreateFlyingText(ref.Get(), self->btnLiteracy.Get(), 0);
        self->CreateFlyingText(ref.Get(), self->btnPoetry.Get(), 0.05f);
        // The two small entries are optional. The delays rise by 0.05 s, so the last copy starts
        // 0.15 s after the first.
        if (self->btnZiKa) self->CreateFlyingText(ref.Get(), self->btnZiKa.Get(), 0.1f);
        if (self->btnCiTiao) self->CreateFlyingText(ref.Get(), self->btnCiTiao.Get(), 0.15f);
      })
      .Append(engine::TweenFade(
          textRef, [](engine::Text& t) { return t.color; },
          [](engine::Text& t, engine::Color c) { t.color = c; }, 0.f, 0.2f))
      .Join(engine::TweenScale(go, 0.5f, 0.2f))
      .OnComplete([ref] {
        if (ref) engine::Destroy(ref.Get());
      })
      .SetTarget(go);
}

void HomeController::CreateFlyingText(engine::GameObject* source, engine::Button* target,
                                      float delay) {
  engine::GameObject* parent = canvas.Get();
  if (!source || !target || !parent) return;
  // A separate copy under the canvas, because the source is destroyed while copies are still in
  // flight: one delayed by 0.15 s lands at about 0.85 s, the source ends at 0.55 s.
  engine::GameObject* copy = engine::Instantiate(source, parent);
  copy->SetName(u"FlyingGradeText");
  engine::Ref<engine::GameObject> ref(copy);
  engine::Ref<engine::Button> button(target);
  auto* text = copy->GetComponent<engine::Text>();
  engine::TweenMove(copy, target->gameObject()->Position(), 0.35f)
      .SetDelay(delay)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([ref, button] {
        if (ref) engine::Destroy(ref.Get());
        if (!button) return;
        engine::GameObject* b = button->gameObject();
        // Stops tweens already running on the button before the punch, so two pulses in quick
        // succession do not drive its scale at the same time.
        engine::TweenManager::Current().Kill(engine::TweenId(b));
        engine::TweenPunchScale(b, {0.12f, 0.12f, 0}, 0.35f, 8, 0.5f);
      });
  // Shares the flight's 0.35 s and its delay, as does the fade below, so the copy is smallest and
  // faintest on arrival.
  engine::TweenScale(copy, 0.3f, 0.35f).SetDelay(delay);
  if (text)
    engine::TweenFade(
        engine::Ref<engine::Text>(text), [](engine::Text& t) { return t.color; },
        [](engine::Text& t, engine::Color c) { t.color = c; }, 0.3f, 0.35f)
        .SetDelay(delay);
}

void HomeController::PlayQuickStartFloatAnimation() {
  _isFirstShake = true;
  PlayQuickStartShake();
}

// One round of the wiggle, which starts the next from OnComplete and so repeats while the page and
// button exist. The first round waits 1 s and later ones 3 s; with 0.48 s of turning, the wiggles
// begin at about 1 s, 4.48 s and 7.96 s.
void HomeController::PlayQuickStartShake() {
  engine::Button* button = btnQuickStart.Get();
  if (!button) return;
  engine::GameObject* go = button->gameObject();
  const float wait = _isFirstShake ? 1.0f : 3.0f;
  _isFirstShake = false;
  engine::Ref<HomeController> self(this);
  // Used only while the sequence is being built below, so holding the plain pointer is enough
  // here. The last turn goes to 0, and each round thus begins upright.
  auto turn = [go](float z, float s) {
    return engine::TweenLocalRotate(go, {0, 0, z}, s).SetEase(engine::Ease::InOutSine);
  };
  engine::Sequence::Create()
      .AppendInterval(wait)
      .Append(turn(6, 0.1f))
      .Append(turn(-6, 0.1f))
      .Append(turn(4, 0.1f))
      .Append(turn(-4, 0.1f))
      .Append(turn(0, 0.08f))
      .OnComplete([self] {
        if (self) self->PlayQuickStartShake();
      })
      .SetTarget(go);
}

}  // namespace zuvo
