/*
 * Runs a loop of questions over _reviewingWords: ShowNextWord builds the row and the options,
 * OnOptionClicked fires the shot, CheckAnswer judges it when the flight time is over, and
 * ExplodeAllBubbles clears the row and leads back to ShowNextWord. Once currentIndex passes the
 * last character, GameOver shows the end and Report follows after a delay. Both games share this
 * code, and daily_ selects the differences. _isAnimating bars taps while a shot is out;
 * _isFirstTime and _tryTimes carry a miss in the twin over to its next question. Callbacks hold
 * Refs and test them, since the objects may be gone when they run.
 */
#include "study/13BubbleShooter/FlowLineBubbleShooterMono.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"
#include "data/MyAudioType.h"
#include "data/MyWord.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "study/13BubbleShooter/OnBubbleMono.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

namespace {

// ShowNextWord gives the twin's object this name again for every question, which also strips the
// suffix below and so opens the question to taps.
constexpr std::u16string_view kDailyName = u"泡泡龙-开场复习";
constexpr std::u16string_view kBubbleCorrect = u"_correct";

void BubbleLog(const std::u16string& line) { engine::Log::Info(u"[泡泡龙] " + line); }

std::u16string BubbleNumber(int n) { return engine::ToUtf16(std::to_string(n)); }

// Casts a member pointer of the base game to one of F, so that a single field list serves both
// component types.
template <class F, class M>
void BubbleField(engine::FieldList<F>& f, std::string_view name,
                 M FlowLineBubbleShooterMono::*member) {
  f.Field(name, static_cast<M F::*>(member));
}

template <class F>
void DescribeBubbleGame(engine::FieldList<F>& f) {
  using B = FlowLineBubbleShooterMono;
  BubbleField(f, "options", &B::options);
  BubbleField(f, "questionArea", &B::questionArea);
  BubbleField(f, "fox", &B::fox);
  BubbleField(f, "newBubblePos", &B::newBubblePos);
  BubbleField(f, "targetBubblePrefab", &B::targetBubblePrefab);
  BubbleField(f, "fixBubblePrefab", &B::fixBubblePrefab);
  BubbleField(f, "levelCompletePrefab", &B::levelCompletePrefab);
  BubbleField(f, "winPopup", &B::winPopup);
  BubbleField(f, "exploreSound", &B::exploreSound);
  BubbleField(f, "bubbleSprites", &B::bubbleSprites);
  BubbleField(f, "exploreFxPrefabs", &B::exploreFxPrefabs);
  BubbleField(f, "errorTimesText", &B::errorTimesText);
  BubbleField(f, "leftCountText", &B::leftCountText);
}

// The live children of the question area, in order (a row being replaced is still listed until
// the end of the frame).
std::vector<engine::GameObject*> BubbleChildren(engine::GameObject* area) {
  // The result is a snapshot, so callers can destroy or add children while they walk it. A null
  // area gives an empty list.
  std::vector<engine::GameObject*> out;
  for (size_t i = 0; area && i < area->ChildCount(); ++i)
    if (!area->Child(i)->IsDestroyPending()) out.push_back(area->Child(i));
  return out;
}

}  // namespace

void FlowLineBubbleShooterMono::Describe(engine::FieldList<FlowLineBubbleShooterMono>& f) {
  DescribeBubbleGame(f);
}

void FlowLineBubbleShooterOnOpenningReviewMono::Describe(
    engine::FieldList<FlowLineBubbleShooterOnOpenningReviewMono>& f) {
  DescribeBubbleGame(f);
}

void FlowLineBubbleShooterMono::Register() {
  engine::ComponentType::Register<FlowLineBubbleShooterMono>("FlowLineBubbleShooterMono");
  engine::ComponentType::Register<FlowLineBubbleShooterOnOpenningReviewMono>(
      "FlowLineBubbleShooterOnOpenningReviewMono");
}

