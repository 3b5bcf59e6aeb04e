/*
 * Runs an exercise in which the parts of a word's pinyin are found one after another on a keyboard
 * of turning cards. Awake registers with the controller, whose first step builds keys and bricks
 * through Init. _activeBricks holds the parts still to find, with the current one in front, while
 * _endingUse keeps every part and the result brick for the readings. A right press takes the front
 * brick off and sends a hammer, whose landing calls TurnNextGroup. IsDone sets _gameOver, and the
 * controller then starts IEGameOver.
 */
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "services/CardTurnOver.h"
#include "services/MyButton.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

constexpr char kTag[] = "[FlowLineGamePinYinOnMono] ";
constexpr float kKeyPitch = 170;  // canvas units between two key slots of a row

// The loop runs one step past the end so that the last piece is emitted as well. Empty pieces are
// kept: "a--b" gives "a", "" and "b", and an empty string gives one empty item.
std::vector<std::u16string> SplitAt(std::u16string_view s, char16_t sep) {
  std::vector<std::u16string> out;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      out.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// Layout items that take up a slot without being a key. In ShowGroup "*" leaves the slot blank,
// "/" ends a row and "。" ends the board.
bool IsMarker(std::u16string_view item) {
  return item == u"*" || item == u"/" || item == u"。";
}

// Compares whole names and passes over the markers, so a part can never be matched to a gap in the
// layout.
bool Holds(const std::vector<std::u16string>& items, std::u16string_view name) {
  return std::any_of(items.begin(), items.end(),
                     [&](const std::u16string& i) { return !IsMarker(i) && i == name; });
}

engine::Text* TextOf(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetTextOf(engine::GameObject* g, std::u16string text) {
  if (engine::Text* t = TextOf(g)) t->SetText(std::move(text));
}

// Null for a null parent or an index out of range, so nested calls such as ChildOf(ChildOf(row,
// 0), 0) end in null and need no tests between them.
engine::GameObject* ChildOf(engine::GameObject* g, size_t i) {
  return g && i < g->ChildCount() ? g->Child(i) : nullptr;
}

void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// A pulse there and back: scale to `to` in `seconds`, two yoyo loops.
engine::Tween Pulse(engine::GameObject* g, engine::Vec3 to, float seconds, engine::Ease ease) {
  // The target is an absolute scale: callers that want growth multiply the present scale
  // themselves. The second loop brings the object back to where it started.
  return engine::TweenScale(g, to, seconds).SetEase(ease).SetLoops(2, engine::LoopType::Yoyo);
}

// Used to drop the blank that joining the parts leaves at the end.
std::u16string TrimEnd(std::u16string s) {
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.pop_back();
  return s;
}

}  // namespace

void FlowLineGamePinYinOnMono::Describe(engine::FieldList<FlowLineGamePinYinOnMono>& f) {
  using M = FlowLineGamePinYinOnMono;
  f.Field("pYmodel", &M::pYmodel)
      .Field("parentModel", &M::parentModel)
      .Field("questionModel", &M::questionModel)
      .Field("eggModel", &M::eggModel)
      .Field("choiceParent", &M::choiceParent)
      .Field("brickParent", &M::brickParent)
      .Field("endingText", &M::endingText)
      .Field("currentGroupText", &M::currentGroupText)
      .Field("honeybee", &M::honeybee)
      .Field("clickToContinue", &M::clickToContinue)
      .Field("tipParticles", &M::tipParticles)
      .Field("foutToneParent", &M::foutToneParent)
      .Field("titleParent", &M::titleParent)
      .Field("titleShengMu", &M::titleShengMu)
      .Field("titleYunMu", &M::titleYunMu)
      .Field("titleZhengTi", &M::titleZhengTi)
      .Field("currentClickedTitleBtn", &M::currentClickedTitleBtn);
}

void FlowLineGamePinYinOnMono::Register() {
  using M = FlowLineGamePinYinOnMono;
  engine::ComponentType::Register<M>("FlowLineGamePinYinOnMono");
  engine::Methods::Register<M>("SwitchTitleGroup", &M::SwitchTitleGroup);
  engine::Methods::Register<M>("ShowOrHideHammer", &M::ShowOrHideHammer);
  engine::Methods::Register<M>("OnClickPickTitle", &M::OnClickPickTitle);
  engine::Methods::Register<M>("AddListenerAllTitleButtons", &M::AddListenerAllTitleButtons);
}

void FlowLineGamePinYinOnMono::Update() {
  // A press anywhere once the sign is up, seen here each frame so that no down of a single
  // frame is missed.
  if (waitingForPress_ && !pressed_ && engine::Input::GetMouseButtonDown(0)) pressed_ = true;
  // falling_ is filled by the ending only. A key is switched off once it has dropped below the
  // floor measured there, so it does not fall on for ever.
  for (const auto& key : falling_)
    if (key && key->ActiveSelf() && key->Position().y < fallFloor_) key->SetActive(false);
}

void FlowLineGamePinYinOnMono::Awake() {
  // Registration has to come first, because OnCall drops every step while the controller has no
  // live component.
  FlowLineGamePinYin::Instance().Register(this);
  FlowLineGamePinYin::Instance().OnCall(EnumPinYin::InitGame);
}

// ---- groups ---------------------------------------------------------------------------------

FlowLineGamePinYinOnMono::GroupInfo FlowLineGamePinYinOnMono::GetGroupInfoByYinJie(
    std::u16string_view yinJie) {
  struct Row {
    const char16_t* layout;
    const char16_t *light, *dark, *label;
  };
  // The rows are tried in this order and the first group that holds the name wins.
  // GetTitleGroupButtonByYinJie uses the same order, so the tab and the colours agree.
  static const Row rows[] = {
      {kShengMu, u"F8CBD9", u"F58383", u"23音 • 声母"},
      {kYunMu, u"CCFFFC", u"0BABA2", u"24音 • 韵母"},
      {kZhengTi, u"FFD6CC", u"DB8363", u"16音 • 整体认读"},
  };
  for (const Row& r : rows) {
    std::vector<std::u16string> items = SplitAt(r.layout, u'-');
    if (Holds(items, yinJie)) return {std::move(items), r.light, r.dark, r.label, true};
  }
  // An unknown name gives an empty result. Callers must test found before they use the items or
  // colours.
  return {};
}

MyButton* FlowLineGamePinYinOnMono::GetTitleGroupButtonByYinJie(std::u16string_view yinJie) const {
  if (Holds(_shengMu, yinJie)) return titleShengMu.Get();
  if (Holds(_yunMu, yinJie)) return titleYunMu.Get();
  if (Holds(_zhengTi, yinJie)) return titleZhengTi.Get();
  // A name outside all three groups falls back to this tab. It may be null, which TitleDown
  // accepts by doing nothing.
  return currentClickedTitleBtn.Get();
}

// Makes the plain name that is compared with the names on the keys. The brick's alias keeps the
// part as it was given, and that is what is read aloud.
std::u16string FlowLineGamePinYinOnMono::EggName(std::u16string_view part) {
  std::u16string name = HZuvo::changeAToAlfa(HZuvo::GetYinDiaoByYinJie(part));
  std::erase_if(name, [](char16_t c) { return c >= u'0' && c <= u'9'; });
  return name;
}

// Chooses the closing line by the number of "+" items. An equation such as b + a = ba has one and
// gets the two-part line; a count other than 1 or 2 gives an empty line.
std::u16string FlowLineGamePinYinOnMono::ShowEndingInfo(int plusCount) {
  if (plusCount == 2) return u"声母 + 介母 + 韵母 = 三拼法拼读";
  if (plusCount == 1) return u"声母 + 韵母 = 两拼法拼读";
  return u"";
}

// For example, 4:3 is about 1.33 and gives 150, 16:9 is about 1.78 and gives 130, and 19.5:9 is
// about 2.17 and gives 100. HoneybeeFlyToRightOne chooses among the same three numbers by device
// checks instead.
float FlowLineGamePinYinOnMono::HoneybeeX(float aspect) {
  if (aspect >= 1.95f) return 100;  // a wide phone
  if (aspect <= 1.55f) return 150;  // a tablet
  return 130;
}

// ---- set-up -----------------------------------------------------------------------------------

void FlowLineGamePinYinOnMono::SetValues() {
  HZuvo& facade = HZuvo::Me();
  _currentPY = facade.GetCurrentPinYin();
  _pinYinList = HZuvo::ExpandPinYinList(facade.SplitPinyinToYinJie(_currentPY), _currentPY);
  _shengMu = SplitAt(kShengMu, u'-');
  _yunMu = SplitAt(kYunMu, u'-');
  _zhengTi = SplitAt(kZhengTi, u'-');

  engine::GameObject* rowModel = parentModel.Get();
  engine::GameObject* keyModel = pYmodel.Get();
  // Without the models no keys are built, but the word's data above and the label below are still
  // set.
  if (!rowModel || !keyModel) {
    engine::Log::Error(std::string(kTag) + "the template lacks its row or key model");
  } else {
    engine::Ref<FlowLineGamePinYinOnMono> self(this);
    // All rows and keys are made once, hidden, and reused for every group. They are stored row
    // after row, so a key's index divided by _maxKeysInRow gives its row, which the bee's flight
    // and the hammer's landing rely on.
    for (int r = 0; r < _maxRows; ++r) {
      engine::GameObject* row = engine::Instantiate(rowModel, rowModel->Parent(), false);
      row->SetName(u"行" + engine::ToUtf16(std::to_string(r)));
      row->SetActive(false);
      _rows.emplace_back(row);
      for (int s = 0; s < _maxKeysInRow; ++s) {
        engine::GameObject* k = engine::Instantiate(keyModel, row, false);
        k->SetActive(false);
        // Centres the row on its parent. With seven keys in a row, slot 0 would stand at -3 * 170
        // = -510, slot 3 at 0 and slot 6 at 510.
        if (auto* rt = k->GetComponent<engine::RectTransform>())
          rt->SetAnchoredPosition({(s - (_maxKeysInRow - 1) / 2.0f) * kKeyPitch, 0});
        auto* key = k->GetComponent<MyButton>();
        if (!key) key = k->AddComponent<MyButton>();
        engine::Ref<MyButton> held(key);
        // The listeners hold Refs and test them, because a press may arrive after the component or
        // the key has gone.
        key->onPointDown.AddListener([self, held] {
          if (self && held) FlowLineGamePinYin::Instance().OnCall(EnumPinYin::KeyDown, held.Get());
        });
        key->onPointUp.AddListener([self, held] {
          if (self && held) FlowLineGamePinYin::Instance().OnCall(EnumPinYin::KeyUp, held.Get());
        });
        _allKeys.emplace_back(key);
      }
    }
  }
  if (engine::Text* label = currentGroupText.Get()) {
    // The last sibling is drawn on top, so the label's parent is moved there to stay visible above
    // the others.
    if (engine::GameObject* p = label->gameObject()->Parent()) p->SetAsLastSibling();
    if (HZuvo::GetCurrentBackground() != HZuvo::BackgroundType::Daytime)
      label->color = engine::Color{1, 1, 1, 0.5f};
  }
}

// Makes one brick for each item but returns only the parts and the result. For b + a = ba five
// bricks are made and three returned, with ba at the back, which is where Init expects the result.
std::vector<engine::Ref<MyButton>> FlowLineGamePinYinOnMono::ShowPYEquationInBricks() {
  std::vector<engine::Ref<MyButton>> kept;
  engine::GameObject* parent = brickParent.Get();
  if (!parent || !questionModel || !eggModel) {
    engine::Log::Error(std::string(kTag) + "the template lacks its bricks");
    return kept;
  }
  engine::Ref<FlowLineGamePinYinOnMono> self(this);
  for (size_t i = 0; i < _pinYinList.size(); ++i) {
    const std::u16string& item = _pinYinList[i];
    const bool op = item == u"+" || item == u"=";
    const bool last = i + 1 == _pinYinList.size();
    // Operators and the result use the question model; only the parts to be found are eggs.
    engine::GameObject* g =
        engine::Instantiate(op || last ? questionModel.Get() : eggModel.Get(), parent, false);
    g->SetActive(true);
    auto* b = g->GetComponent<MyButton>();
    if (!b) b = g->AddComponent<MyButton>();
    engine::Ref<MyButton> held(b);
    b->onPointDown.AddListener([self, held] {
      if (self && held) FlowLineGamePinYin::Instance().OnCall(EnumPinYin::BrickDown, held.Get());
    });
    g->SetName(EggName(item));
    if (op) {
      SetTextOf(g, item);
      g->SetName(item);
      if (auto* img = g->GetComponent<engine::Image>()) img->color = engine::Color{1, 1, 1, 0.5f};
      if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({180, 80});
      // The fitter has to let go of the width, or it would replace the one just set.
      if (auto* fit = g->GetComponent<engine::ContentSizeFitter>())
        fit->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
      continue;
    }
    if (last) {
      SetTextOf(g, item);
      g->SetName(item);
    } else {
      // The egg carries two forms of its part: the object's name to match against the keys, and
      // this alias for the reading.
      b->alias = item;
    }
    kept.emplace_back(b);
  }
  if (!_pinYinList.empty()) {
    parent->SetName(_pinYinList.back());
    if (!kept.empty()) kept.back()->gameObject()->SetName(_pinYinList.back());
  }
  return kept;
}

// Builds the exercise and either shows the first group or, when there is nothing to press, starts
// the task that reads the word and ends the link.
void FlowLineGamePinYinOnMono::Init() {
  SetValues();
  _activeBricks = ShowPYEquationInBricks();
  _endingUse = _activeBricks;
  if (_currentPY.empty() || _endingUse.empty()) {
    engine::Log::Warning(std::u16string(u"[FlowLineGamePinYinOnMono] 拼音为空[") +
                         HPrefs::Me().CurrentWord() + u"]");
    // stuck_ also keeps BeginPlayYinJie, which the controller calls straight after this, from
    // starting a second reading beside this one.
    stuck_ = true;
    _endingUse.clear();
    _activeBricks.clear();
    StartCoroutine(IENothingToPress(), "IENothingToPress");
    return;
  }
  MyButton* result = _endingUse.back().Get();
  std::u16string name;
  // Joins the aliases of the parts with blanks, leaving out the result at the back. TurnNextGroup
  // splits this name again to find the part it highlights.
  for (size_t i = 0; i + 1 < _endingUse.size(); ++i) name += _endingUse[i]->alias + u" ";
  name = TrimEnd(name);
  result->gameObject()->SetName(name);
  if (auto* fit = result->GetComponent<engine::ContentSizeFitter>())
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  std::u16string bare = name;
  std::erase_if(bare, [](char16_t c) { return c == u' ' || c == u'\t'; });
  if (auto* layout = result->GetComponent<engine::HorizontalLayoutGroup>()) {
    // A short result gets wide margins so that its brick does not become too narrow: "ba" has 2
    // letters and gets 52, "bian" has 4 and gets 20.
    const float margin = bare.size() < 3 ? 52.0f : 20.0f;
    layout->padding.left = layout->padding.right = margin;
    layout->padding.top = layout->padding.bottom = 0;
  }
  // The result is not something to look for, so it leaves this list. _endingUse still holds it for
  // the readings.
  _activeBricks.pop_back();
  // Every part must be a key of one of the three groups, or nothing could be pressed.
  for (const auto& egg : _activeBricks) {
    const std::u16string& part = egg->gameObject()->Name();
    if (Holds(_shengMu, part) || Holds(_yunMu, part) || Holds(_zhengTi, part)) continue;
    engine::Log::Warning(u"[FlowLineGamePinYinOnMono] 拼音部件不在键盘上[" + egg->alias + u"]");
    stuck_ = true;
  }
  // One part without a key is enough to give up the whole exercise. With the list empty KeyDown
  // judges nothing, while _endingUse is kept so that the parts are still read.
  if (stuck_) {
    _activeBricks.clear();
    SetTextOf(result->gameObject(), _currentPY);
    StartCoroutine(IENothingToPress(), "IENothingToPress");
    return;
  }
  TurnNextGroup();
}

void FlowLineGamePinYinOnMono::BeginPlayYinJie() {
  if (!_activeBricks.empty() && !stuck_) StartReading();
}

void FlowLineGamePinYinOnMono::StartReading() {
  // Only one reading may be heard at a time, so an earlier one is stopped first.
  StopCoroutine(reading_);
  reading_ = StartCoroutine(IEPlayYinJieOneByOne(), "IEPlayYinJieOneByOne");
}

// Reads each part aloud while its egg pulses, then pulses the result together with the whole word.
// The task ends only when the word's clip has had time to finish, so callers can await it.
engine::Task FlowLineGamePinYinOnMono::IEPlayYinJieOneByOne() {
  HZuvo& facade = HZuvo::Me();
  for (size_t i = 0; i + 1 < _endingUse.size(); ++i) {
    MyButton* egg = _endingUse[i].Get();
    if (!egg) continue;
    auto player =
        facade.PlayLouderAudioByType(egg->alias, MyAudioType::YinJie, UserType::CurrentWord);
    const float length = player ? player->clipLength() : 0;
    Pulse(egg->gameObject(), egg->gameObject()->LocalScale() * 1.5f, 0.5f,
          engine::Ease::InOutQuart);
    // A clip of 0.4 seconds gives a wait of 0.9. With no player the length is 0 and only the half
    // second remains, enough for the first half of the pulse.
    co_await engine::Seconds(length + 0.5);
  }
  if (!_endingUse.empty())
    if (MyButton* result = _endingUse.back().Get())
      Pulse(result->gameObject(), result->gameObject()->LocalScale() * ResultPulse(result), 0.5f,
            engine::Ease::InOutQuart);
  const float word = facade.PlaySingleWordAudio(HPrefs::Me().CurrentWord());
  co_await engine::Seconds(word);
}

engine::Task FlowLineGamePinYinOnMono::IENothingToPress() {
  // Puts the rest into a later frame, so that nothing here runs inside Init's own call.
  co_await engine::NextFrame();
  reading_ = StartCoroutine(IEPlayYinJieOneByOne(), "IEPlayYinJieOneByOne");
  co_await reading_;
  // Goes straight to the finish. The ending's animation needs a pressed key and a cracked egg, and
  // here there are none.
  FlowLineGamePinYin::Instance().OnCall(EnumPinYin::EndOfGame_Finish);
}

// ---- showing a group ------------------------------------------------------------------------

void FlowLineGamePinYinOnMono::TitleDown(MyButton* tab, bool) {
  if (!tab) return;
  // A tab's object is named after one of the sounds in its group, so the lookup for keys serves
  // tabs as well.
  GroupInfo info = GetGroupInfoByYinJie(tab->gameObject()->Name());
  if (!info.found) {
    engine::Log::Error(u"[FlowLineGamePinYinOnMono] 分组按钮不是键盘上的音[" +
                       tab->gameObject()->Name() + u"]");
    return;
  }
  if (engine::Text* label = currentGroupText.Get()) label->SetText(u"箜篌 • " + info.label);
  // Must be set before ShowGroup, which paints the front of each key with it.
  _currentGroupColor = HZuvoExtension::Zuvo_ToColor(info.light);
  ShowGroup(info.items);
  // The bee marks the key being looked for, so it is hidden when the open tab belongs to a group
  // without that key.
  bool onBoard = false;
  if (!_activeBricks.empty() && _activeBricks.front())
    for (const auto& k : _theGroupYinJie)
      if (k && k->gameObject()->Name() == _activeBricks.front()->gameObject()->Name())
        onBoard = true;
  Show(honeybee.Get(), onBoard);
}

// Only hides the keys; their old names stay until ShowGroup gives new ones. That is why searches
// for a visible key go through _theGroupYinJie and not _allKeys.
void FlowLineGamePinYinOnMono::ClearData() {
  for (const auto& r : _rows) Show(r.Get(), false);
  for (const auto& k : _allKeys)
    if (k) k->gameObject()->SetActive(false);
  _currentClickKey.Reset();
  _theGroupYinJie.clear();
}

void FlowLineGamePinYinOnMono::ShowGroup(const std::vector<std::u16string>& items) {
  ClearData();
  size_t row = 0;
  // Item k goes to key k, markers included. The layout therefore has to put each "/" in the last
  // slot of its row, or the row switched on here would not be the one that holds the following
  // keys.
  for (size_t k = 0; k < _allKeys.size() && k < items.size(); ++k) {
    const std::u16string& item = items[k];
    MyButton* key = _allKeys[k].Get();
    if (!key) continue;
    engine::GameObject* g = key->gameObject();
    g->SetName(item);
    if (row < _rows.size()) Show(_rows[row].Get(), true);
    if (item == u"。") break;
    if (item == u"*") continue;
    if (item == u"/") {
      ++row;
      continue;
    }
    engine::GameObject* front = ChildOf(g, 0);
    engine::GameObject* back = ChildOf(g, 1);
    SetTextOf(front, item);
    if (auto* img = front ? front->GetComponent<engine::Image>() : nullptr)
      img->color = _currentGroupColor;
    SetTextOf(back, u"");
    if (auto* img = back ? back->GetComponent<engine::Image>() : nullptr)
      img->color = engine::Color::White();
    g->SetActive(true);
    // Cards start face down, with a blank white back. HoneybeeFlyToRightOne turns them over when
    // the group holds the part being looked for.
    if (auto* card = g->GetComponent<CardTurnOver>()) card->ToBack();
    _theGroupYinJie.emplace_back(key);
  }
}

void FlowLineGamePinYinOnMono::SwitchTitleGroup(std::u16string yinJie) {
  TitleDown(GetTitleGroupButtonByYinJie(yinJie), false);
}

void FlowLineGamePinYinOnMono::ShowOrHideHammer(bool show) {
  for (const auto& k : _allKeys)
    if (k)
      if (auto* note = k->GetComponent<Note>()) Show(note->Sibling(0), show);
}

// ---- the hint timer nothing starts ------------------------------------------------------------

float FlowLineGamePinYinOnMono::CreateSmartTip() {
  FlowLineGamePinYin::Instance().smartTip =
      HZuvo::Me().CreateAndBeginTimer(nullptr, gameObject(), nullptr, 0, 6, 199);
  return 0.01f;
}

void FlowLineGamePinYinOnMono::PauseSmartTip() {
  FlowLineGamePinYin::Instance().PauseSmartTip();
}

void FlowLineGamePinYinOnMono::StartSmartTip() {
  FlowLineGamePinYin::Instance().ContinueSmartTip();
}

void FlowLineGamePinYinOnMono::DestroySmartTip() {
  // Despite the name, no timer is touched here: the call only tells the study scene
  // HidePrintLink(false), and does nothing when there is no scene.
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HidePrintLink(false);
}

// ---- the next part ----------------------------------------------------------------------------

bool FlowLineGamePinYinOnMono::CurrentPartOnKeyboard() const {
  return GetTheRightOne() != nullptr;
}

// Prepares the part now at the front: opens its group, uncovers its egg, marks it in the result
// and sends the bee. With no part left it ends the game instead.
void FlowLineGamePinYinOnMono::TurnNextGroup() {
  if (engine::ParticleSystem* tip = tipParticles.Get()) tip->gameObject()->SetActive(false);
  if (_activeBricks.empty()) {
    IsDone();
    return;
  }
  MyButton* egg = _activeBricks.front().Get();
  if (!egg) return;
  TitleDown(GetTitleGroupButtonByYinJie(egg->gameObject()->Name()), false);
  engine::Log::Info(u"[FlowLineGamePinYinOnMono] 找[" + egg->alias + u"]");
  engine::GameObject* eg = egg->gameObject();
  // Child 3 is shown on the eggs still waiting their turn and hidden on the current one. Child 0
  // is the unbroken look that CrackEggVisual_zandor_20260822 later hides.
  Show(ChildOf(eg, 3), false);
  Show(ChildOf(eg, 0), true);
  egg->SetEnabled(true);
  for (size_t i = 1; i < _activeBricks.size(); ++i)
    if (_activeBricks[i]) Show(ChildOf(_activeBricks[i]->gameObject(), 3), true);
  // The part to find stands out in the result brick; the blanks keep the other parts' places.
  if (!_endingUse.empty())
    if (MyButton* result = _endingUse.back().Get()) {
      // The parts in _endingUse and the pieces of the result's name are in the same order, so one
      // index serves both. For "b i a" with a to be found, it is 2 and the third piece turns red.
      const size_t at = static_cast<size_t>(
          std::find(_endingUse.begin(), _endingUse.end(), _activeBricks.front()) -
          _endingUse.begin());
      std::vector<std::u16string> parts = SplitAt(result->gameObject()->Name(), u' ');
      std::u16string shown;
      for (size_t i = 0; i < parts.size(); ++i) {
        if (i) shown += u" ";
        shown += i == at ? HZuvoExtension::Zuvo_SetFontSize(
                               HZuvoExtension::Zuvo_AddColor(parts[i], u"red", false), 120)
                         : parts[i];
      }
      SetTextOf(result->gameObject(), HZuvoExtension::Zuvo_UChangeU(shown));
    }
  HoneybeeFlyToRightOne(true);
}

// Looks only among the keys now on the board. Null means that no part is left, its egg is gone or
// another group is open; the hint, the scripted press and the bee all do nothing then.
MyButton* FlowLineGamePinYinOnMono::GetTheRightOne() const {
  if (_activeBricks.empty() || !_activeBricks.front()) return nullptr;
  const std::u16string& name = _activeBricks.front()->gameObject()->Name();
  for (const auto& k : _theGroupYinJie)
    if (k && k->gameObject()->Name() == name) return k.Get();
  return nullptr;
}

void FlowLineGamePinYinOnMono::HoneybeeFlyToRightOne(bool) {
  MyButton* right = GetTheRightOne();
  if (!right) return;
  // Turns every face-down card of the group, not just the right one, so that the turning does not
  // give the answer away.
  for (const auto& k : _theGroupYinJie)
    if (k)
      if (auto* card = k->GetComponent<CardTurnOver>(); card && !card->IsFront()) card->TurnOver();
  const auto at = std::find(_allKeys.begin(), _allKeys.end(), engine::Ref<MyButton>(right));
  // With seven keys in a row, the key at index 9 would be in row 9 / 7 = 1.
  const size_t row = static_cast<size_t>(at - _allKeys.begin()) / _maxKeysInRow;
  engine::GameObject* spot =
      row < _rows.size() ? ChildOf(ChildOf(_rows[row].Get(), 0), 0) : nullptr;
  engine::GameObject* bee = honeybee.Get();
  if (!spot || !bee) return;
  spot->SetActive(true);
  // Keeps the bee's world place, so the jump starts where the bee is seen now. As a child of the
  // spot it also appears and disappears with it.
  bee->SetParent(spot, true);
  HZuvo& facade = HZuvo::Me();
  const float x = facade.IsWidePhone()                                  ? 100.0f
                  : facade.IsPad() || facade.IsNewiPadmini_Deprecated() ? 150.0f
                                                                        : 130.0f;
  // An earlier flight may still be running, and two tweens would pull the bee to different places.
  engine::TweenManager::Current().Kill(bee);
  engine::TweenLocalJump(bee, {x, 0, 0}, 30, 1, 0.75f).SetDelay(0.25f).SetLink(gameObject());
}

// ---- presses --------------------------------------------------------------------------------

void FlowLineGamePinYinOnMono::KeyDown(MyButton* key) {
  if (_gameOver) return;  // the falling keys cannot cut the closing reading
  StopCoroutine(reading_);
  PauseSmartTip();
  StartSmartTip();
  // Remembered even for a wrong press; ChangeKeyColor uses the last pressed key at the ending.
  _currentClickKey.Reset(key);
  // After the last right press the list is already empty while the hammer is still in the air, and
  // presses during that time are not judged.
  if (_activeBricks.empty()) return;
  MyButton* egg = _activeBricks.front().Get();
  if (!egg) return;
  // Both sides are plain names, so an egg that stands for a part with a tone matches the key
  // without one.
  if (key->gameObject()->Name() == egg->gameObject()->Name()) {
    IsRightAnswer(key, egg);
    return;
  }
  engine::Log::Info(u"[FlowLineGamePinYinOnMono] 按错了[" + key->gameObject()->Name() + u"]");
  HZuvo::Me().PlayLouderAudioByType(key->gameObject()->Name(), MyAudioType::YinJie,
                                    UserType::CurrentLink);
  TipForRightOne();
  auto* card = key->GetComponent<CardTurnOver>();
  // Must be read before TurnOver changes it. A wrong key that was face up turns away and that is
  // all; pressing it again turns it back and may set off the shield. A key without a card counts
  // as face up.
  const bool wasFront = !card || card->IsFront();
  if (card) card->TurnOver();
  if (wasFront) return;
  engine::GameObject* bee = honeybee.Get();
  // The thrown hammer ends at the bee, so there is no throw while the bee is hidden.
  if (!bee || !bee->ActiveInHierarchy()) return;
  ShieldEffect(key, egg);
}

// Shows a wrong hammer stopped at the egg and thrown on to the bee. It changes no game state: the
// egg stays whole and the same part is still looked for.
void FlowLineGamePinYinOnMono::ShieldEffect(MyButton* key, MyButton* egg) {
  auto* note = key->GetComponent<Note>();
  engine::GameObject* hammer = ChildOf(note ? note->Sibling(0) : nullptr, 0);
  if (!hammer) return;
  engine::GameObject* copy = engine::Instantiate(hammer, egg->gameObject(), true);
  const engine::Vec3 s = copy->LocalScale() * 1.8f;
  // The key may be partly turned about Y when the hammer is copied. Taking the y scale for x, and
  // zeroing the Y angle below, gives the copy an upright, undistorted look.
  copy->SetLocalScale({s.y, s.y, s.z});
  copy->SetActive(true);
  engine::Vec3 e = copy->LocalEulerAngles();
  copy->SetLocalEulerAngles({e.x, 0, e.z});
  engine::Ref<engine::GameObject> held(copy), eggHeld(egg->gameObject()), bee(honeybee.Get());
  engine::Ref<FlowLineGamePinYinOnMono> self(this);
  engine::TweenLocalJump(copy, {82, 64, 0}, 800, 1, 0.8f)
      .SetEase(engine::Ease::InQuad)
      .SetLink(gameObject())
      .OnComplete([self, held, eggHeld, bee] {
        if (!self || !held || !eggHeld) return;
        engine::GameObject* shield = eggHeld->Find(u"屏障");
        Show(shield, true);
        // The first child is left behind at the egg while the hammer flies on. Once it has moved
        // out, the next child becomes child 0, and that is the one switched on for the second
        // flight.
        engine::Ref<engine::GameObject> trail(ChildOf(held.Get(), 0));
        if (trail) trail->SetParent(held->Parent(), true);
        // With the bee gone there is no second flight to do the clean-up, so the shield, the
        // hammer and its former child are dealt with here.
        if (!bee) {
          Show(shield, false);
          engine::Destroy(held.Get());
          if (trail) engine::Destroy(trail.Get());
          return;
        }
        // As a child of the bee, the hammer can aim at the local origin and still arrive if the
        // bee moves meanwhile.
        held->SetParent(bee.Get(), true);
        Show(ChildOf(held.Get(), 0), true);
        HZuvo::Me().PlayAudioBySO(13, 1, self->gameObject(), 1);
        engine::Ref<engine::GameObject> shieldHeld(shield);
        engine::TweenLocalMove(held.Get(), {0, 0, 0}, 0.6f)
            .SetEase(engine::Ease::InQuad)
            .SetLink(self->gameObject())
            .OnComplete([held, trail, bee, shieldHeld] {
              if (bee)
                if (auto* ps = bee->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
              Show(shieldHeld.Get(), false);
              if (held) engine::Destroy(held.Get());
              if (trail) engine::Destroy(trail.Get());
            });
      });
}

void FlowLineGamePinYinOnMono::IsRightAnswer(MyButton* key, MyButton* egg) {
  // Taken off at once rather than when the hammer lands, so that a quick second press cannot
  // answer the same egg again.
  _activeBricks.erase(_activeBricks.begin());
  engine::Log::Info(u"[FlowLineGamePinYinOnMono] 按对了[" + key->gameObject()->Name() + u"]");
  _rightOne.Reset(key);
  _rightBrick.Reset(egg);
  if (auto* img = egg->GetComponent<engine::Image>()) img->raycastTarget = false;
  for (const auto& k : _theGroupYinJie)
    if (k && k.Get() != key)
      Pulse(k->gameObject(), {0.35f, 0.35f, 0.35f}, 0.35f, engine::Ease::InOutSine);
  // Relative, so a key at scale 1 dips to 0.8 and returns, while the other keys shrink much
  // further, to 0.35.
  engine::TweenScale(key->gameObject(), {-0.2f, -0.2f, -0.2f}, 0.1f)
      .SetRelative()
      .SetEase(engine::Ease::InOutQuart)
      .SetLoops(2, engine::LoopType::Yoyo);
  // The names differ when the part carries something the key does not, such as a tone mark: alias
  // "ā" against key "a". That part closes the game at once. A part without one goes on, and
  // TurnNextGroup ends the game when the list is empty.
  if (key->gameObject()->Name() != egg->alias) {
    if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
      if (Player* p = scene->player.Get()) p->OnHappy();
    // Comes before the hammer is thrown, so _gameOver is already set when it lands and the landing
    // cracks the egg without opening another group.
    IsDone();
  }
  CreateHammer(key, egg);
}

void FlowLineGamePinYinOnMono::CreateHammer(MyButton* key, MyButton* egg) {
  auto* note = key->GetComponent<Note>();
  engine::GameObject* hammer = ChildOf(note ? note->Sibling(0) : nullptr, 0);
  engine::Ref<FlowLineGamePinYinOnMono> self(this);
  engine::Ref<MyButton> keyHeld(key), eggHeld(egg);
  // Shared by both ways of answering: called when the thrown hammer arrives, or directly when the
  // key has no hammer to throw.
  auto landed = [self, keyHeld, eggHeld] {
    if (!self || !eggHeld) return;
    self->CrackEggVisual_zandor_20260822(eggHeld->gameObject(), true);
    engine::Log::Info(u"[FlowLineGamePinYinOnMono] 蛋裂开了[" + eggHeld->alias + u"]");
    // From here on the ending looks after the eggs' faces and the board, so the landing must not
    // change them.
    if (self->_gameOver) return;
    // Written before the face is seen: CrackEggVisual_zandor_20260822 shows child 2 only 0.8
    // seconds later.
    SetTextOf(ChildOf(eggHeld->gameObject(), 2), eggHeld->gameObject()->Name());
    if (keyHeld) {
      const auto at = std::find(self->_allKeys.begin(), self->_allKeys.end(), keyHeld);
      const size_t row = static_cast<size_t>(at - self->_allKeys.begin()) / self->_maxKeysInRow;
      // Hides the landing spot in the answered key's row. TurnNextGroup then lets the bee's flight
      // switch on the spot of the next key.
      if (row < self->_rows.size()) Show(ChildOf(ChildOf(self->_rows[row].Get(), 0), 0), false);
    }
    self->TurnNextGroup();
  };
  if (!hammer) {
    // Even without a hammer the burst needs a starting point, since its strength follows the
    // distance flown.
    _hammerStartPos_zandor_20260821 = key->gameObject()->Position();
    landed();
    return;
  }
  engine::GameObject* copy = engine::Instantiate(hammer, egg->gameObject(), true);
  // The copy keeps the world place of the original, so this is where the flight begins.
  _hammerStartPos_zandor_20260821 = copy->Position();
  const engine::Vec3 s = copy->LocalScale() * 1.8f;
  copy->SetLocalScale({s.y, s.y, s.z});
  copy->SetActive(true);
  engine::Vec3 e = copy->LocalEulerAngles();
  copy->SetLocalEulerAngles({e.x, 0, e.z});
  HZuvo::Me().PlayAudioBySO(0, 24, gameObject(), 1);
  engine::Ref<engine::GameObject> held(copy);
  engine::TweenLocalJump(copy, {0, 0, 0}, 1200, 1, 0.8f)
      .SetEase(engine::Ease::InQuad)
      .SetLink(gameObject())
      .OnComplete([held, landed] {
        landed();
        if (held) engine::Destroy(held.Get());  // the copy goes when it lands
      });
}

// Shows the cracked look, child 1, for 0.8 seconds. After that, crack true brings up the text
// face, child 2, and crack false makes the egg whole again.
void FlowLineGamePinYinOnMono::CrackEggVisual_zandor_20260822(engine::GameObject* egg, bool crack) {
  if (!egg) return;
  HZuvo::Me().PlayAudioBySO(11, 11, gameObject(), 0.7f);
  Show(ChildOf(egg, 0), false);
  Show(ChildOf(egg, 1), true);
  PlayIceBurst_zandor_20260821(egg, _hammerStartPos_zandor_20260821, egg->Position());
  engine::Ref<FlowLineGamePinYinOnMono> self(this);
  engine::Ref<engine::GameObject> held(egg);
  HZuvoExtension::MyInvoke(
      this,
      [self, held, crack] {
        if (!self || !held) return;
        Show(ChildOf(held.Get(), 1), false);
        if (!crack)
          Show(ChildOf(held.Get(), 0), true);
        else if (!self->_gameOver)
          Show(ChildOf(held.Get(), 2), true);
      },
      0.8f);
}

// Throws a fan of pieces upwards whose number, speed and width depend on how far the hammer came.
// Nothing happens when the egg has no child of that name or the child has no particle system.
void FlowLineGamePinYinOnMono::PlayIceBurst_zandor_20260821(engine::GameObject* egg,
                                                            engine::Vec3 from, engine::Vec3 to) {
  engine::GameObject* burst = egg ? egg->Find(ICE_BURST_NAME_20260821) : nullptr;
  auto* ps = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!ps) return;
  engine::GameObject* space = burst->Parent();
  // Both points are taken into the burst's parent space, so the distance is in the same local
  // units as the near and far limits and does not change with the canvas scale.
  const engine::Vec3 a = space->InverseTransformPoint(from), b = space->InverseTransformPoint(to);
  const float d = std::hypot(b.x - a.x, b.y - a.y);
  // 0 at or below the near distance, 1 at or beyond the far one, and 0.5 halfway between. All the
  // blends below use it.
  const float t = std::clamp(
      (d - ICE_NEAR_DISTANCE_20260821) / (ICE_FAR_DISTANCE_20260821 - ICE_NEAR_DISTANCE_20260821),
      0.0f, 1.0f);
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  const float tilt = engine::Random::Range(-ICE_TILT_MAX_20260822, ICE_TILT_MAX_20260822);
  burst->SetLocalPosition({0, 0, 0});
  burst->SetLocalEulerAngles({0, 0, 0});
  const float jitter = engine::Random::Range(-ICE_ANGLE_JITTER_20260822, ICE_ANGLE_JITTER_20260822);
  // The half width of the fan, in degrees from straight up. Taking the tilt off the limit keeps
  // the outermost piece at the minimum height above the horizontal: with a minimum of 20 and a
  // tilt of 15 the limit would be 55. The outer clamp then has the last word.
  const float spread =
      std::clamp(std::min(lerp(ICE_ANGLE_NEAR_20260822, ICE_ANGLE_FAR_20260822) + jitter,
                          90 - ICE_MIN_ELEVATION_20260822 - std::abs(tilt)),
                 12.0f, 60.0f);
  const float vMin = lerp(ICE_SPEED_NEAR_MIN_20260822, ICE_SPEED_FAR_MIN_20260822);
  const float vMax = lerp(ICE_SPEED_NEAR_MAX_20260822, ICE_SPEED_FAR_MAX_20260822);
  // The power bends only the way between the ends: t = 0 still gives the near number and t = 1 the
  // far one.
  const float pieces =
      ICE_PIECES_NEAR_20260822 +
      (ICE_PIECES_FAR_20260822 - ICE_PIECES_NEAR_20260822) * std::pow(t, ICE_PIECES_CURVE_20260822);
  const int count = std::clamp(static_cast<int>(std::lround(pieces)), 6, 34);
  // The system's own emission is switched off so that only the pieces emitted below appear.
  // Leftovers of an earlier burst are cleared, and the system must be playing for the new ones to
  // move.
  ps->shape.enabled = false;
  ps->emission.enabled = false;
  ps->Clear(true);
  ps->Play(true);
  // Each piece gets its own slice, so the fan has no large gaps. With a spread of 30 and 6 pieces
  // a slice is 10 degrees, and the centres run from -25 to 25 around the tilt; the jitter is
  // scaled from half a slice either way.
  const float slot = 2 * spread / count;
  constexpr float kDeg = 3.14159265f / 180;
  for (int i = 0; i < count; ++i) {
    const float angle = tilt + slot * (i + 0.5f) - spread +
                        engine::Random::Range(-slot / 2, slot / 2) * ICE_SLOT_JITTER_20260822;
    const float speed = engine::Random::Range(vMin, vMax);
    engine::ParticleSystem::EmitParams p;
    // The angle is measured from straight up, which is why the sine goes to x and the cosine to y.
    p.velocity = engine::Vec2{speed * std::sin(angle * kDeg), speed * std::cos(angle * kDeg)};
    p.position =
        engine::Vec2{engine::Random::Range(-ICE_SPAWN_SPREAD_20260822, ICE_SPAWN_SPREAD_20260822),
                     engine::Random::Range(-ICE_SPAWN_SPREAD_20260822, ICE_SPAWN_SPREAD_20260822)};
    ps->Emit(p, 1);
  }
}

void FlowLineGamePinYinOnMono::BrickDown(MyButton* brick) {
  // With the wrong tab open there is no key to point at, so the brick gives neither a click nor a
  // hint.
  if (!GetTheRightOne()) return;
  HZuvo::Me().PlayClick(true);
  engine::GameObject* g = brick->gameObject();
  // A pulse or an earlier press may still be scaling this brick, and it would go on writing over
  // the new tween.
  engine::TweenManager::Current().Kill(g);
  g->SetLocalScale({1, 1, 1});  // a pulse cut short would leave it grown
  engine::TweenScale(g, {-0.1f, -0.1f, -0.1f}, 0.12f)
      .SetRelative()
      .SetEase(engine::Ease::InOutQuart)
      .SetLoops(2, engine::LoopType::Yoyo);
  TipForRightOne();
}

void FlowLineGamePinYinOnMono::TipForRightOne() {
  MyButton* right = GetTheRightOne();
  engine::ParticleSystem* tip = tipParticles.Get();
  if (!right || !tip) return;
  // TurnNextGroup switches the particles off with each new part, so they must be on again before
  // they can play.
  if (!tip->gameObject()->ActiveSelf()) tip->gameObject()->SetActive(true);
  tip->gameObject()->SetPosition(right->gameObject()->Position());
  tip->Play();
}

// ---- the ending -----------------------------------------------------------------------------

void FlowLineGamePinYinOnMono::TypeEndingInfo(const std::u16string& info) {
  engine::Text* t = endingText.Get();
  if (!t) return;
  // Emptied first so that the line types from nothing. The ending shows the same text twice, and
  // without this the second time would have nothing left to type.
  t->SetText(u"");
  engine::Ref<engine::Text> held(t);
  engine::TweenText(
      held, [held] { return held ? held->text : std::u16string(); },
      [held](const std::u16string& s) {
        if (held) held->SetText(s);
      },
      info, 1.3f, engine::RichText::On)
      .SetEase(engine::Ease::InOutQuad);
}

float FlowLineGamePinYinOnMono::ResultPulse(MyButton* result) const {
  // The result brick grows as the eggs do, but never onto its neighbour: a wide brick grows by
  // the gap beside it at most.
  auto* rt = result->GetComponent<engine::RectTransform>();
  auto* row = brickParent ? brickParent->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  const float width = rt ? rt->Size().x : 0;
  // With no layout to give the gap, or before the brick has a width, it grows as the eggs do.
  if (!row || width <= 0) return 1.5f;
  // Growing by a factor s about the middle adds width * (s - 1) / 2 on each side, so this limit
  // makes that equal to the gap. With a width of 400 and a spacing of 40 the factor is 1.2 and
  // each side gains 40; a width of 100 would allow 1.8 and is held at 1.5.
  return std::min(1.5f, 1 + 2 * row->spacing / width);
}

void FlowLineGamePinYinOnMono::IsDone() {
  if (engine::GameObject* bee = honeybee.Get()) {
    // No longer touched: the bee flies behind the board and the equation.
    bee->SetParent(gameObject(), true);
    // Siblings are drawn in order, so taking the board's index puts the bee before it and
    // therefore behind it.
    if (engine::GameObject* board = choiceParent.Get()) bee->SetSiblingIndex(board->SiblingIndex());
    if (auto* hit = bee->GetComponent<engine::Image>()) hit->raycastTarget = false;
  }
  // Set before the call, because the ending, late key presses and hammers still in the air all go
  // by it.
  _gameOver = true;
  FlowLineGamePinYin::Instance().OnCall(EnumPinYin::EndOfGame);
}

// Paints the side now showing of the key pressed last, in the dark or light colour of its own
// group. It does nothing without such a key, without a card or for a name outside the groups.
void FlowLineGamePinYinOnMono::ChangeKeyColor(bool dark) {
  MyButton* key = _currentClickKey.Get();
  if (!key) return;
  GroupInfo info = GetGroupInfoByYinJie(key->gameObject()->Name());
  if (!info.found) return;
  auto* card = key->GetComponent<CardTurnOver>();
  engine::Image* face = card ? card->GetActiveCard() : nullptr;
  if (face) face->color = HZuvoExtension::Zuvo_ToColor(dark ? info.dark : info.light);
}

// Plays the closing scene in five timed stages, from clearing the board to the last reading, and
// then reports the finish. Objects may go away during the waits, so those used after one are
// mostly held by Ref or tested again.
engine::Task FlowLineGamePinYinOnMono::IEGameOver() {
  HZuvo& facade = HZuvo::Me();
  engine::GameObject* root = gameObject();
  // 1: the board clears.
  if (engine::ParticleSystem* tip = tipParticles.Get()) tip->gameObject()->SetActive(false);
  if (engine::Text* label = currentGroupText.Get()) label->SetText(u"");
  if (Note* tabs = titleParent.Get()) tabs->gameObject()->SetActive(false);
  ChangeKeyColor(false);
  for (size_t i = 0; i + 1 < _endingUse.size(); ++i)
    if (MyButton* egg = _endingUse[i].Get()) {
      engine::GameObject* g = egg->gameObject();
      // Puts every egg straight into its final look. The last one may still be cracking, and its
      // delayed call no longer shows the text face once the game is over.
      Show(ChildOf(g, 0), false);
      Show(ChildOf(g, 1), false);
      Show(ChildOf(g, 2), true);
      SetTextOf(ChildOf(g, 2), g->Name());
    }
  if (!_endingUse.empty())
    if (MyButton* result = _endingUse.back().Get()) SetTextOf(result->gameObject(), _currentPY);
  for (const auto& row : _rows) Show(ChildOf(ChildOf(row.Get(), 0), 0), false);  // no landing spot
  if (engine::GameObject* pieces = choiceParent.Get())
    for (size_t i = 0; i < pieces->ChildCount(); ++i) {
      engine::GameObject* piece = pieces->Child(i);
      // Children from this one on are left as they are; only the ones before it are cleared.
      if (piece->Name() == u"右侧提示") break;
      // A layout left in place could go on arranging its children while the keys are moved below.
      if (auto* layout = piece->GetComponent<engine::VerticalLayoutGroup>())
        engine::Destroy(layout);
      engine::GameObject* back = ChildOf(piece, 0);
      if (auto* img = back ? back->GetComponent<engine::Image>() : nullptr) {
        engine::Ref<engine::Image> held(img);
        engine::TweenFade([held] { return held ? held->color : engine::Color{}; },
                          [held](engine::Color c) {
                            if (held) held->color = c;
                          },
                          0.0f, 0.22f)
            .SetTarget(held)
            .SetLink(root)
            .OnComplete([held] {
              if (held) held->gameObject()->SetActive(false);
            });
      }
    }
  MyButton* right = _rightOne.Get();
  std::vector<engine::Ref<MyButton>> others;
  for (const auto& k : _theGroupYinJie) {
    if (!k) continue;
    k->interactable = false;  // the keys are done with: they only fall or sing
    if (auto* rt = k->GetComponent<engine::RectTransform>()) {
      // Moving the anchors alone would shift the key on screen, so its world place is read first
      // and put back afterwards.
      const engine::Vec3 at = k->gameObject()->Position();
      rt->SetAnchorMin({0.5f, 0});
      rt->SetAnchorMax({0.5f, 0});
      k->gameObject()->SetPosition(at);
    }
    // The right key does not shrink, shake or fall: it is needed for the tones.
    if (k.Get() == right) continue;
    others.push_back(k);
    engine::TweenScale(k->gameObject(), {0.35f, 0.35f, 0.35f}, 0.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::OutElastic);
    SetTextOf(ChildOf(k->gameObject(), 0), u"");
    SetTextOf(ChildOf(k->gameObject(), 1), u"");
  }
  // Covers the 0.2 second delay and the 0.5 second shrinking started above.
  co_await engine::Seconds(0.7);
  // 2: the other keys shake, then fall.
  engine::ShakeSettings shake;
  shake.strength = {10, 10, 10};
  shake.vibrato = 20;
  shake.randomness = 90;
  shake.fadeOut = true;
  // These shakes repeat without end; the Kill before the fall is what stops them.
  for (const auto& k : others)
    if (k) engine::TweenShakePosition(k->gameObject(), 0.2f, shake).SetLoops(-1);
  co_await engine::Seconds(0.9);
  // The keys drop out of sight at the board's lower edge, clear of the screen's buttons.
  fallFloor_ = -1e9f;
  if (engine::GameObject* pieces = choiceParent.Get())
    if (auto* rt = pieces->ChildCount() ? pieces->Child(0)->GetComponent<engine::RectTransform>()
                                        : nullptr) {
      engine::Vec3 corners[4];
      rt->GetWorldCorners(corners);
      // Corners 0 and 3 are the two lower ones. With no board to measure, the floor stays far
      // below and Update hides none of the keys.
      fallFloor_ = std::min(corners[0].y, corners[3].y);
    }
  for (size_t i = 0; i < _theGroupYinJie.size(); ++i) {
    MyButton* k = _theGroupYinJie[i].Get();
    if (!k || k == right) continue;
    falling_.emplace_back(k->gameObject());
    // The endless shake also writes the position and would work against the falling body.
    engine::TweenManager::Current().Kill(k->gameObject());
    auto* body = k->GetComponent<engine::Rigidbody2D>();
    if (!body) body = k->gameObject()->AddComponent<engine::Rigidbody2D>();
    // Gravity grows with the index, so the keys come apart as they fall: index 0 gets 6 and index
    // 10 gets 11.
    body->SetGravityScale(6 + 0.5f * static_cast<float>(i));
  }
  co_await engine::Seconds(1.0);
  // 3: the right key sings the four tones into their slots.
  Show(foutToneParent.Get(), true);
  co_await engine::Seconds(0.3);
  MyButton* egg = _rightBrick.Get();
  const std::u16string alias = egg ? egg->alias : u"";
  engine::Ref<MyButton> answer;
  if (right) {
    engine::GameObject* g = right->gameObject();
    const std::u16string ownName = g->Name();
    if (auto* img = g->GetComponent<engine::Image>()) engine::Destroy(img);
    engine::GameObject* f0 = ChildOf(g, 0);
    engine::GameObject* f1 = ChildOf(g, 1);
    // The front counts as showing when its Y angle is near zero. The hidden side is switched off,
    // so only one text stays on the key while it hops.
    if (f0 && std::abs(f0->LocalEulerAngles().y) < 0.01f)
      Show(f1, false);
    else
      Show(f0, false);
    for (engine::Text* t : g->GetComponentsInChildren<engine::Text>(true))
      t->color = HZuvoExtension::Zuvo_ToColor(u"323232");
    engine::Ref<engine::GameObject> key(g);
    // The key stays a MyButton only in name: pressing it would start a new judgement.
    right->SetEnabled(false);
    const std::vector<std::u16string> tones = HZuvo::GetFourVoice(alias);
    engine::Ref<engine::GameObject> left;
    engine::GameObject* slots = foutToneParent.Get();
    // For each tone the key hops to the next slot while the tone is played, and leaves a copy
    // behind when it moves on. The loop ends early when the slots run out or the key is gone.
    for (size_t i = 0; i < tones.size() && key; ++i) {
      engine::GameObject* slot = ChildOf(slots, i);
      if (!slot) break;
      auto player =
          facade.PlayLouderAudioByType(tones[i], MyAudioType::YinJie, UserType::CurrentLink);
      const float length = player ? player->clipLength() : 0;
      engine::Log::Info(u"[FlowLineGamePinYinOnMono] 四声[" + tones[i] + u"]");
      key->SetParent(slot, true);
      // The plain sound is shown during the hop and the text changes to the tone on landing. The
      // object's name changes at once, because the copy made below takes it over.
      SetTextOf(key.Get(), ownName);
      key->SetName(tones[i]);
      engine::Ref<engine::GameObject> slotHeld(slot);
      const std::u16string tone = tones[i];
      engine::TweenLocalJump(key.Get(), {0, 0, 0}, 50, 1, 0.5f)
          .SetLink(root)
          .OnComplete([slotHeld, key, tone, length, left] {
            // The copy left in the slot before shows once the key has hopped clear of it.
            if (left) left->SetActive(true);
            if (!slotHeld) return;
            Show(ChildOf(slotHeld.Get(), 1), true);
            if (engine::GameObject* fill = ChildOf(slotHeld.Get(), 0))
              if (auto* img = fill->GetComponent<engine::Image>()) {
                engine::Ref<engine::Image> held(img);
                img->fillAmount = 0;
                // The bar fills for as long as the tone sounds. The lower limit of 0.05 avoids a
                // tween of no length when there was no clip.
                engine::TweenFloat(
                    held, [held] { return held ? held->fillAmount : 1.0f; },
                    [held](float v) {
                      if (held) held->SetFillAmount(v);
                    },
                    1.0f, std::max(length, 0.05f));
              }
            if (key) SetTextOf(key.Get(), tone);
          });
      // The hop takes half a second, so the added 0.6 lets it finish even when the clip is
      // missing.
      co_await engine::Seconds(length + 0.6);
      if (!key) break;
      // No copy after the last tone, since the key itself stays in that slot. The copy whose name
      // equals the egg's alias becomes the answer; for alias "á" that is the one showing "á".
      if (i + 1 < tones.size()) {
        engine::GameObject* copy = engine::Instantiate(key.Get(), slot, true);
        copy->SetName(key->Name());
        copy->SetActive(false);
        left.Reset(copy);
        if (key->Name() == alias) answer.Reset(copy->GetComponent<MyButton>());
      }
    }
    co_await engine::Seconds(0.7);
    // No copy matched, either because the last tone is the answer or because the alias is not
    // among the tones. The key itself then takes the part and shows the alias.
    if (!answer && key) {
      answer.Reset(key->GetComponent<MyButton>());
      SetTextOf(key.Get(), alias);
    }
  }
  answer_ = answer;
  if (answer && egg) {
    engine::GameObject* a = answer->gameObject();
    // The answer's own text stands on the face; the panel goes as it flies, so that it passes
    // over no tone's text.
    SetTextOf(ChildOf(egg->gameObject(), 2), u"");
    a->SetActive(true);
    // Keeps its world place, so the flight to the egg's centre starts from the slot.
    a->SetParent(egg->gameObject(), true);
    Show(foutToneParent.Get(), false);
    engine::Tween move =
        engine::TweenLocalMove(a, {0, 0, 0}, 0.6f).SetEase(engine::Ease::InOutQuad).SetLink(root);
    co_await move.WaitForCompletion();
    // Tested again, because the answer may have been destroyed while the move was awaited.
    if (answer) {
      if (auto* img = answer->GetComponent<engine::Image>())
        img->SetEnabled(false);
      else if (auto* inner = answer->gameObject()->GetComponentInChildren<engine::Image>())
        inner->SetEnabled(false);
    }
    engine::GameObject* eg = egg->gameObject();
    Show(ChildOf(eg, 0), false);
    Show(ChildOf(eg, 2), true);
    Show(ChildOf(eg, 3), false);
  }
  Show(foutToneParent.Get(), false);
  if (engine::GameObject* bricks = brickParent.Get()) {
    engine::TweenLocalMoveY(bricks, 0, 0.8f).SetEase(engine::Ease::InOutQuad);
    engine::TweenScale(bricks, 1.2f, 0.8f).SetEase(engine::Ease::InOutQuad);
  }
  co_await engine::Seconds(0.8);
  // 4: the bee flies off, the closing line types, the equation is read.
  int plus = 0;
  // Adds 1 for each "+" item, so an equation of three parts comes to 2.
  for (const auto& item : _pinYinList) plus += item == u"+";
  const std::u16string info = ShowEndingInfo(plus);
  if (engine::GameObject* bee = honeybee.Get())
    if (engine::GameObject* bricks = brickParent.Get()) {
      // Clear above the grown equation (1.2 times an egg's height is 1.8 world units).
      engine::TweenJump(bee, bricks->Position() + engine::Vec3{0, 1.6f, 0}, 0.3f, 1, 1)
          .SetLink(root);
      // Starts after 1.8 seconds, when the one-second jump above is over, so the two tweens do not
      // overlap. Being relative, it carries the bee up and to the left from where it then is.
      engine::TweenMove(bee, {-10, 10, 0}, 2)
          .SetRelative()
          .SetDelay(1.8f)
          .SetEase(engine::Ease::InOutQuad)
          .SetLink(root);
    }
  TypeEndingInfo(info);
  engine::Log::Info(u"[FlowLineGamePinYinOnMono] 拼读[" + info + u"]");
  reading_ = StartCoroutine(IEPlayYinJieOneByOne(), "IEPlayYinJieOneByOne");
  co_await reading_;
  co_await engine::Seconds(0.7);
  // 5: "touch to continue", a press anywhere, the reading again.
  if (engine::GameObject* sign = clickToContinue.Get()) {
    sign->SetActive(true);
    SetTextOf(sign, _currentPY);
    engine::Ref<engine::TweenAnimation> pulse(
        sign->GetComponentInChildren<engine::TweenAnimation>());
    if (pulse) pulse->Play();
    const float length = facade.PlayAudioBySO(4, 0, root, 1);
    // The sign stops pulsing when the spoken prompt is over, while the wait for the press goes on.
    HZuvoExtension::MyInvoke(
        this,
        [pulse] {
          if (pulse) pulse->Kill();
        },
        length);
  }
  engine::Log::Info(u"[FlowLineGamePinYinOnMono] 点击继续 (" + _currentPY + u")");
  // A press in this very frame counts whether this task runs before or after Update.
  pressed_ = engine::Input::GetMouseButtonDown(0);
  // Update records presses only while this is set, so taps made earlier in the ending cannot skip
  // the sign.
  waitingForPress_ = true;
  co_await engine::Until(std::bind(&FlowLineGamePinYinOnMono::Pressed, this));
  waitingForPress_ = false;
  Show(clickToContinue.Get(), false);
  TypeEndingInfo(info);
  reading_ = StartCoroutine(IEPlayYinJieOneByOne(), "IEPlayYinJieOneByOne");
  co_await reading_;
  co_await engine::Seconds(0.07);
  // Has to stay the last step, because it finishes the link this component belongs to.
  FlowLineGamePinYin::Instance().OnCall(EnumPinYin::EndOfGame_Finish);
}

}  // namespace zuvo
