/*
 * Asks review characters by pinyin and sound, and opens gift boxes on the right answer.
 * ShowNextWord sets one question through CreateOptions, OnAnswerClick judges a tap on a brick, and
 * the right one starts the OpenGiftBox coroutine, which ends by calling ShowNextWord again; the
 * cycle stops when currentIndex passes the last character and GameOver reports. Gift, box, brick
 * and silhouette are tied together by index: entry i of selectedGiftElements goes into box i, and
 * its silhouette hangs on the Note of brick i. The daily twin changes the course through small
 * hooks, repeating a character until it is answered without a miss.
 */
#include "study/13OpenGiftBox/FlowLineOpenGiftBoxMono.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/MyAudioType.h"
#include "data/OpenGiftBoxThemeSO.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/FlowLineGeneral.h"
#include "util/CharClass.h"

namespace zuvo {

namespace {

// An empty string counts as blank too, since all_of holds for an empty range.
bool GiftIsBlank(std::u16string_view s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return CharClass::IsWhiteSpace(c); });
}
std::u16string GiftNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}
engine::Text* GiftTextOf(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}
engine::Image* GiftImageOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::Image>() : nullptr;
}
// The native size depends on the sprite, so it is taken after the new one is set.
void GiftSetSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->SetNativeSize();
}
Note* GiftNoteOf(engine::GameObject* g) {
  return g ? g->GetComponent<Note>() : nullptr;
}

// The fields both variants describe.
template <class T>
void DescribeGiftFields(engine::FieldList<T>& f) {
  using B = FlowLineOpenGiftBoxMono;
  // The field called "themeManager" fills the path string; Start loads the theme table itself from
  // that path. The casts turn base-class member pointers into T's, so one list serves both
  // variants.
  f.Field("themeManager", static_cast<std::u16string T::*>(&B::themeManagerPath))
      .Field("answerBtns",
             static_cast<std::vector<engine::Ref<engine::Button>> T::*>(&B::answerBtns))
      .Field("questionText", static_cast<engine::Ref<engine::Text> T::*>(&B::questionText))
      .Field("opennedAnimBoxes",
             static_cast<std::vector<engine::Ref<engine::GameObject>> T::*>(&B::opennedAnimBoxes))
      .Field("themeBG", static_cast<engine::Ref<engine::GameObject> T::*>(&B::themeBG))
      .Field("brickFragments",
             static_cast<engine::Ref<engine::GameObject> T::*>(&B::brickFragments))
      .Field("blackFramePrefab",
             static_cast<engine::Ref<engine::GameObject> T::*>(&B::blackFramePrefab));
}

}  // namespace

void FlowLineOpenGiftBoxMono::Describe(engine::FieldList<FlowLineOpenGiftBoxMono>& f) {
  DescribeGiftFields(f);
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::Describe(
    engine::FieldList<FlowLineOpenGiftBoxMonoOnOpenningReview>& f) {
  using D = FlowLineOpenGiftBoxMonoOnOpenningReview;
  DescribeGiftFields(f);
  f.Field("leftCountText", &D::leftCountText).Field("errorTimesText", &D::errorTimesText);
}

void FlowLineOpenGiftBoxMono::Register() {
  engine::ComponentType::Register<FlowLineOpenGiftBoxMono>("FlowLineOpenGiftBoxMono");
  engine::ComponentType::Register<FlowLineOpenGiftBoxMonoOnOpenningReview>(
      "FlowLineOpenGiftBoxMonoOnOpenningReview");
}

void FlowLineOpenGiftBoxMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineOpenGiftBoxMono] " + line);
}

// The result is used as an index by GetRandomGiftElements, so it has to lie in 0 to count - 1. The
// daily twin draws by its own method.
int FlowLineOpenGiftBoxMono::Draw(int count) {
  return HZuvoExtension::Zuvo_RandomOne(std::pair{0, count});
}

// ---- set-up -----------------------------------------------------------------------------------