bool FlowLineBubbleShooterMono::IsPunctuation(char16_t c) {
  // The Unicode punctuation classes (connector, dash, open, close, quote, other) of the ranges a
  // compound-word text can hold; symbols such as "+" or "$" are not punctuation.
  if (c < 0x80) {
    static constexpr std::u16string_view ascii = u"!\"#%&'()*,-./:;?@[\\]_{}";
    return ascii.find(c) != std::u16string_view::npos;
  }
  // The punctuation marks of Latin-1; its other signs, such as the degree or currency signs, fall
  // through to false.
  if (c == 0x00A1 || c == 0x00A7 || c == 0x00AB || c == 0x00B6 || c == 0x00B7 || c == 0x00BB ||
      c == 0x00BF)
    return true;
  if (c >= 0x2010 && c <= 0x2027) return true;
  // The two exceptions, the fraction slash and the commercial minus, are mathematical symbols in
  // Unicode.
  if (c >= 0x2030 && c <= 0x205E) return c != 0x2044 && c != 0x2052;
  if (c >= 0x3001 && c <= 0x3003) return true;
  if (c >= 0x3008 && c <= 0x3011) return true;
  if (c >= 0x3014 && c <= 0x301F) return true;
  if (c == 0x3030 || c == 0x303D || c == 0x30FB) return true;
  if (c >= 0xFE10 && c <= 0xFE19) return true;
  if (c >= 0xFE30 && c <= 0xFE4F) return true;
  // This block also holds full-width letters, digits and symbols such as ＋, so the marks are
  // listed one by one instead of taking the whole range.
  if (c >= 0xFF01 && c <= 0xFF65) {
    static constexpr std::u16string_view wide =
        u"！＂＃％＆＇（）＊，－．／：；？＠［＼］＿｛｝｟｠｡｢｣､･";
    return wide.find(c) != std::u16string_view::npos;
  }
  return false;
}

std::u16string FlowLineBubbleShooterMono::GetWordCombinations(std::u16string_view zuCi,
                                                              std::u16string_view word) {
  std::u16string out(zuCi);
  // With an empty word the head would be a bare colon, and the loop would strip every full-width
  // colon from the text.
  if (word.empty()) return out;
  const std::u16string head = std::u16string(word) + u"：";
  // The search resumes at the place of the cut, so a second head that moves up into it is found
  // too. For the word 大, "大：大人，大学" becomes "大人，大学".
  for (size_t at = out.find(head); at != std::u16string::npos; at = out.find(head, at))
    out.erase(at, head.size());
  return out;
}

// ---- set-up ------------------------------------------------------------------------------------

void FlowLineBubbleShooterMono::Start() {
  engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
  if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
  _audioSource.Reset(source);
  // The characters are copied into a string once, and currentIndex walks that string for the whole
  // game.
  _reviewingWords = HZuvo::Me().Dashboard().reviewWords();
  InitializeAvailableSkins();
  BubbleLog(u"复习字[" + _reviewingWords + u"]");
  ShowNextWord();
}

void FlowLineBubbleShooterMono::InitializeAvailableSkins() {
  availableSkinIndices.clear();
  for (int i = 0; i < static_cast<int>(bubbleSprites.size()); ++i) availableSkinIndices.push_back(i);
}

void FlowLineBubbleShooterMono::ShowLabel(bool show) {
  // The parent is switched, so whatever else sits under it shows and hides with the text.
  if (engine::TextMesh* t = errorTimesText.Get())
    if (engine::GameObject* p = t->gameObject()->Parent()) p->SetActive(show);
}

