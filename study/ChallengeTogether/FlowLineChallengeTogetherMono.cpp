/*
 * Runs a quiz between a left and a right side over a string of review characters. CreateNext asks
 * the first character and gives both sides the same options; OnClickOption judges a tap, scores
 * the side that was right, drops the character and schedules the next CreateNext. An empty string
 * leads to EndOfGame and, after its sound, to GameOver. Object names carry state here: the asked
 * character, the options, the scores and the total. `_question`, `_questionAnswered` and `_over`
 * stop late timers and taps from acting on a question that is done.
 */
#include "study/ChallengeTogether/FlowLineChallengeTogetherMono.h"

#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

namespace {

using Challenge = FlowLineChallengeTogetherMono;

std::u16string ChallengeNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}

// The button a label sits on: its parent.
engine::GameObject* ChallengeButtonOf(engine::Text* label) {
  return label ? label->gameObject()->Parent() : nullptr;
}

void ChallengeMark(engine::GameObject* button, std::u16string_view mark, bool shown) {
  if (!button) return;
  if (engine::GameObject* m = button->Find(mark)) m->SetActive(shown);
}

void ChallengeTappable(engine::GameObject* button, bool on) {
  if (!button) return;
  if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(on);
}

engine::GameObject* ChallengeFirstChild(engine::Image* picture) {
  if (!picture || picture->gameObject()->ChildCount() == 0) return nullptr;
  return picture->gameObject()->Child(0);
}

}  // namespace

void FlowLineChallengeTogetherMono::Describe(engine::FieldList<FlowLineChallengeTogetherMono>& f) {
  f.Field("optionsInLeft", &Challenge::optionsInLeft)
      .Field("optionsInRight", &Challenge::optionsInRight)
      .Field("thumbnailChild", &Challenge::thumbnailChild)
      .Field("thumbnailParent", &Challenge::thumbnailParent)
      .Field("boy", &Challenge::boy)
      .Field("girl", &Challenge::girl)
      .Field("progressText", &Challenge::progressText)
      .Field("scoreLeft", &Challenge::scoreLeft)
      .Field("scoreRight", &Challenge::scoreRight)
      .Field("questionText", &Challenge::questionText)
      .Field("questionTextTwin", &Challenge::questionTextTwin);
}

// Each tap handler receives the label or question object as its argument, so one method serves
// every option on both sides.
void FlowLineChallengeTogetherMono::Register() {
  engine::ComponentType::Register<Challenge>("FlowLineChallengeTogetherMono");
  engine::Methods::Register<Challenge, engine::Text*>("OnClickOption", &Challenge::OnClickOption);
  engine::Methods::Register<Challenge, engine::GameObject*>("OnClickQuestion",
                                                            &Challenge::OnClickQuestion);
}

void FlowLineChallengeTogetherMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineChallengeTogetherMono] " + line);
}

std::u16string FlowLineChallengeTogetherMono::Asked() const {
  engine::Text* q = questionText.Get();
  return q ? q->gameObject()->Name() : u"";
}

int FlowLineChallengeTogetherMono::ScoreOf(const engine::Text* label) {
  return label ? HZuvoExtension::Zuvo_ToInt_Maybe_0(label->gameObject()->Name()) : 0;
}

// The side comes from the name of the panel holding the button; without the left mark, or without
// a panel, the tap counts as right.
bool FlowLineChallengeTogetherMono::IsLeft(const engine::GameObject* button) {
  const engine::GameObject* panel = button ? button->Parent() : nullptr;
  return panel && panel->Name().find(kLeftMark) != std::u16string::npos;
}

// The name is the stored score that ScoreOf reads back, so text and name must change together.
void FlowLineChallengeTogetherMono::SetScore(engine::Text* label, int score) {
  if (!label) return;
  label->SetText(ChallengeNumber(score));
  label->gameObject()->SetName(ChallengeNumber(score));
}

// ---- set-up -----------------------------------------------------------------------------------