void FlowLineOpenGiftBoxMono::Start() {
  HZuvo& facade = HZuvo::Me();
  _reviewingWords = facade.Dashboard().reviewWords();
  // Only the ordinary game falls back to a fixed set; the daily one with no words goes straight to
  // its end in ShowNextWord.
  if (!Daily() && GiftIsBlank(_reviewingWords)) _reviewingWords = kFallbackWords;
  // A missing table is logged and the game goes on, as CreateOptions can ask questions without
  // themes.
  if (!themeManagerPath.empty())
    themeManager = facade.MyLoad<OpenGiftBoxThemeManagerSO>(themeManagerPath, UserType::CurrentLink);
  if (!themeManager) Log(u"没有礼物盒主题表[" + themeManagerPath + u"]");

  engine::Ref<FlowLineOpenGiftBoxMono> self(this);
  for (const auto& b : answerBtns) {
    engine::Button* button = b.Get();
    if (!button) continue;
    // The listener holds Refs and tests both on each click, since either object may be gone by
    // then.
    engine::Ref<engine::GameObject> brick(button->gameObject());
    button->onClick.AddListener([self, brick] {
      FlowLineOpenGiftBoxMono* me = self.Get();
      if (me && brick) me->OnAnswerClick(brick.Get());
    });
  }
  // Must precede the first question, because CreateOptions puts the boxes back to these places.
  TakeBoxPlaces();
  ShowNextWord();
}

void FlowLineOpenGiftBoxMono::TakeBoxPlaces() {
  // A missing box still adds a zero entry, so that index i here always means box i.
  _initElementPositions.clear();
  for (const auto& box : opennedAnimBoxes)
    _initElementPositions.push_back(box ? box->Position() : engine::Vec3{});
}

// ---- a question -------------------------------------------------------------------------------

void FlowLineOpenGiftBoxMono::ShowNextWord() {
  // Called by Start and again at the end of each OpenGiftBox. It does not advance currentIndex
  // itself, so an index left unchanged asks the same character once more.
  if (_over) return;
  // An empty word list meets this at once: 0 >= 0 ends the game before any question.
  if (currentIndex >= static_cast<int>(_reviewingWords.size())) {
    engine::Log::Info(u"复习完成！");
    AtEnd();
    GameOver();
    return;
  }
  currentWord = _reviewingWords.substr(static_cast<size_t>(currentIndex), 1);
  if (engine::Text* t = questionText.Get()) t->SetText(HZuvo::Me().GetPinYinByWord(currentWord));
  if (!Daily()) engine::Log::Info(u"正在复习：" + currentWord);
  BeforeQuestion();
  CreateOptions();
  AfterQuestionBuilt();
}