// Asks the character at currentIndex. The index is moved in ExplodeAllBubbles and not here, so a
// call with an unchanged index asks the same character again.
void FlowLineBubbleShooterMono::ShowNextWord() {
  _isAnimating = false;
  if (currentIndex >= static_cast<int>(_reviewingWords.size())) {
    engine::Log::Info(u"复习完成！");
    GameOver();
    return;
  }
  HZuvo& facade = HZuvo::Me();
  currentWord = _reviewingWords.substr(static_cast<size_t>(currentIndex), 1);
  wordCombinations = GetWordCombinations(facade.GetConfigByWord(currentWord).zuCi, currentWord);
  if (daily_) {
    gameObject()->SetName(std::u16string(kDailyName));
    ShowLabel(false);
    // The count is cleared only if the last question had no miss; otherwise it goes on through the
    // repeats of the same character.
    if (_isFirstTime) _tryTimes = 0;
  }
  // This has to be read before the next line sets the flag for the new question, or no question
  // would ever count as a repeat.
  const bool repeat = daily_ && !_isFirstTime;
  _isFirstTime = true;
  if (daily_) engine::Log::Info(u"正在复习：" + currentWord);
  facade.PlayLouderAudioByType(currentWord, MyAudioType::ZuCi, UserType::CurrentWord);

  // The after-lesson game draws skins from a pool without putting them back. With 3 sprites, three
  // questions get three different skins, then the pool is refilled; the first draw after a refill
  // can equal the last one before it.
  if (!daily_ && !bubbleSprites.empty()) {
    if (availableSkinIndices.empty()) InitializeAvailableSkins();
    const int at = engine::Random::Range(0, static_cast<int>(availableSkinIndices.size()));
    currentSkinIndex = availableSkinIndices[static_cast<size_t>(at)];
    availableSkinIndices.erase(availableSkinIndices.begin() + at);
  }
  CreateQuestionArea();
  CreateOptions();
  if (daily_) {
    // The cycle repaints bubbles that already exist, so it runs after the row and the options are
    // built. The after-lesson skin is picked before them because they are painted as they are
    // created.
    ChangeSkin();
    // The current character is included: with 5 characters and currentIndex 2 the text is 3.
    if (engine::TextMesh* left = leftCountText.Get())
      left->SetText(BubbleNumber(static_cast<int>(_reviewingWords.size()) - currentIndex));
    if (repeat) {
      // The label sits under the character's place in the new row.
      if (engine::TextMesh* t = errorTimesText.Get()) {
        // CheckAnswer has already counted the round that was missed, so the first repeat has
        // _tryTimes 1 and reads 易错字第2次.
        t->SetText(u"易错字第" + BubbleNumber(_tryTimes + 1) + u"次");
        BubbleLog(t->text + u"[" + currentWord + u"] 还剩" +
                  BubbleNumber(static_cast<int>(_reviewingWords.size()) - currentIndex));
        if (engine::GameObject* p = t->gameObject()->Parent()) {
          p->SetPosition(GetNearbyPosition() - engine::Vec3{0, 1.4f, 0});
          p->SetActive(true);
        }
      }
    }
  }
}

void FlowLineBubbleShooterMono::SetSkin(engine::GameObject* bubble, int skin) {
  // An index outside the sprite list leaves the bubble's present look, which also covers a game
  // without any sprites.
  if (!bubble || skin < 0 || skin >= static_cast<int>(bubbleSprites.size())) return;
  if (auto* r = bubble->GetComponentInChildren<engine::SpriteRenderer>(true))
    r->sprite = bubbleSprites[static_cast<size_t>(skin)];
}

void FlowLineBubbleShooterMono::CreateQuestionArea() {
  engine::GameObject* area = questionArea.Get();
  if (!area) {
    BubbleLog(u"没有题目区");
    return;
  }
  // The old row is only marked for removal here. BubbleChildren passes over marked objects, so
  // later lookups in the same frame find the new bubbles.
  for (engine::GameObject* child : BubbleChildren(area)) engine::Destroy(child);
  const float length = static_cast<float>(wordCombinations.size());
  // Centres the row for a spacing of 200: three places start at -200 and run -200, 0, 200. With
  // the after-lesson step of 198 they are -200, -2, 196.
  float x = 100 - 100 * length;
  const float y = area->Position().y;
  for (char16_t c : wordCombinations) {
    // Punctuation gets no bubble but still takes up a place, which leaves a visible gap between
    // two words.
    if (IsPunctuation(c)) {
      x += kGap;
      continue;
    }
    const std::u16string name(1, c);
    const bool target = name == currentWord;
    engine::GameObject* model = target ? targetBubblePrefab.Get() : fixBubblePrefab.Get();
    if (model) {
      engine::GameObject* bubble = engine::Instantiate(model, area, false);
      if (!bubble) continue;
      // The name is what the rest of the game goes by: GetNearbyPosition looks for it, and the
      // contact rules in OnBubbleMono compare it.
      bubble->SetName(name);
      bubble->SetLocalPosition({x, y, 0});
      bubble->SetActive(true);
      // A target shows the pinyin while its name stays the character, so the label does not give
      // the answer away.
      if (auto* label = bubble->GetComponentInChildren<engine::TextMesh>(true))
        label->SetText(target ? HZuvo::Me().GetPinYinByWord(currentWord) : name);
      if (!target && !daily_) SetSkin(bubble, currentSkinIndex);
    }
    x += daily_ ? kGap : kStep;
  }
}

