/*
 * Plays the review turn by turn: a character becomes a list of pinyin items, which leave the front
 * of that list as they are revealed. BeginNow fills `_pinyinList` and starts the spawner and the
 * dial task. Reveals, the child's or the expired dial's, arrive through the controller's OnCall at
 * OnCutSpecial, where `needStop` refuses a new one while a label is up. An emptied list leads to
 * OnBeginNewWord, from the label's delayed call after a child's cut or from CountDown after a
 * timeout. With no character left, that method asks for the end.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/UserType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "study/04CutFruit/FlowLineCutFruit.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kFruitPropLog = u"正在切中其它道具水果，暂时不处理";

// to_string gives six decimals, so 3 arrives as "3.000000" and leaves as "3", and 1.5 as "1.5".
// The decimal point stops the stripping, so 10 keeps its own zero.
std::u16string FruitNumber(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return engine::ToUtf16(s);
}

}  // namespace

// ---- the controller ---------------------------------------------------------------------------

FlowLineCutFruitMono* FlowLineCutFruit::LiveGame() {
  // Tested first so that a mere query does not reach Instance() when there is no controller.
  if (!HasInstance()) return nullptr;
  FlowLineCutFruitMono* m = Instance().myMono.Get();
  return m && !m->gameObject()->IsDestroyPending() ? m : nullptr;
}

void FlowLineCutFruit::OnCall(EnumCutFruit step, bool timeout) {
  FlowLineCutFruitMono* mono = myMono.Get();
  if (!mono) return;
  switch (step) {
    case EnumCutFruit::OnCutSpecialOne:
      mono->OnCutSpecial(timeout);
      return;
    case EnumCutFruit::EndGame: {
      mono->EndGame(timeout);
      engine::Ref<FlowLineCutFruitMono> self(mono);
      HZuvoExtension::MyInvoke(
          mono,
          [self] {
            // The component or the controller may be gone by the time the delay ends, so both are
            // checked again.
            if (self && HasInstance())
              Instance().Finish(self.Get(), EnumGeneral::Mainline_GameCutFruitInReview_Finish);
          },
          kReportDelay);
      return;
    }
  }
}

// ---- the game component -----------------------------------------------------------------------

void FlowLineCutFruitMono::Describe(engine::FieldList<FlowLineCutFruitMono>& f) {
  using M = FlowLineCutFruitMono;
  f.Field("content", &M::content)
      .Field("bottomBox", &M::bottomBox)
      .Field("scorePrefab", &M::scorePrefab)
      .Field("juices", &M::juices)
      .Field("spawn", &M::spawn)
      .Field("arrow", &M::arrow)
      .Field("watch", &M::watch)
      .Field("spawnTime", &M::spawnTime);
}

void FlowLineCutFruitMono::Register() {
  engine::ComponentType::Register<FlowLineCutFruitMono>("FlowLineCutFruitMono");
  engine::ComponentType::Register<FlowLineCutFruitOnFruitSpawn>("FlowLineCutFruitOnFruitSpawn");
  engine::ComponentType::Register<FlowLineCutFruitOnEveryFruit>("FlowLineCutFruitOnEveryFruit");
  engine::ComponentType::Register<FlowLineCutFruitOnBlade>("FlowLineCutFruitOnBlade");
  engine::ComponentType::Register<FlowLineCutFruitOnArrow>("FlowLineCutFruitOnArrow");
}

void FlowLineCutFruitMono::Log(const std::u16string& line) const {
  engine::Log::Info(u"[FlowLineCutFruitMono] " + line);
}

void FlowLineCutFruitMono::Awake() {
  if (engine::Text* label = content.Get())
    if (auto* canvas = label->gameObject()->GetComponentInParent<engine::Canvas>(true))
      canvas->worldCamera.Reset(engine::Camera::Main());
  // Must come before OnBeginNewWord: with no character to play, that call goes straight to the
  // controller's OnCall, which does nothing without a registered component.
  FlowLineCutFruit::Instance().Register(this);
  if (engine::GameObject* a = arrow.Get())
    if (auto* canvas = a->GetComponent<engine::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingLayerName = "场景动画";
    }
  HZuvo::Me().PlayLouderAudioByType(HZuvo::Me().GetAudioBySO(11, 12));
  _remainingWords = HZuvo::Me().Dashboard().reviewWords();
  Log(u"复习的字[" + _remainingWords + u"]");
  OnBeginNewWord();
}

void FlowLineCutFruitMono::StopTurn() {
  if (FlowLineCutFruitOnFruitSpawn* s = spawn.Get()) s->StopAll();
  if (countDown_.IsRunning()) StopCoroutine(countDown_);
  countDown_ = {};
}

// The loop ends because BeginNow takes at least one character off `_remainingWords` on each pass.
void FlowLineCutFruitMono::OnBeginNewWord() {
  // A character without pinyin has nothing to reveal: it is skipped.
  while (!_remainingWords.empty()) {
    BeginNow();
    if (!_pinyinList.empty()) return;
  }
  word_.clear();
  FlowLineCutFruit::Instance().OnCall(EnumCutFruit::EndGame, false);
}

// With no parts or one, the syllable stands on both sides (" a = a ") and is a single item, not
// two. With more, the whole syllable is appended as the last item. The blanks around each item
// matter: OnCutSpecial finds an item in the text by them.
std::u16string FlowLineCutFruitMono::Equation(const std::vector<std::u16string>& parts,
                                              std::u16string_view pinyin,
                                              std::vector<std::u16string>& items) {
  items = parts;
  const std::u16string whole(pinyin);
  if (parts.size() <= 1) {
    if (parts.empty()) items = {whole};
    return u" " + whole + u" = " + whole + u" ";
  }
  std::u16string text = u" ";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += u" + ";
    text += parts[i];
  }
  text += u" = " + whole + u" ";
  items.push_back(whole);
  return text;
}

// More items get a shorter gap so they fit into the same dial. Equation yields one item or at
// least three: b, ǎ, bǎ gives 1 second. Above four, the gap of the character before stays in
// force.
float FlowLineCutFruitMono::SpawnTimeFor(size_t items, float current) {
  if (items == 1) return 2.0f;
  if (items == 2) return 1.5f;
  if (items == 3 || items == 4) return 1.0f;
  return current;
}

float FlowLineCutFruitMono::HandAngle(float left) {
  // Ten seconds make one full turn, 36 degrees each. floor() moves the hand in whole steps: 10
  // left gives 0, 7.4 left gives -108, 0 left gives -360.
  return -36.f * (float(TOTOAL_COUNT) - std::floor(left));
}

void FlowLineCutFruitMono::BeginNow() {
  StopTurn();
  forceEnd = false;
  // A timeout leaves this true; without the reset the next CountDown would skip its loop and end
  // the turn at once.
  isEnd = false;
  const std::u16string c = _remainingWords.substr(0, 1);
  std::u16string rest;
  // Drops every occurrence of the character, not just the first: "好你好" plays "好" and leaves "你",
  // so a repeated character is reviewed once.
  for (char16_t ch : _remainingWords)
    if (ch != c[0]) rest += ch;
  _remainingWords = rest;
  word_ = c;
  // Cleared before the early return below, since an empty list is how OnBeginNewWord knows to go
  // on to the next character.
  _pinyinList.clear();
  const std::u16string pinyin = HZuvo::Me().GetPinYinByWord(c);
  if (pinyin.empty()) {
    Log(u"没有拼音，跳过[" + c + u"]");
    return;
  }
  std::vector<std::u16string> items;
  const std::u16string text = Equation(HZuvo::Me().SplitPinyinToYinJie(pinyin), pinyin, items);
  _pinyinList = items;
  spawnTime = SpawnTimeFor(_pinyinList.size(), spawnTime);
  std::u16string shown;
  for (const auto& i : _pinyinList) shown += (shown.empty() ? u"" : u" ") + i;
  Log(u"题目[" + c + u"] 选项[" + shown + u"]");
  if (engine::Text* box = bottomBox.Get()) {
    // The object's name carries the character: OnCutSpecial reads it back for the last item's
    // sound and label.
    box->gameObject()->SetName(c);
    box->text = text;
  }
  if (FlowLineCutFruitOnFruitSpawn* s = spawn.Get()) s->SpawnAllTypesOfFruit();
  remaining = TOTOAL_COUNT;
  countDown_ = StartCoroutine(CountDown(), "CountDown");
}

engine::Task FlowLineCutFruitMono::CountDown() {
  engine::Ref<FlowLineCutFruitMono> self(this);
  remaining = TOTOAL_COUNT;
  while (!isEnd) {
    remaining -= engine::Engine::Current().Time().DeltaTime();
    // Clamped so the hand stops at -360; floor(-0.01) is -1 and would turn it on to -396.
    if (remaining < 0) remaining = 0;
    if (engine::GameObject* hand = watch.Get()) hand->SetLocalEulerAngles({0, 0, HandAngle(remaining)});
    if (remaining <= 0) {
      needStop = false;
      break;
    }
    co_await engine::NextFrame();
    // The component can be destroyed while the task waits, so no member may be touched before this
    // check.
    if (!self) co_return;
  }
  if (engine::GameObject* hand = watch.Get())
    if (engine::GameObject* dial = hand->Parent()) {
      if (auto* r = dial->GetComponent<engine::RectTransform>()) {
        r->SetAnchorMin({0.5f, 0.5f});
        r->SetAnchorMax({0.5f, 0.5f});
      }
      engine::ShakeSettings shake;
      shake.strength = {80, 80, 80};
      shake.vibrato = 80;
      shake.randomness = 90;
      shake.fadeOut = true;
      engine::TweenShakeRotation(dial, 0.3f, shake);
    }
  if (FlowLineCutFruitOnFruitSpawn* s = spawn.Get()) s->StopAll();
  forceEnd = true;
  isEnd = true;
  Log(u"时间到[" + word_ + u"] 剩余[" + FruitNumber(float(_pinyinList.size())) + u"]");
  if (!_pinyinList.empty()) {
    engine::TaskHandle reveal = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, CreateSpecialAll(int(_pinyinList.size())));
    // Waits for the whole reveal, which empties `_pinyinList`, before the next character refills
    // it.
    co_await reveal;
    if (!self) co_return;
  }
  OnBeginNewWord();
}

engine::Task FlowLineCutFruitMono::CreateSpecialAll(int count) {
  engine::Ref<FlowLineCutFruitMono> self(this);
  Log(u"产生新的：" + engine::ToUtf16(std::to_string(count)) + u"个道具水果");
  // Each item waits for the label before it to go, so every one is seen.
  const std::function<bool()> labelUp = [self] { return self && self->needStop; };
  for (int i = 0; i < count; ++i) {
    co_await engine::While(labelUp);
    if (!self) co_return;
    if (_pinyinList.empty()) break;
    FlowLineCutFruitOnFruitSpawn* s = spawn.Get();
    FlowLineCutFruitOnEveryFruit* prop = s ? s->CreateSpecial() : nullptr;
    // May be null without a spawner or model; the item is then still revealed, only without a
    // fruit to remove.
    fruit.Reset(prop);
    FlowLineCutFruit::Instance().OnCall(EnumCutFruit::OnCutSpecialOne, true);
    // Shorter than the life of a label (at least 0.6 seconds), so the wait on `needStop` sets the
    // real pace: after a 1-second sound the next item comes at 1.6 seconds.
    co_await engine::Seconds(kAutoRevealGap);
    if (!self) co_return;
  }
  // Holds the task until the last label has gone; CountDown starts the next character as soon as
  // this returns.
  co_await engine::While(labelUp);
}

void FlowLineCutFruitMono::OnCutSpecial(bool timeout) {
  if (needStop) {
    Log(std::u16string(kFruitPropLog));
    return;
  }
  // Checked before anything changes: a refused reveal leaves the fruits flying.
  if (_pinyinList.empty()) {
    engine::Log::Error("[FlowLineCutFruitMono] _pinyinList is null");
    return;
  }
  if (!timeout) HZuvo::Me().PlayAudioBySO(1, 4, gameObject(), 1);
  // Closes the gate until the delayed call below reopens it, so a further cut meanwhile is logged
  // and reveals nothing.
  needStop = true;
  const std::u16string item = _pinyinList.front();
  _pinyinList.erase(_pinyinList.begin());
  const bool last = _pinyinList.empty();
  engine::Text* box = bottomBox.Get();
  const std::u16string boxName = box ? box->gameObject()->Name() : word_;
  std::u16string labelText = HZuvoExtension::Zuvo_AddPyFont(item);
  float length = 0;
  // The last item is the whole syllable, so the character itself is spoken and joins the label:
  // for "把", "bǎ" followed by "把". Earlier items play their syllable sound; with no player the
  // length stays 0 and the label still shows for `kLabelExtra`.
  if (last) {
    length = HZuvo::Me().PlaySingleWordAudio(boxName);
    labelText += u" " + boxName + u" ";
  } else {
    auto player = HZuvo::Me().PlayLouderAudioByType(item, u"音节", UserType::CurrentWord);
    length = player ? player->clipLength() : 0;
  }
  Log(u"揭示[" + item + (timeout ? u"] 自动" : u"] 切开"));

  engine::GameObject* label = nullptr;
  if (engine::Text* model = content.Get()) {
    engine::GameObject* parent = box ? box->gameObject()->Parent() : gameObject();
    label = engine::Instantiate(model->gameObject(), parent);
  }
  FlowLineCutFruitOnEveryFruit* cutOne = fruit.Get();
  if (label) {
    label->SetActive(true);
    if (timeout || !cutOne) {
      label->SetLocalPosition({1, 1, 1});
    } else {
      const engine::Vec3 at = cutOne->gameObject()->Position();
      label->SetPosition(at);
    }
    engine::Vec3 p = label->LocalPosition();
    // Keeps the place across the screen but drops the depth taken from the fruit, so the label
    // lies in its parent's plane.
    label->SetLocalPosition({p.x, p.y, 0});
    const engine::Vec3 sc = label->LocalScale();
    label->SetLocalScale({sc.x * kLabelScale, sc.y * kLabelScale, sc.z * kLabelScale});
  }
  if (box) {
    // The blanks keep an item from matching inside a longer one: " ǎ " is not found in " bǎ ".
    const std::u16string from = u" " + item + u" ";
    const std::u16string to = HZuvoExtension::Zuvo_AddColor(item, u"white");
    if (size_t at = box->text.find(from); at != std::u16string::npos)
      box->text.replace(at, from.size(), to);
  }
  // Destroyed only now because the label has taken its position from this fruit.
  if (cutOne) engine::Destroy(cutOne->gameObject());
  fruit.Reset();
  engine::Ref<engine::GameObject> shown(label);
  if (label) {
    const std::u16string coloured = HZuvoExtension::Zuvo_AddColor(labelText, u"white");
    if (auto* t = label->GetComponent<engine::Text>()) t->text = coloured;
    label->SetName(coloured);
    labels_.push_back(shown);
  }
  engine::Ref<FlowLineCutFruitMono> self(this);
  const bool byChild = !timeout;
  HZuvoExtension::MyInvoke(
      this,
      [self, shown, byChild, item] {
        if (!self) return;
        if (shown) engine::Destroy(shown.Get());
        self->Log(u"揭示完[" + item + u"]");
        self->needStop = false;
        // Only a child's last cut moves on from here. In an automatic reveal CountDown does it,
        // and doing both would skip a character.
        if (byChild && self->_pinyinList.empty()) self->OnBeginNewWord();
      },
      length + kLabelExtra);
}

std::vector<engine::GameObject*> FlowLineCutFruitMono::Labels() const {
  std::vector<engine::GameObject*> out;
  // `labels_` only grows, so entries whose label is gone or about to go are filtered out here.
  for (const auto& l : labels_)
    if (l && !l->IsDestroyPending()) out.push_back(l.Get());
  return out;
}

void FlowLineCutFruitMono::EndGame(bool timeout) {
  // The arrow and the dial are sent off once, however often the end is asked for.
  if (ended_) return;
  ended_ = true;
  if (!timeout) {
    StopTurn();
    forceEnd = true;
    isEnd = true;
  }
  Log(u"结束");
  engine::Ref<engine::GameObject> a(arrow.Get());
  engine::GameObject* hand = watch.Get();
  engine::Ref<engine::GameObject> dial(hand ? hand->Parent() : nullptr);
  // The wait of 1.5 seconds and the dial's 1-second move together fill the 2.5 seconds of
  // `kReportDelay`, so a longer wait here would cut into the dial's exit.
  HZuvoExtension::MyInvoke(
      this,
      [a, dial] {
        if (a) engine::TweenLocalMoveX(a.Get(), 2300, 2);
        if (dial)
          engine::TweenLocalMoveY(dial.Get(), -64, 1).SetEase(engine::Ease::OutExpo);
      },
      1.5f);
}

}  // namespace zuvo