void FlowLineOpenGiftBoxMono::CreateOptions() {
  HZuvo& facade = HZuvo::Me();
  // The silhouettes made below start at the base scale, so the growth from the last question's
  // wrong taps is dropped.
  _growth = 0;
  // Otherwise the theme, its background and its effect stay, and only the gifts are drawn anew.
  if (TakesNewTheme() || !currentTheme) {
    const bool none = !themeManager || themeManager->availableThemes.empty();
    if (!none) {
      currentTheme = themeManager->GetNextTheme(currentTheme);
    } else {
      // Without themes the question is still asked: bricks, pinyin and sound, no gifts.
      if (!_loggedNoTheme) {
        if (themeManager)
          themeManager->GetNextTheme(currentTheme);
        else
          engine::Log::Error(u"没有可用的礼物盒主题！");
        // Without a theme this branch is entered for each question; the flag keeps the message to
        // one.
        _loggedNoTheme = true;
      }
      currentTheme.reset();
    }
    if (currentTheme)
      if (engine::Image* bg = GiftImageOf(themeBG.Get())) bg->SetSprite(currentTheme->backgroundSprite);
    // The old effect goes even when the new theme brings none, so two never overlap.
    if (engine::GameObject* old = _bgFX.Get()) engine::Destroy(old);
    _bgFX.Reset();
    if (currentTheme && currentTheme->bgFX && currentTheme->bgFX->Root()) {
      engine::GameObject* fx = engine::Instantiate(currentTheme->bgFX->Root(), gameObject(), false);
      if (fx) {
        fx->SetPosition(currentTheme->bgFXPosition);
        fx->SetLocalEulerAngles({0, 0, 0});
        _bgFX.Reset(fx);
      }
    }
  }
  selectedGiftElements = currentTheme ? GetRandomGiftElements() : std::vector<GiftElement>{};
  // Both lists are indexed by the same i below: 2 drawn gifts with 3 boxes give 2, and the third
  // box stays hidden.
  const size_t gifts = std::min(selectedGiftElements.size(), BoxCount());
  GenerateBlackFrames();
  for (size_t i = 0; i < gifts; ++i) {
    engine::GameObject* box = opennedAnimBoxes[i].Get();
    if (!box) continue;
    box->SetActive(false);
    if (i < _initElementPositions.size()) box->SetPosition(_initElementPositions[i]);
    if (auto* a = box->GetComponent<engine::Animator>()) {
      // Rebind returns the animator to its starting state and Update(0) applies that pose without
      // advancing time, so a box opened last time is closed again. The animator stays off until
      // OpenGiftBox enables it.
      a->SetEnabled(false);
      a->Rebind();
      a->Update(0);
    }
    if (Note* note = GiftNoteOf(box))
      for (const auto& spark : note->mySiblings)
        if (spark) spark->SetActive(false);
    if (engine::GameObject* gift = box->Find(u"Gift")) {
      gift->SetLocalScale({kGiftScale, kGiftScale, kGiftScale});
      GiftSetSprite(GiftImageOf(gift), selectedGiftElements[i].sprite);
    }
  }
  // Boxes without a gift this question stay hidden.
  for (size_t i = gifts; i < BoxCount(); ++i)
    if (engine::GameObject* box = opennedAnimBoxes[i].Get()) box->SetActive(false);

  facade.PlaySingleWordAudio(currentWord);
  _options = facade.GenerateAllOptionsAndShuffle(currentWord, kOptions);
  std::u16string shown;
  for (size_t i = 0; i < answerBtns.size(); ++i) {
    engine::Button* button = answerBtns[i].Get();
    if (!button) continue;
    engine::GameObject* brick = button->gameObject();
    // With fewer options than bricks, the extra bricks get an empty name and text.
    const std::u16string option = i < _options.size() ? _options.substr(i, 1) : u"";
    brick->SetActive(true);
    // Also wipes the kClicked mark that OnAnswerClick appended, which makes the brick answer taps
    // again.
    brick->SetName(option);
    if (engine::Text* t = GiftTextOf(brick)) t->SetText(option);
    shown += (shown.empty() ? u"" : u",") + option;
  }
  Log(u"题目[" + currentWord + u"] 选项[" + shown + u"]");
}

// Draws without repeats by removing each pick from a copy, so the theme's own list is untouched.
// From A B C D E a draw of 1 takes B, and the next draw is among the 4 left. A theme with fewer
// than kOptions gifts yields all of them. The caller must make sure currentTheme is set.
std::vector<GiftElement> FlowLineOpenGiftBoxMono::GetRandomGiftElements() {
  std::vector<GiftElement> left = currentTheme->giftElements;
  std::vector<GiftElement> chosen;
  const size_t want = std::min<size_t>(kOptions, left.size());
  while (chosen.size() < want) {
    const int at = Draw(static_cast<int>(left.size()));
    chosen.push_back(left[static_cast<size_t>(at)]);
    left.erase(left.begin() + at);
  }
  return chosen;
}