void FlowLineBubbleShooterMono::CreateOptions() {
  engine::Ref<FlowLineBubbleShooterMono> self(this);
  const std::u16string drawn = HZuvo::Me().GenerateAllOptionsAndShuffle(currentWord, 3);
  for (size_t i = 0; i < options.size(); ++i) {
    OnBubbleMono* option = options[i].Get();
    if (!option) continue;
    // Reset empties the label and restores the scale that a tap shrank, so it comes before the new
    // text is set. It keeps the first action it was given; that still works for later questions
    // because the action captures only the game and no question data.
    option->Reset([self](OnBubbleMono* tapped) {
      if (FlowLineBubbleShooterMono* me = self.Get()) me->OnOptionClicked(tapped);
    });
    // If fewer characters were drawn than there are options, the remaining options get an empty
    // name and label.
    const std::u16string name = i < drawn.size() ? drawn.substr(i, 1) : u"";
    option->gameObject()->SetName(name);
    option->SetText(name);
    if (!daily_) SetSkin(option->gameObject(), currentSkinIndex);
  }
  BubbleLog(u"题目[" + currentWord + u"] 选项[" + drawn + u"] 词[" + wordCombinations + u"]");
}

// ---- the shot ----------------------------------------------------------------------------------

engine::Vec3 FlowLineBubbleShooterMono::GetNearbyPosition() const {
  for (engine::GameObject* child : BubbleChildren(questionArea.Get()))
    if (child->Name() == currentWord) return child->Position();
  return {0, 0, 0};
}

void FlowLineBubbleShooterMono::OnOptionClicked(OnBubbleMono* option) {
  if (!option) return;
  // In the twin a right tap closes the question through the object's name, and this holds until
  // ShowNextWord sets the name again.
  if (daily_ && gameObject()->Name().find(kBubbleCorrect) != std::u16string::npos) {
    _isAnimating = false;
    BubbleLog(u"已答对，忽略点击[" + option->gameObject()->Name() + u"]");
    return;
  }
  if (_isAnimating || ended_) {
    BubbleLog(u"发射中，忽略点击[" + option->gameObject()->Name() + u"]");
    return;
  }
  // Taken before any tween starts, so a second tap cannot fire another shot. A wrong verdict in
  // CheckAnswer or the next question releases it.
  _isAnimating = true;
  const std::u16string shot = option->gameObject()->Name();
  const bool right = shot == currentWord;
  BubbleLog(u"点击[" + shot + u"] " + (right ? u"对" : u"错"));
  // The twin settles the result at the tap and not after the flight. One wrong tap clears the flag
  // for the whole question, even if the next shot is right.
  if (daily_) {
    if (right)
      gameObject()->SetName(gameObject()->Name() + std::u16string(kBubbleCorrect));
    else
      _isFirstTime = false;
  }
  HZuvo::Me().PlayAudioBySO(13, 17, nullptr, 0.5f);
  // Nothing restores this scale after a wrong shot, so a wrongly chosen option stays shrunk until
  // the next question resets it.
  engine::TweenScale(option->gameObject(), 0.0f, 0.2f);

  engine::GameObject* model = fixBubblePrefab.Get();
  engine::GameObject* area = questionArea.Get();
  if (!model || !area) {
    BubbleLog(u"没有泡泡模板，直接判定");
    // Without a model or a row there is nothing to fly, but the answer still has to be judged, or
    // _isAnimating would stay set and block the game.
    CheckAnswer(shot);
    return;
  }
  const engine::Vec3 from = newBubblePos ? newBubblePos->Position() : engine::Vec3{};
  engine::GameObject* bubble = engine::Instantiate(model, from, nullptr);
  if (!bubble) {
    CheckAnswer(shot);
    return;
  }
  bubble->SetRotationZ(0);
  // As a child of the row area a wrong shot stays with the row: it bursts with it after the right
  // answer and goes when the next row is built.
  bubble->SetParent(area, true);
  bubble->SetName(shot);
  bubble->SetActive(true);
  OnBubbleMono* mono = bubble->AddComponent<OnBubbleMono>();
  mono->SetText(shot);
  SetSkin(bubble, currentSkinIndex);
  bubble->SetLocalScale({0, 0, 0});
  engine::Ref<engine::GameObject> foxRef = fox;
  engine::TweenScale(bubble, kShotScale, 0.3f).OnComplete([foxRef] {
    if (engine::GameObject* f = foxRef.Get())
      if (auto* shoot = f->GetComponent<engine::TweenAnimation>()) shoot->Restart();
  });

  // The shot's timeline eased as a whole (in-quintic): its time runs through the ease, and the
  // flight takes its part of it. A bubble a contact rule took over is left to that rule.
  struct Flight {
    bool started = false;
    engine::Vec3 startPos, startScale;
  };
  auto flight = std::make_shared<Flight>();
  // The destination is fixed at the tap; the flight does not follow the target if it moves later.
  const engine::Vec3 to = GetNearbyPosition();
  engine::Ref<OnBubbleMono> shotRef(mono);
  engine::Ref<FlowLineBubbleShooterMono> self(this);
  auto clock = std::make_shared<float>(0);
  engine::TweenFloat(
      self, [clock] { return *clock; },
      [clock, flight, shotRef, to](float t) {
        *clock = t;
        // The quintic ease holds the bubble back for long. Eased time reaches 0.2 at about 0.87 s
        // and 1.0 at about 1.20 s, so the visible flight lasts about a third of a second.
        const float eased = kShotLength * engine::Evaluate(engine::Ease::InQuint, t / kShotLength);
        const float p = std::clamp((eased - kFlightStart) / kFlight, 0.0f, 1.0f);
        OnBubbleMono* b = shotRef.Get();
        if (!b || b->met || p <= 0) return;
        engine::GameObject* g = b->gameObject();
        // Start place and scale are taken at the first moving step. By then the 0.3 s growth is
        // over, so the scale runs from 240 to 377.391 and is about 308.7 halfway.
        if (!flight->started) {
          flight->started = true;
          flight->startPos = g->Position();
          flight->startScale = g->LocalScale();
        }
        g->SetPosition(flight->startPos + (to - flight->startPos) * p);
        const float s0 = flight->startScale.x;
        const float s = s0 + (kRowScale - s0) * p;
        g->SetLocalScale({s, s, s});
      },
      kShotLength, kShotLength)
      .SetEase(engine::Ease::Linear)
      .OnStart([] { HZuvo::Me().PlayAudioBySO(13, 18, nullptr, 1); })
      .OnComplete([self, shot] {
        // The verdict comes when the clock runs out, whether or not a contact rule has stopped the
        // bubble on its way.
        if (FlowLineBubbleShooterMono* me = self.Get()) me->CheckAnswer(shot);
      });
}