void FlowLineChallengeTogetherMono::Start() {
  HZuvo& facade = HZuvo::Me();
  _reviewWords = facade.Dashboard().reviewWords();
  if (engine::Image* child = thumbnailChild.Get()) {
    // Any gender value other than "男", an empty one included, gets the girl's picture.
    child->SetSprite(HPrefs::Me().PlayerGender() == u"男" ? boy : girl);
    child->SetNativeSize();
  }
  // The total is kept in the label's name because `_reviewWords` shrinks with each right answer.
  if (engine::Text* p = progressText.Get())
    p->gameObject()->SetName(ChallengeNumber(static_cast<int>(_reviewWords.size())));
  SetScore(scoreLeft.Get(), 0);
  SetScore(scoreRight.Get(), 0);
  Log(u"开始[" + _reviewWords + u"]");
  facade.PlayAudioBySO(0, 9, gameObject(), 1);
  CreateNext(kIntroSeconds);
}

// ---- a question -------------------------------------------------------------------------------

void FlowLineChallengeTogetherMono::CreateNext(float wait) {
  if (_over) return;
  _questionAnswered = false;
  if (_reviewWords.empty()) {
    EndOfGame();
    return;
  }
  HZuvo& facade = HZuvo::Me();
  // A question is one UTF-16 unit, the same amount OnClickOption erases after a right answer.
  const std::u16string c = _reviewWords.substr(0, 1);
  // The prompt's timer takes this number along, so PlayPrompt can tell whether its question is
  // still the current one.
  const int question = ++_question;
  // The prompt waits (the intro's 3 s) while the options are up at once: a right tap before it
  // moves on, and the old character must not speak over the next question.
  if (wait > 0) {
    engine::Ref<Challenge> self(this);
    HZuvoExtension::MyInvoke(
        this,
        [self, question, c] {
          if (Challenge* me = self.Get()) me->PlayPrompt(question, c);
        },
        wait);
  } else {
    PlayPrompt(question, c);
  }
  if (engine::Text* p = progressText.Get()) {
    const int n = HZuvoExtension::Zuvo_ToInt_Maybe_0(p->gameObject()->Name());
    // With 5 characters in total and 3 left, the position is 5 - 3 + 1 = 3, shown as "3 / 5".
    const int k = n - static_cast<int>(_reviewWords.size()) + 1;
    p->SetText(ChallengeNumber(k) + u" / " + ChallengeNumber(n));
  }
  const std::u16string pinyin = facade.GetPinYinByWord(c);
  // The object's name holds the answer that Asked compares with, while the text shows only the
  // pinyin.
  for (engine::Text* q : {questionText.Get(), questionTextTwin.Get()}) {
    if (!q) continue;
    q->gameObject()->SetName(c);
    q->SetText(pinyin);
  }
  const std::u16string options = facade.GenerateAllOptionsAndShuffle(c, kOptions);
  ShowOptions(options);
  std::u16string shown;
  for (char16_t o : options) shown += (shown.empty() ? u"" : u",") + std::u16string(1, o);
  Log(u"题目[" + c + u"] 选项[" + shown + u"]");
}

void FlowLineChallengeTogetherMono::PlayPrompt(int question, const std::u16string& character) {
  // A prompt is dropped when the game is over, when a newer question is up, or when this one is
  // already answered and the next is still waiting for its timer.
  if (_over || question != _question || _questionAnswered) {
    Log(u"不再读[" + character + u"]");
    return;
  }
  HZuvo::Me().PlayLouderAudioByType(character, MyAudioType::ZuCi, UserType::CurrentWord);
}

void FlowLineChallengeTogetherMono::ShowOptions(const std::u16string& options) {
  for (const auto* side : {&optionsInLeft, &optionsInRight}) {
    for (size_t i = 0; i < side->size(); ++i) {
      engine::Text* label = (*side)[i].Get();
      if (!label) continue;
      // Both sides show the same option at the same index. Labels beyond the end of `options` are
      // emptied and their buttons cannot be tapped.
      const std::u16string option = i < options.size() ? options.substr(i, 1) : u"";
      label->SetText(option);
      label->gameObject()->SetName(option);
      engine::GameObject* button = ChallengeButtonOf(label);
      // The button takes the option's name too: a scripted tap finds it by its side and option.
      if (button && !option.empty()) button->SetName(option);
      // This also reopens the buttons that the previous question's taps had locked.
      ChallengeTappable(button, !option.empty());
      ChallengeMark(button, u"right", false);
      ChallengeMark(button, u"wrong", false);
    }
  }
}

// ---- a tap ------------------------------------------------------------------------------------