// Reads back what GenerateBlackFrames stored in sibling 0 of the brick's Note. Null when the
// brick, its Note or the frame is absent.
engine::GameObject* FlowLineOpenGiftBoxMono::FrameOf(size_t brick) const {
  if (brick >= answerBtns.size() || !answerBtns[brick]) return nullptr;
  Note* note = GiftNoteOf(answerBtns[brick]->gameObject());
  return note ? note->Sibling(0) : nullptr;
}

// Each drawn gift gets a dark copy of its picture near where it will land.
void FlowLineOpenGiftBoxMono::GenerateBlackFrames() {
  engine::GameObject* model = blackFramePrefab.Get();
  for (size_t i = 0; i < selectedGiftElements.size(); ++i) {
    if (!model) break;
    const GiftElement& gift = selectedGiftElements[i];
    engine::GameObject* frame = engine::Instantiate(model, gameObject(), false);
    if (!frame) continue;
    frame->SetActive(true);
    // Each new frame takes position 2 among the children and moves the earlier frames one further
    // on.
    frame->SetSiblingIndex(2);
    frame->SetPosition({gift.finalPosition.x, gift.finalPosition.y + 1, 0});
    frame->SetLocalScale({kFrameScale, kFrameScale, kFrameScale});
    if (engine::Image* image = GiftImageOf(frame)) {
      // Black tints the picture into a silhouette, and kFrameAlpha sets how much shows through.
      image->color = engine::Color{0, 0, 0, kFrameAlpha};
      GiftSetSprite(image, gift.sprite);
    }
    if (i < answerBtns.size() && answerBtns[i]) {
      if (Note* note = GiftNoteOf(answerBtns[i]->gameObject())) {
        // Guarantees that slot 0 exists; a list that already has entries keeps them, and only its
        // first is replaced.
        if (note->mySiblings.empty()) note->mySiblings.resize(1);
        // The brick still refers to the silhouette of the previous question, which is destroyed
        // before its slot is reused. Refs left in blackFrames are skipped by GrowFrames once they
        // are empty.
        if (engine::GameObject* old = note->mySiblings[0].Get()) engine::Destroy(old);
        note->mySiblings[0].Reset(frame);
      }
    }
    blackFrames.emplace_back(frame);
  }
}

// ---- a tap ------------------------------------------------------------------------------------

void FlowLineOpenGiftBoxMono::OnAnswerClick(engine::GameObject* brick) {
  if (!brick || _over) return;
  // A brick already tapped in this question carries the mark in its name and is ignored until
  // CreateOptions renames it.
  if (brick->Name().find(kClicked) != std::u16string::npos) return;
  // The answer is judged by the visible text, so marking the name below cannot affect it.
  const std::u16string option = GiftTextOf(brick) ? GiftTextOf(brick)->text : u"";
  brick->SetName(brick->Name() + std::u16string(kClicked));
  HZuvo& facade = HZuvo::Me();
  const bool right = option == currentWord;
  if (right)
    facade.PlayRight();
  else
    facade.PlayAudioBySO(13, 1, gameObject(), 1);
  Press(brick);
  if (right) {
    Log(u"答对[" + option + u"]");
    OnRight();
    // Hiding all bricks at once leaves nothing to tap while the boxes open, so OpenGiftBox is
    // started once per question.
    for (const auto& b : answerBtns)
      if (b) b->gameObject()->SetActive(false);
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, OpenGiftBox());
  } else {
    Log(u"答错[" + option + u"] 答案[" + currentWord + u"]");
    facade.PlayWrong();
    OnWrong();
    GrowFrames();
  }
}