void FlowLineBubbleShooterMono::CheckAnswer(std::u16string_view shot) {
  const bool right = shot == currentWord;
  BubbleLog(u"判定[" + std::u16string(shot) + u"] " + (right ? u"对" : u"错"));
  if (!right) {
    // Only a miss releases the lock here. After a right shot the after-lesson game keeps it
    // through the burst, until ShowNextWord.
    _isAnimating = false;
    return;
  }
  HZuvo::Me().PlayRight();
  // Counts a round that ended right after at least one miss; a clean answer leaves the count
  // alone.
  if (daily_ && !_isFirstTime) ++_tryTimes;
  ExplodeAllBubbles();
}

void FlowLineBubbleShooterMono::ExplodeAllBubbles() {
  if (daily_) ShowLabel(false);
  engine::Ref<FlowLineBubbleShooterMono> self(this);
  engine::Sequence seq = engine::Sequence::Create();
  const std::vector<engine::GameObject*> children = BubbleChildren(questionArea.Get());
  for (size_t i = 0; i < children.size(); ++i) {
    engine::Ref<engine::GameObject> child(children[i]);
    seq.AppendCallback([self, child] {
      FlowLineBubbleShooterMono* me = self.Get();
      engine::GameObject* c = child.Get();
      if (!me || !c) return;
      const int skin = me->currentSkinIndex;
      // A skin without a matching effect still gets the sound and the shrink below.
      if (skin >= 0 && skin < static_cast<int>(me->exploreFxPrefabs.size()))
        if (engine::GameObject* model = me->exploreFxPrefabs[static_cast<size_t>(skin)].Get()) {
          engine::GameObject* fx = engine::Instantiate(model, c, false);
          fx->SetActive(true);
          if (!me->daily_) engine::Destroy(fx, 2);
        }
      if (me->daily_)
        if (auto* animator = c->GetComponentInChildren<engine::Animator>())
          animator->SetTrigger("Explode");
      if (engine::AudioSource* source = me->_audioSource.Get())
        source->PlayOneShot(me->exploreSound);
      engine::TweenScale(c, 0.0f, 0.2f);
    });
    // The pause after each bubble grows with its index, so the burst slows down along the row.
    // Five bubbles start at 0, 0, 0.04, 0.12 and 0.24 s, and the sequence ends at 0.40 s.
    seq.AppendInterval(0.04f * static_cast<float>(i));
  }
  seq.SetTarget(self);
  seq.OnComplete([self] {
    FlowLineBubbleShooterMono* me = self.Get();
    if (!me) return;
    // The twin moves on only after a question without a miss. The flag must still hold that result
    // here, as ShowNextWord sets it again.
    if (!me->daily_ || me->_isFirstTime) ++me->currentIndex;
    me->ShowNextWord();
  });
}

