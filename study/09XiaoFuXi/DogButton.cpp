/*
 * Turns a tap into an answer: ClickOne compares the button's name with the game's rightAnswer and
 * branches by part and result. In part one a right tap hands over to the game's DoRightAction; in
 * part two it starts OperatorVoiceAndNext, which lets the word's sound finish before calling Next.
 * Wrong taps in both parts end in ErrorAction, which also records the mistake. The shared state
 * lives in Game_dog, which the waiting task looks up again after its wait.
 */
#include "study/09XiaoFuXi/DogButton.h"

#include <functional>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataDogGame.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/09XiaoFuXi/Game_dog.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kSpeaker = u"answerAudio";
constexpr float kPartTwoTappedSize = 120;

}  // namespace

void DogButton::Describe(engine::FieldList<DogButton>& f) {
  f.Field("RightOrError", &DogButton::RightOrError);
}

void DogButton::Register() {
  engine::ComponentType::Register<DogButton>("DogButton");
}

void DogButton::Awake() {
  res = HZuvo::Me().MyLoad<DataDogGame>(kDataPath, UserType::CurrentLink);
  if (!res) Game_dog::Log(u"没有对错图片[" + std::u16string(kDataPath) + u"]");
}

void DogButton::Mark(bool right) {
  engine::GameObject* mark = RightOrError.Get();
  auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
  // The asset's list holds the right picture at 0 and the wrong one at 1; a shorter list leaves
  // the mark's picture as it was.
  const size_t at = right ? 0 : 1;
  if (image && res && at < res->rightOrError.size()) image->SetSprite(res->rightOrError[at]);
}

void DogButton::ClickOne() {
  Game_dog* game = Game_dog::Instance.Get();
  if (!game) return;
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(true);
  // Takes the button out of play at once, so a second tap cannot answer again while sounds and
  // fades run.
  if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  // The mark is a sibling of the button, so it is searched for under the common parent slot.
  engine::GameObject* slot = gameObject()->Parent();
  RightOrError.Reset(slot ? slot->Find(RIGHT_OR_ERROR) : nullptr);
  if (engine::GameObject* mark = RightOrError.Get()) mark->SetActive(true);
  const std::u16string tapped = gameObject()->Name();
  const bool right = tapped == game->rightAnswer;
  Game_dog::Log(u"点击[" + tapped + u"] 答案[" + game->rightAnswer + (right ? u"] 对" : u"] 错"));
  if (!game->isSecondGame) {
    if (right) {
      RightAction(*game);
      return;
    }
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
      // A wrong option turns black and then fades out over kFade seconds.
      image->color = engine::Color{0, 0, 0, 1};
      HZuvoExtension::Zuvo_DoFade(image, 0, kFade).SetLink(this);
    }
    ErrorAction(*game, tapped);
    return;
  }
  // Part two: the speaker goes off and the option shows its character.
  if (engine::GameObject* speaker = gameObject()->Find(kSpeaker)) {
    if (auto* icon = speaker->GetComponent<engine::Image>()) icon->SetEnabled(false);
    if (auto* label = speaker->GetComponentInChildren<engine::Text>(true)) {
      label->SetText(tapped);
      label->font = game->wordF;
      label->fontSize = kPartTwoTappedSize;
    }
  }
  if (!right) {
    // "ma" becomes "mawrong". `tapped` was copied before the renaming, so ErrorAction still
    // records the plain "ma".
    gameObject()->SetName(tapped + std::u16string(kWrong));
    facade.PlayWrong();
    ErrorAction(*game, tapped);
    return;
  }
  facade.PlayAudioBySO(0, 4, nullptr, 1);
  game->isRightStatus = true;
  Mark(true);
  game->RemoveAndAddQuestionStr(
      game->textQuestionForSecondGame ? game->textQuestionForSecondGame->text : game->rightAnswer);
  // Stops a task still waiting from an earlier answer, so that Next is not called twice.
  if (_voiceAndNext.IsRunning()) StopCoroutine(_voiceAndNext);
  _voiceAndNext = StartCoroutine(OperatorVoiceAndNext(), "DogButton.OperatorVoiceAndNext");
}

void DogButton::RightAction(Game_dog& game) {
  game.isRightStatus = true;
  HZuvo::Me().PlayRight();
  game.DoRightAction();
  Mark(true);
  game.RemoveAndAddQuestionStr(gameObject()->Name());
}

void DogButton::ErrorAction(Game_dog& game, const std::u16string& tapped) {
  game.DoErrorAction(tapped);
  Mark(false);
  HPrefs::Me().SetMistakenWords(tapped);
}

// Runs on the button, so stopping the game's coroutines below does not end it. The audio state is
// read before that stop and the reset.
engine::Task DogButton::OperatorVoiceAndNext() {
  Game_dog* game = Game_dog::Instance.Get();
  if (!game) co_return;
  engine::AudioSource* source = game->myAudioSource.Get();
  std::shared_ptr<engine::AudioClip> clip = source ? source->Clip() : nullptr;
  const bool playing = source && source->IsPlaying();
  const float length = clip ? clip->Length() : 0;
  // The share already played: 0.5 s of a 2 s clip is 0.25. An empty or missing clip counts as
  // fully played, which also avoids dividing by zero.
  const float played = length > 0 ? source->Time() / length : 1;
  game->StopAllCoroutines();
  game->ResetAnswerForSecondPart();
  const std::u16string asked = game->rightAnswer;
  // If the asked word is already sounding and is still early enough, it is left to finish;
  // otherwise it is played afresh and its length waited out.
  if (playing && clip && clip->Name() == asked + u"词" && played <= Game_dog::PERCENTAGE_PLAYBACK) {
    engine::Ref<engine::AudioSource> held(source);
    std::function<bool()> over = [held, clip] {
      engine::AudioSource* s = held.Get();
      // A vanished source or a different clip also ends the wait, so the task cannot hang on a
      // sound that was replaced.
      return !s || !s->IsPlaying() || s->Clip() != clip;
    };
    co_await engine::Until(over);
  } else {
    co_await engine::Seconds(HZuvo::Me().PlaySingleWordAudio(asked));
  }
  if (Game_dog* live = Game_dog::Instance.Get()) live->Next();
}

engine::Task DogButton::GuBianJin() {
  if (HZuvo::IsHWPackage()) co_return;
  Game_dog* game = Game_dog::Instance.Get();
  engine::GameObject* board = game ? game->panelGuBianJin.Get() : nullptr;
  engine::Image* image = board ? board->GetComponent<engine::Image>() : nullptr;
  if (!image) co_return;
  const auto pictures = HZuvo::Me().GetBGJSpritesByWord(game->rightAnswer);
  if (pictures.empty()) co_return;
  image->SetSprite(pictures[0]);
  image->SetNativeSize();
  image->color.a = 0;
  HZuvoExtension::Zuvo_DoFade(image, 1, 1).SetLink(this);
  engine::Ref<engine::Image> held(image);
  co_await engine::Seconds(1);
  // Starts again at picture 0, already faded in: 30 pictures take 1 s plus 30 x 0.03 s, about 1.9
  // s. The image is tested before each change because the board may disappear in between.
  for (const auto& picture : pictures) {
    engine::Image* i = held.Get();
    if (!i) co_return;
    i->SetSprite(picture);
    co_await engine::Seconds(kPictureStep);
  }
}

}  // namespace zuvo