// Shrinks the brick to 0.9 of its size and back, 2 * 0.06 = 0.12 s in all, then swaps it for
// fragments that last 1.5 s. This is over well before the next question shows the bricks again, as
// OpenGiftBox waits at least a second.
void FlowLineOpenGiftBoxMono::Press(engine::GameObject* brick) {
  const engine::Vec3 normal = brick->LocalScale();
  engine::Ref<FlowLineOpenGiftBoxMono> self(this);
  engine::Ref<engine::GameObject> pressed(brick);
  engine::TweenScale(brick, normal * 0.9f, 0.06f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetLink(this)
      .OnComplete([self, pressed, normal] {
        FlowLineOpenGiftBoxMono* me = self.Get();
        engine::GameObject* b = pressed.Get();
        if (!me || !b) return;
        // Restores the exact scale, so repeated presses cannot leave the brick slightly off size.
        b->SetLocalScale(normal);
        b->SetActive(false);
        if (engine::GameObject* model = me->brickFragments.Get()) {
          engine::GameObject* pieces = engine::Instantiate(model, me->gameObject(), false);
          if (pieces) {
            pieces->SetPosition(b->Position());
            pieces->SetLocalEulerAngles({0, 0, 0});
            pieces->SetActive(true);
            engine::Destroy(pieces, 1.5);
          }
        }
      });
}

void FlowLineOpenGiftBoxMono::GrowFrames() {
  // Each wrong tap adds 0.1 to where the silhouettes are going, so taps in quick succession add up.
  _growth += 0.1f;
  const float to = kFrameScale + _growth;
  for (const auto& f : blackFrames) {
    engine::GameObject* frame = f.Get();
    if (!frame) continue;
    // Ends the growth still running, so the new tween carries on from the present size. After two
    // wrong taps the target is kFrameScale + 0.2.
    engine::TweenManager::Current().Kill(engine::TweenId(frame));
    engine::TweenScale(frame, to, 0.3f);
  }
}

// ---- the opening ------------------------------------------------------------------------------

engine::Task FlowLineOpenGiftBoxMono::OpenGiftBox() {
  HZuvo& facade = HZuvo::Me();
  std::shared_ptr<ZuvoAudioPlayer> voice =
      facade.PlayLouderAudioByType(currentWord, MyAudioType::ZuCi, UserType::CurrentWord);
  engine::Ref<engine::AudioSource> source;
  // Kept as a Ref because the voice is checked again much later, when its source may be gone.
  if (voice) source = voice->player;
  const size_t gifts = std::min(selectedGiftElements.size(), BoxCount());
  // A new copy's rectangles get their places from the first layout pass, after Start: the
  // boxes' starting places are read again before they first move.
  if (!_placesSettled) {
    TakeBoxPlaces();
    _placesSettled = true;
  }
  for (size_t i = 0; i < gifts; ++i)
    if (engine::GameObject* box = opennedAnimBoxes[i].Get()) {
      box->SetActive(true);
      if (auto* a = box->GetComponent<engine::Animator>()) a->SetEnabled(true);
      if (Note* note = GiftNoteOf(box))
        for (const auto& spark : note->mySiblings)
          if (spark) spark->SetActive(true);
    }
  co_await engine::Seconds(kOpenSeconds);

  Log(u"礼物飞出[" + currentWord + u"]");
  // Gifts fly one after another, 0.3 s each with 0.2 s between them: three take 3 * 0.3 + 2 * 0.2
  // = 1.3 s. The callbacks add no time of their own.
  engine::Sequence fly = engine::Sequence::Create();
  engine::Ref<FlowLineOpenGiftBoxMono> self(this);
  for (size_t i = 0; i < gifts; ++i) {
    engine::GameObject* box = opennedAnimBoxes[i].Get();
    if (!box) continue;
    // The gap belongs before every flight but the first, which starts at once.
    if (i > 0) fly.AppendInterval(0.2f);
    fly.AppendCallback([self] {
      if (FlowLineOpenGiftBoxMono* me = self.Get())
        HZuvoExtension::MyInvoke(
            me, [] { HZuvo::Me().PlayAudioBySO(3, 23, nullptr, 1); }, 0.2f);
    });
    fly.Append(engine::TweenMove(box, selectedGiftElements[i].finalPosition, 0.3f));
    // Runs when gift i has landed and makes its silhouette shrink away.
    fly.AppendCallback([self, i] {
      FlowLineOpenGiftBoxMono* me = self.Get();
      if (!me) return;
      engine::GameObject* frame = me->FrameOf(i);
      if (!frame) return;
      engine::Ref<engine::GameObject> held(frame);
      // A growth tween from a late wrong tap could still be running and would pull the scale the
      // other way.
      engine::TweenManager::Current().Kill(engine::TweenId(frame));
      engine::TweenScale(frame, engine::Vec3{-0.3f, -0.3f, 0}, 0.18f)
          .SetRelative()
          .SetEase(engine::Ease::InBack)
          .OnComplete([self, held] {
            engine::GameObject* f = held.Get();
            if (!f) return;
            // Taken out of the list before it is hidden, so GrowFrames no longer reaches it.
            if (FlowLineOpenGiftBoxMono* m = self.Get())
              std::erase_if(m->blackFrames, [f](const auto& r) { return r.Get() == f; });
            f->SetActive(false);
          });
    });
  }
  fly.SetLink(this);
  // The next question puts the boxes back: the last one must have landed first.
  if (gifts > 0) co_await fly.WaitForCompletion();
  // A voice that is absent or already gone counts as finished, so the wait cannot hang on it.
  std::function<bool()> quiet = [source] {
    engine::AudioSource* s = source.Get();
    return !s || !s->IsPlaying();
  };
  co_await engine::Until(quiet);
  co_await engine::Seconds(1);
  // Here the daily twin moves on or stays on the character, so it must come before ShowNextWord
  // reads currentIndex.
  AfterOpening();
  ShowNextWord();
}

void FlowLineOpenGiftBoxMono::GameOver() {
  if (_over) return;
  // Stops further taps and questions as well, since OnAnswerClick and ShowNextWord both test it
  // first.
  _over = true;
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(FinishValue());
}

// ---- the daily twin ---------------------------------------------------------------------------

void FlowLineOpenGiftBoxMonoOnOpenningReview::BeforeQuestion() {
  engine::GameObject* label = errorTimesText ? errorTimesText->gameObject()->Parent() : nullptr;
  if (label) label->SetActive(false);
  // The flag still tells how the last question went. After one miss and then the right tap
  // _tryTimes is 1, so the repeat reads 第2次; after an answer without a miss the count starts again
  // at 0.
  if (_isFirstTime) {
    _tryTimes = 0;
  } else if (engine::Text* t = errorTimesText.Get()) {
    if (label) label->SetActive(true);
    t->SetText(u"易错字第" + GiftNumber(_tryTimes + 1) + u"次");
  }
  // Reset only after the label is decided; a wrong tap on the question now starting clears it
  // again.
  _isFirstTime = true;
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::AfterQuestionBuilt() {
  // Set once the current question is built, so it concerns the next one; OnWrong clears it when
  // the same character will return.
  _needNewTheme = true;
  // The current character is included: 4 words at index 1 leave 3.
  if (engine::Text* t = leftCountText.Get())
    t->SetText(GiftNumber(static_cast<int>(_reviewingWords.size()) - currentIndex));
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::OnWrong() {
  _isFirstTime = false;
  _needNewTheme = false;
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::OnRight() {
  // Only a question with a miss adds to the count, which numbers the repeats of one character.
  if (!_isFirstTime) ++_tryTimes;
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::AfterOpening() {
  // After a miss the index stays, so ShowNextWord asks the same character until it is answered
  // without one.
  if (_isFirstTime) ++currentIndex;
}

void FlowLineOpenGiftBoxMonoOnOpenningReview::AtEnd() {
  if (engine::Text* t = leftCountText.Get())
    if (engine::GameObject* parent = t->gameObject()->Parent()) parent->SetActive(false);
}

int FlowLineOpenGiftBoxMonoOnOpenningReview::Draw(int count) {
  return engine::Random::Range(0, count);
}

}  // namespace zuvo