// ---- skins -------------------------------------------------------------------------------------

void FlowLineBubbleShooterMono::UpdateAllBubbleSkins() {
  // Target bubbles keep the look of their own prefab, as they do in CreateQuestionArea.
  for (engine::GameObject* child : BubbleChildren(questionArea.Get()))
    if (child->Name() != currentWord) SetSkin(child, currentSkinIndex);
  for (auto& o : options)
    if (OnBubbleMono* b = o.Get()) SetSkin(b->gameObject(), currentSkinIndex);
}

void FlowLineBubbleShooterMono::ChangeSkin() {
  const int n = static_cast<int>(bubbleSprites.size());
  // Also guards the remainder below against division by zero.
  if (n == 0) return;
  if (!skinStarted_) {
    skinStarted_ = true;
    InitializeAvailableSkins();
    currentSkinIndex = engine::Random::Range(0, n);
  }
  // The random start is advanced before its first use: with 3 sprites and a start of 2, the
  // questions show 0, 1, 2, 0 and so on.
  currentSkinIndex = (currentSkinIndex + 1) % n;
  UpdateAllBubbleSkins();
}

void FlowLineBubbleShooterMono::ChangeSkinUnused() {
  if (availableSkinIndices.empty()) return;
  const int next = availableSkinIndices.front();
  availableSkinIndices.erase(availableSkinIndices.begin());
  availableSkinIndices.push_back(currentSkinIndex);
  currentSkinIndex = next;
  UpdateAllBubbleSkins();
  if (engine::GameObject* at = newBubblePos.Get())
    if (at->ChildCount() > 0) SetSkin(at->Child(0), currentSkinIndex);
}

// ---- the end -----------------------------------------------------------------------------------

void FlowLineBubbleShooterMono::GameOver() {
  if (ended_) return;
  // From here on OnOptionClicked drops taps, and a second call cannot schedule another report.
  ended_ = true;
  if (daily_)
    if (engine::TextMesh* left = leftCountText.Get())
      if (engine::GameObject* p = left->gameObject()->Parent()) p->SetActive(false);
  if (engine::GameObject* f = fox.Get()) f->SetActive(false);
  if (engine::GameObject* w = winPopup.Get()) w->SetActive(true);
  for (auto& o : options)
    if (OnBubbleMono* b = o.Get()) {
      // One parent is switched off, that of the first option still present; an option under a
      // different parent would stay visible.
      if (engine::GameObject* box = b->gameObject()->Parent()) box->SetActive(false);
      break;
    }
  if (engine::GameObject* model = levelCompletePrefab.Get()) {
    engine::GameObject* fx = engine::Instantiate(model, gameObject(), false);
    fx->SetActive(true);
  }
  engine::Ref<FlowLineBubbleShooterMono> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (FlowLineBubbleShooterMono* me = self.Get()) me->Report();
      },
      kEndDelay);
}

void FlowLineBubbleShooterMono::Report() {
  if (reported_) return;
  reported_ = true;
  // The value is worked out before the object is marked for destruction, and no member is read
  // after that.
  const EnumGeneral value =
      daily_ ? EnumGeneral::PumpkinLamp_Finish : EnumGeneral::Mainline_BubbleShooter_Finish;
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(value);
}

}  // namespace zuvo