void FlowLineChallengeTogetherMono::OnClickOption(engine::Text* label) {
  // After a right answer this ignores taps until CreateNext clears the flag for the next question.
  if (!label || _over || _questionAnswered) return;
  engine::GameObject* button = ChallengeButtonOf(label);
  // Only the tapped button locks here, so a wrong option cannot be tried twice on that side while
  // the others stay open to both players.
  ChallengeTappable(button, false);
  const std::u16string option = label->gameObject()->Name();
  const std::u16string asked = Asked();
  const bool left = IsLeft(button);
  const std::u16string side = left ? u"左" : u"右";
  if (option != asked) {
    ChallengeMark(button, u"wrong", true);
    Log(u"答错[" + option + u"] 答案[" + asked + u"] " + side);
    IsWrong();
    return;
  }
  ChallengeMark(button, u"right", true);
  _questionAnswered = true;
  // Both sides lock on the first right answer, so only one of them can score on a question.
  for (const auto* s : {&optionsInLeft, &optionsInRight})
    for (const auto& l : *s) ChallengeTappable(ChallengeButtonOf(l.Get()), false);
  engine::Text* score = left ? scoreLeft.Get() : scoreRight.Get();
  // The score is read from the label's name, raised by one and written back; a missing label reads
  // as 0 and the write is skipped.
  SetScore(score, ScoreOf(score) + 1);
  Log(u"答对[" + option + u"] " + side + u" 比分[" + ChallengeNumber(ScoreOf(scoreLeft.Get())) +
      u":" + ChallengeNumber(ScoreOf(scoreRight.Get())) + u"]");
  IsRight();
  // Only a right answer removes the character; after a wrong one the same question stays up.
  // CreateNext relies on this to find the next question first in the string.
  if (!_reviewWords.empty()) _reviewWords.erase(0, 1);
  if (engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle()) narration->Pause();
  // The timer holds a Ref, so it does nothing if the component is gone when it fires.
  engine::Ref<Challenge> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (Challenge* me = self.Get()) me->CreateNext(0);
      },
      kNextSeconds);
}

// Replays the character stored in the object's name, without checking whether the question has
// been answered.
void FlowLineChallengeTogetherMono::OnClickQuestion(engine::GameObject* question) {
  if (!question || question->Name().empty()) return;
  HZuvo::Me().PlaySingleWordAudio(question->Name());
}

void FlowLineChallengeTogetherMono::IsRight() {
  HZuvo::Me().PlayRight();
}

void FlowLineChallengeTogetherMono::IsWrong() {
  HZuvo::Me().PlayWrong();
}

// ---- the end ----------------------------------------------------------------------------------

void FlowLineChallengeTogetherMono::EndOfGame() {
  // `_ended` guards the result from being announced twice; `_over` is set only later, in GameOver,
  // once the closing sound has had its time.
  if (_ended) return;
  _ended = true;
  HZuvo& facade = HZuvo::Me();
  if (engine::GameObject* badge = ChallengeFirstChild(thumbnailParent.Get()))
    badge->SetActive(true);
  const int left = ScoreOf(scoreLeft.Get());
  const int right = ScoreOf(scoreRight.Get());
  const std::u16string score = ChallengeNumber(left) + u":" + ChallengeNumber(right);
  // The wait before GameOver is the value PlayAudioBySO returns plus a fixed pause that depends on
  // the outcome. A score of 3:2 takes the cheer and the crown, while 2:2 and 2:3 take the other
  // branch.
  float after;
  if (left > right) {
    after = facade.PlayAudioBySO(13, 21, gameObject(), kCheerVolume) + kAfterCheer;
    if (engine::GameObject* crown = ChallengeFirstChild(thumbnailChild.Get()))
      crown->SetActive(true);
    Log(u"结束 比分[" + score + u"] 孩子领先");
  } else {
    // A tie counts as the grown-up's: the plain chime, no crown for the child.
    after = facade.PlayAudioBySO(13, 22, gameObject(), 1) + kAfterChime;
    Log(u"结束 比分[" + score + u"] " + (left == right ? u"平局" : u"大人领先"));
  }
  engine::Ref<Challenge> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (Challenge* me = self.Get()) me->GameOver();
      },
      after);
}

void FlowLineChallengeTogetherMono::GameOver() {
  if (_over) return;
  // Set before the object is destroyed and the flow is told, so a timer or tap still arriving
  // finds the game closed. No member is touched after Destroy.
  _over = true;
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::MainLine_ChallengeTogether_Finish);
}

}  // namespace zuvo
