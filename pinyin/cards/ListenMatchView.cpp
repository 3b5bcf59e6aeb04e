/*
 * Runs a three-by-three matching round as a state machine held in currentState. Initialize loads
 * the sounds, shuffles the texts and stores in correctPairs which text button belongs to which
 * sound button. A tap on a sound moves the state to waiting for a text, a tap on a text starts
 * MatchRoutine, and that coroutine shows the verdict, raises the events and returns the state to
 * waiting for a sound or ends the round. The tap handlers and the coroutine work together only
 * through currentState, the two selected indices and completedPairs, so a change of state is what
 * blocks or admits the next tap. Initialize must have accepted a question before a tap does
 * anything.
 */
#include "pinyin/cards/ListenMatchView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/cards/AudioWaveformExtractor.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/WaveformVisualizer.h"

namespace zuvo::pinyin {

// Registers the authored fields only. The arrays are left out because BuildArrays derives them
// from these.
void ListenMatchView::Describe(engine::FieldList<ListenMatchView>& f) {
  f.Field("audioButton1", &ListenMatchView::audioButton1)
      .Field("audioButton2", &ListenMatchView::audioButton2)
      .Field("audioButton3", &ListenMatchView::audioButton3)
      .Field("textButton1", &ListenMatchView::textButton1)
      .Field("textButton2", &ListenMatchView::textButton2)
      .Field("textButton3", &ListenMatchView::textButton3)
      .Field("text1", &ListenMatchView::text1)
      .Field("text2", &ListenMatchView::text2)
      .Field("text3", &ListenMatchView::text3)
      .Field("normalSprite", &ListenMatchView::normalSprite)
      .Field("selectedSprite", &ListenMatchView::selectedSprite)
      .Field("correctSprite", &ListenMatchView::correctSprite)
      .Field("wrongSprite", &ListenMatchView::wrongSprite)
      .Field("animationDuration", &ListenMatchView::animationDuration)
      .Field("selectionSound", &ListenMatchView::selectionSound)
      .Field("errorSound", &ListenMatchView::errorSound)
      .Field("waveformVisualizer1", &ListenMatchView::waveformVisualizer1)
      .Field("waveformVisualizer2", &ListenMatchView::waveformVisualizer2)
      .Field("waveformVisualizer3", &ListenMatchView::waveformVisualizer3);
}

void ListenMatchView::Awake() {
  BuildArrays();
}

// The arrays come from the numbered fields when the view first lives, or when it is set up
// before that (a view hidden on its template).
void ListenMatchView::BuildArrays() {
  // Awake, Initialize and ResetView all come through here. A second pass would add the listeners
  // again, and one tap would then be handled twice.
  if (wired_) return;
  wired_ = true;
  // The arrays hold copies of the references, so a numbered field changed after the first build
  // has no effect on the view.
  audioButtons = {audioButton1, audioButton2, audioButton3};
  textButtons = {textButton1, textButton2, textButton3};
  textLabels = {text1, text2, text3};
  waveformVisualizers = {waveformVisualizer1, waveformVisualizer2, waveformVisualizer3};
  engine::Ref<ListenMatchView> self(this);
  for (int i = 0; i < 3; ++i) {
    // An unassigned button gets no listener and its slot stays empty, which is why later code
    // tests every Get() before using it.
    if (engine::Button* b = audioButtons[i].Get())
      b->onClick.AddListener(
          engine::WeakBind(self, [i](ListenMatchView& view) { view.OnAudioButtonClicked(i); }));
    if (engine::Button* b = textButtons[i].Get())
      b->onClick.AddListener(
          engine::WeakBind(self, [i](ListenMatchView& view) { view.OnTextButtonClicked(i); }));
  }
}

// Finds or adds the audio source on first use and keeps it. Play-on-awake is turned off only for a
// source added here; one that was already on the object keeps its authored settings.
engine::AudioSource* ListenMatchView::Source() {
  if (!audioSource) {
    bool added = false;
    auto* own = engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
    if (added && own) own->SetPlayOnAwake(false);
    audioSource = own;
  }
  return audioSource.Get();
}

void ListenMatchView::OnDestroy() {
  // Only this view's tweens: the next card's tweens run on.
  if (!engine::Engine::HasCurrent()) return;
  for (const auto* list : {&audioButtons, &textButtons})
    for (const auto& b : *list)
      if (engine::Button* button = b.Get())
        engine::TweenManager::Current().Kill(button->gameObject());
}

// Reads what the label shows at this moment. A bad index or a missing label gives an empty string,
// so MatchRoutine can call it without checking first.
std::u16string ListenMatchView::LabelText(int index) const {
  if (index < 0 || index >= 3) return {};
  engine::Text* label = textLabels[index].Get();
  return label ? label->text : std::u16string();
}

void ListenMatchView::Initialize(const QuestionModel& model) {
  BuildArrays();
  // Without a valid question the buttons stay inert: a pair tried would be judged against nothing.
  ready_ = false;
  // This return comes before FullReset, so the texts, clips and finished pairs of an earlier
  // question stay as they were, while ready_ keeps the buttons from reacting.
  if (model.options.size() < 3) {
    engine::Log::Error("[ListenMatchView] 题目数据无效，需要至少3个选项");
    return;
  }
  ready_ = true;
  // Must come before the loop below, since it resets the waveform pictures that the loop fills.
  FullReset();
  for (int i = 0; i < 3; ++i) {
    audioClips[i] = cards::LoadClip(model.options[i].audioClip);
    correctPairs[i] = i;
    if (WaveformVisualizer* wave = waveformVisualizers[i].Get())
      wave->SetWaveformData(AudioWaveformExtractor::ExtractWaveform(audioClips[i].get(), 14, 1024),
                            false);
  }
  // Only a copy of the first three options is shuffled. The sound buttons keep the model's order,
  // so sound i is always option i.
  std::vector<OptionModel> shuffled(model.options.begin(), model.options.begin() + 3);
  cards::ShuffleForward(shuffled);
  for (int i = 0; i < 3; ++i) {
    if (engine::Text* label = textLabels[i].Get()) label->SetText(shuffled[i].text);
    for (int k = 0; k < 3; ++k) {
      // Finds the sound for each shuffled text by comparing strings. With options a, o, e shuffled
      // to e, a, o, text 0 belongs to sound 2, text 1 to sound 0 and text 2 to sound 1, so
      // correctPairs becomes {1, 2, 0}.
      if (model.options[k].text == shuffled[i].text) {
        correctPairs[k] = i;
        break;
      }
    }
  }
}

// Taps count only in the two waiting states; while a pair is judged or after the round is done,
// neither branch applies. A sound already matched is refused at the top.
void ListenMatchView::OnAudioButtonClicked(int i) {
  if (!ready_ || i < 0 || i >= 3 || completedPairs[i]) return;
  if (currentState == ListenMatchGameState::WaitingForTextSelection) {
    // Tapping the selected sound again replays it and keeps the selection, without the selection
    // sound.
    if (i == selectedAudioIndex) {
      PlayClip(i);
      return;
    }
    // Another sound was chosen before any text: the old button loses its Selected face first, so
    // just one sound button looks selected.
    if (selectedAudioIndex >= 0)
      SetButtonState(audioButtons[selectedAudioIndex].Get(), ButtonState::Normal);
    currentState = ListenMatchGameState::WaitingForAudioSelection;
    SelectAudio(i);
  } else if (currentState == ListenMatchGameState::WaitingForAudioSelection) {
    SelectAudio(i);
  }
}

// With no clip or no source nothing is played, and OnAudioPlayed is not raised either.
void ListenMatchView::PlayClip(int i) {
  const auto& clip = audioClips[i];
  engine::AudioSource* source = Source();
  if (!clip || !source) return;
  source->PlayOneShot(clip, 1);
  OnAudioPlayed.Raise(clip);
}

// Moves the state on even if the clip is missing, so a question with a missing sound can still be
// played through.
void ListenMatchView::SelectAudio(int i) {
  selectedAudioIndex = i;
  PlayClip(i);
  SetButtonState(audioButtons[i].Get(), ButtonState::Selected);
  if (selectionSound)
    if (engine::AudioSource* source = Source()) source->PlayOneShot(selectionSound, 1);
  currentState = ListenMatchGameState::WaitingForTextSelection;
}

// completedPairs is indexed by sound button, so a text index has to go through correctPairs. With
// {1, 2, 0} and only sound 0 matched, text 1 is taken while text 0 is still free.
bool ListenMatchView::OwnedByMatchedPair(int textIndex) const {
  for (int k = 0; k < 3; ++k)
    if (completedPairs[k] && correctPairs[k] == textIndex) return true;
  return false;
}

void ListenMatchView::OnTextButtonClicked(int i) {
  if (!ready_ || i < 0 || i >= 3 || currentState != ListenMatchGameState::WaitingForTextSelection ||
      OwnedByMatchedPair(i))
    return;
  selectedTextIndex = i;
  // Leaving the waiting state before the coroutine starts makes a second quick tap on a text fail
  // the check above, so only one routine is started per selection.
  currentState = ListenMatchGameState::Matching;
  SetButtonState(textButtons[i].Get(), ButtonState::Selected);
  StartCoroutine(MatchRoutine(), "ListenMatch");
}

engine::Task ListenMatchView::MatchRoutine() {
  currentState = ListenMatchGameState::ShowingResult;
  // Local copies, because a reset during one of the waits sets the members to -1.
  const int a = selectedAudioIndex, t = selectedTextIndex;
  const bool validAudio = a >= 0 && a < 3;
  // Both texts are stored before the first wait and for right pairs too, so listeners of
  // OnMatchCompleted can read them. They keep their values until the next pair is tried.
  currentAttemptPinyin_zandor_20260604 = validAudio ? LabelText(correctPairs[a]) : std::u16string();
  currentWrongAnswer_zandor_20260610 = LabelText(t);
  co_await engine::Seconds(0.3);
  // A reset while judging ends the judgement.
  if (currentState != ListenMatchGameState::ShowingResult) co_return;
  engine::Button* audio = validAudio ? audioButtons[a].Get() : nullptr;
  engine::Button* text = t >= 0 && t < 3 ? textButtons[t].Get() : nullptr;
  // With correctPairs {1, 2, 0}, sound 0 with text 1 is right and sound 0 with text 0 is wrong.
  const bool right = validAudio && correctPairs[a] == t;
  if (right) {
    for (engine::Button* b : {audio, text}) {
      SetButtonState(b, ButtonState::Correct);
      if (b) engine::TweenPunchScale(b->gameObject(), {0.3f, 0.3f, 0.3f}, animationDuration, 3, 1);
    }
    if (Audio* sound = Audio::Instance()) sound->PlaySound(SoundType::UI_Correct, 1);
    co_await engine::Seconds(animationDuration);
    if (currentState != ListenMatchGameState::ShowingResult) co_return;
    // The buttons are looked up again through their references, since one may have been destroyed
    // during the wait.
    if (engine::Button* b = audioButtons[a].Get()) b->interactable = false;
    if (engine::Button* b = textButtons[t].Get()) b->interactable = false;
    // Set before the event is raised, so a listener that asks for GetProgress already sees this
    // pair counted.
    completedPairs[a] = true;
    OnMatchCompleted.Raise(true);
    if (completedPairs[0] && completedPairs[1] && completedPairs[2]) {
      currentState = ListenMatchGameState::GameCompleted;
      OnAllQuestionsCompleted.Raise();
      engine::Log::Info("[ListenMatchView] 所有配对完成！");
    } else {
      ResetAfterSuccess();
    }
    co_return;
  }
  for (engine::Button* b : {audio, text}) {
    SetButtonState(b, ButtonState::Wrong);
    if (b) cards::ShakeInPlane(b->gameObject(), animationDuration, 10, 20);
  }
  if (errorSound)
    if (engine::AudioSource* source = Source()) source->PlayOneShot(errorSound, 1);
  co_await engine::Seconds(animationDuration);
  if (currentState != ListenMatchGameState::ShowingResult) co_return;
  // The Wrong face has been visible for animationDuration; both buttons look normal again by the
  // time listeners hear of the failure.
  if (validAudio) SetButtonState(audioButtons[a].Get(), ButtonState::Normal);
  if (t >= 0 && t < 3) SetButtonState(textButtons[t].Get(), ButtonState::Normal);
  OnMatchCompleted.Raise(false);
  // Runs after the listeners, so taps are accepted again only once they have returned.
  SelectionReset();
}

// A null button is accepted, so callers need not check. A button without an Image keeps both its
// face and its scale.
void ListenMatchView::SetButtonState(engine::Button* button, ButtonState look) {
  if (!button) return;
  auto* image = button->GetComponent<engine::Image>();
  if (!image) return;
  switch (look) {
    case ButtonState::Selected:
      image->SetSprite(selectedSprite);
      break;
    case ButtonState::Correct:
      image->SetSprite(correctSprite);
      break;
    case ButtonState::Wrong:
      image->SetSprite(wrongSprite);
      break;
    case ButtonState::Normal:
      image->SetSprite(normalSprite);
      break;
  }
  // Only Selected is enlarged, to 1.1; each other look brings the button back to 1.0, which undoes
  // an earlier selection.
  engine::TweenScale(button->gameObject(), look == ButtonState::Selected ? 1.1f : 1.0f,
                     animationDuration);
}

void ListenMatchView::SelectionReset() {
  if (selectedAudioIndex >= 0 && selectedAudioIndex < 3)
    SetButtonState(audioButtons[selectedAudioIndex].Get(), ButtonState::Normal);
  if (selectedTextIndex >= 0 && selectedTextIndex < 3)
    SetButtonState(textButtons[selectedTextIndex].Get(), ButtonState::Normal);
  selectedAudioIndex = selectedTextIndex = -1;
  currentState = ListenMatchGameState::WaitingForAudioSelection;
}

// Matched buttons keep their Correct face; only the free ones return to Normal. The two tests
// differ because i is a sound index in the first and a text index in the second.
void ListenMatchView::ResetAfterSuccess() {
  selectedAudioIndex = selectedTextIndex = -1;
  currentState = ListenMatchGameState::WaitingForAudioSelection;
  for (int i = 0; i < 3; ++i) {
    if (!completedPairs[i])
      if (engine::Button* b = audioButtons[i].Get()) {
        SetButtonState(b, ButtonState::Normal);
        b->gameObject()->SetLocalScale({1, 1, 1});
      }
    if (!OwnedByMatchedPair(i))
      if (engine::Button* b = textButtons[i].Get()) {
        SetButtonState(b, ButtonState::Normal);
        b->gameObject()->SetLocalScale({1, 1, 1});
      }
  }
}

// Clears selection, progress and looks but leaves clips, labels and correctPairs alone, so after
// ResetView the same question can be played again in the same layout.
void ListenMatchView::FullReset() {
  selectedAudioIndex = selectedTextIndex = -1;
  currentState = ListenMatchGameState::WaitingForAudioSelection;
  completedPairs = {false, false, false};
  for (const auto* list : {&audioButtons, &textButtons})
    for (const auto& ref : *list)
      if (engine::Button* b = ref.Get()) {
        // Matched buttons were made non-interactable by MatchRoutine and have to be opened again
        // for the new round.
        b->interactable = true;
        SetButtonState(b, ButtonState::Normal);
        b->gameObject()->SetLocalScale({1, 1, 1});
      }
  for (const auto& wave : waveformVisualizers)
    if (WaveformVisualizer* w = wave.Get()) w->ResetWaveform();
}

// Does not touch ready_, so a view that never received a valid question remains inert after a
// reset. The arrays are built first because this may run before Awake.
void ListenMatchView::ResetView() {
  BuildArrays();
  FullReset();
  for (const auto* list : {&audioButtons, &textButtons})
    for (const auto& ref : *list)
      if (engine::Button* b = ref.Get()) b->interactable = true;
  engine::Log::Info("[ListenMatchView] 视图已重置");
}

float ListenMatchView::GetProgress() const {
  int matched = 0;
  for (bool done : completedPairs) matched += done;
  // Dividing by a float avoids integer division: two matched pairs give about 0.67, not 0.
  return matched / 3.0f;
}

}  // namespace zuvo::pinyin
