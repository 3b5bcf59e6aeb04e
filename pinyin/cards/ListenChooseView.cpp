/*
 * Turns a question into a row of option slots, takes the learner's choice and shows feedback once.
 * Initialize stores the question, lays out the slots and schedules the sound; SelectOption and
 * ValidateAndShowFeedback then work on selectedIndex and correctIndex. Both indices address
 * optionCards and displayOptions in parallel, so slot i must go on showing option i until the next
 * layout. Feedback sets isAnswerLocked, which blocks further selection and checking until
 * LayoutOptions or ResetView clears it.
 */
#include "pinyin/cards/ListenChooseView.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/JuicyButton.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"

namespace engine {

// A key that is absent leaves its reference as it was, and only a value that fails to read makes
// the whole slot fail. On failure, references read earlier stay in `out`. A new reference in the
// struct has to be added here, in Write and in Remap, with the same key in the first two.
bool FieldTraits<zuvo::pinyin::ListenChooseOptionCard>::Read(
    const nlohmann::json& j, zuvo::pinyin::ListenChooseOptionCard& out, RefContext& ctx) {
  if (!j.is_object()) return false;
  if (j.contains("juicyButton") &&
      !FieldTraits<Ref<zuvo::pinyin::JuicyButton>>::Read(j["juicyButton"], out.juicyButton, ctx))
    return false;
  if (j.contains("stickerImage") &&
      !FieldTraits<Ref<Image>>::Read(j["stickerImage"], out.stickerImage, ctx))
    return false;
  if (j.contains("label") && !FieldTraits<Ref<Text>>::Read(j["label"], out.label, ctx))
    return false;
  return true;
}

nlohmann::json FieldTraits<zuvo::pinyin::ListenChooseOptionCard>::Write(
    const zuvo::pinyin::ListenChooseOptionCard& v) {
  return {{"juicyButton", FieldTraits<Ref<zuvo::pinyin::JuicyButton>>::Write(v.juicyButton)},
          {"stickerImage", FieldTraits<Ref<Image>>::Write(v.stickerImage)},
          {"label", FieldTraits<Ref<Text>>::Write(v.label)}};
}

void FieldTraits<zuvo::pinyin::ListenChooseOptionCard>::Remap(
    zuvo::pinyin::ListenChooseOptionCard& v, RefContext& ctx) {
  FieldTraits<Ref<zuvo::pinyin::JuicyButton>>::Remap(v.juicyButton, ctx);
  FieldTraits<Ref<Image>>::Remap(v.stickerImage, ctx);
  FieldTraits<Ref<Text>>::Remap(v.label, ctx);
}

}  // namespace engine

namespace zuvo::pinyin {

// Layout, dimming, shaking and reset work on this object, so a slot without a button is skipped by
// them, though its label and sticker are still filled.
engine::GameObject* ListenChooseOptionCard::cardObject() const {
  JuicyButton* button = juicyButton.Get();
  return button ? button->gameObject() : nullptr;
}

void ListenChooseView::Describe(engine::FieldList<ListenChooseView>& f) {
  f.Field("audioButton", &ListenChooseView::audioButton)
      .Field("optionCards", &ListenChooseView::optionCards)
      .Field("correctFeedback", &ListenChooseView::correctFeedback)
      .Field("incorrectFeedback", &ListenChooseView::incorrectFeedback)
      .Field("audioSource", &ListenChooseView::audioSource);
}

std::function<ListenChooseView::StickerSprites(const std::u16string&)>
ListenChooseView::StickersFrom(LessonResourceManager* resources) {
  // The source may outlive the resources. It resolves the Ref at every call and returns three null
  // sprites once they are gone, which callers take as "leave the image alone" or "use the option's
  // own sprite".
  engine::Ref<LessonResourceManager> ref(resources);
  return [ref](const std::u16string& text) -> StickerSprites {
    LessonResourceManager* r = ref.Get();
    std::u16string normal, selected, correct;
    if (!r || !r->TryGetSticker(text, normal, selected, correct)) return {};
    return {cards::LoadSprite(normal), cards::LoadSprite(selected), cards::LoadSprite(correct)};
  };
}

void ListenChooseView::Awake() {
  engine::Ref<ListenChooseView> self(this);
  if (engine::Button* button = audioButton.Get()) {
    button->onClick.AddListener(engine::WeakBind(self, &ListenChooseView::PlayQuestionAudio));
  }
  for (size_t i = 0; i < optionCards.size(); ++i) {
    JuicyButton* button = optionCards[i].juicyButton.Get();
    // A slot without a button cannot be pressed but keeps its position, so later slots still
    // report their own index.
    if (!button) continue;
    button->clickSound = SoundType::ListenChooseView_Click;
    // The listener captures a copy of the index, because `i` has moved on by the time a press
    // arrives.
    const int index = static_cast<int>(i);
    button->onClick.AddListener(
        engine::WeakBind(self, [index](ListenChooseView& view) { view.SelectOption(index); }));
  }
}

void ListenChooseView::OnEnable() {
  if (!pendingAutoPlay_) return;
  // The flag is used up here, so hiding and showing the view again does not replay the sound. Only
  // another Initialize on a hidden view sets it again.
  pendingAutoPlay_ = false;
  autoPlay_ = StartCoroutine(PlayAfterDelay(), "ListenChooseAutoPlay");
}

// The question and the content must be stored before LayoutOptions, which reads both members. The
// selection and the lock are cleared there as well, so a new question can be laid out without
// calling ResetView first.
void ListenChooseView::Initialize(const QuestionModel& model,
                                  std::shared_ptr<const LessonContent> content,
                                  std::shared_ptr<engine::AudioClip> clip) {
  questionModel = model;
  currentAudioClip = clip ? std::move(clip) : cards::LoadClip(model.audioClip);
  _currentLessonContent = std::move(content);
  LayoutOptions();
  // A second Initialize within the half second would otherwise leave the earlier task running, and
  // the new sound would play twice.
  StopCoroutine(autoPlay_);
  // A hidden view plays the sound 0.5 s after it shows (the card shows it a frame after start).
  if (gameObject()->ActiveInHierarchy()) {
    pendingAutoPlay_ = false;
    autoPlay_ = StartCoroutine(PlayAfterDelay(), "ListenChooseAutoPlay");
  } else {
    pendingAutoPlay_ = true;
  }
}

engine::Task ListenChooseView::PlayAfterDelay() {
  co_await engine::Seconds(0.5);
  PlayQuestionAudio();
}

// Returns the right answer plus at most one wrong option for each remaining slot, shuffled. With 4
// slots, answer "a", lesson content a, e, i and question options a, o, u: wanted is 3, the lesson
// gives e and i, the question tops it up with o, and the four texts are mixed.
std::vector<OptionModel> ListenChooseView::BuildDisplayOptions() const {
  // One slot is kept for the right answer. The lower bound of 0 matters when there are no slots,
  // where the subtraction gives -1 and would reach resize.
  const int wanted = std::max(0, static_cast<int>(optionCards.size()) - 1);
  const auto& options = questionModel.options;
  // Options taken from the lesson may not occur in the question. Those get an empty sprite name,
  // while texts the question knows keep their full model.
  auto find = [&](const std::u16string& text) -> OptionModel {
    for (const auto& o : options)
      if (o.text == text) return o;
    return OptionModel(text, u"");
  };
  std::vector<std::u16string> wrong;
  if (_currentLessonContent) {
    for (const LearningItem* item : _currentLessonContent->GetAllContent())
      if (item->content != correctAnswer) wrong.push_back(item->content);
    // Shuffling comes before the cut, so the wrong options vary between layouts instead of being
    // the first ones of the lesson.
    cards::ShuffleForward(wrong);
    if (static_cast<int>(wrong.size()) > wanted) wrong.resize(wanted);
    for (const auto& o : options) {
      if (static_cast<int>(wrong.size()) >= wanted) break;
      // The search keeps a text already drawn from the lesson from filling a second slot.
      if (o.text != correctAnswer && std::find(wrong.begin(), wrong.end(), o.text) == wrong.end())
        wrong.push_back(o.text);
    }
  } else {
    for (const auto& o : options)
      if (o.text != correctAnswer) wrong.push_back(o.text);
    cards::ShuffleForward(wrong);
    if (static_cast<int>(wrong.size()) > wanted) wrong.resize(wanted);
  }
  std::vector<OptionModel> shown{find(correctAnswer)};
  for (const auto& text : wrong) shown.push_back(find(text));
  // The right answer was put in first, so without this second shuffle it would sit in the first
  // slot every time.
  cards::ShuffleForward(shown);
  return shown;
}

void ListenChooseView::LayoutOptions() {
  correctAnswer = questionModel.correctAnswer;
  correctIndex = -1;
  displayOptions = BuildDisplayOptions();
  size_t i = 0;
  for (; i < optionCards.size() && i < displayOptions.size(); ++i) {
    const OptionCard& slot = optionCards[i];
    const OptionModel& option = displayOptions[i];
    if (engine::Text* label = slot.label.Get()) label->SetText(option.text);
    // The lesson's sticker is preferred, then the option's own sprite. With neither, the image is
    // disabled rather than left showing the sticker of an earlier question.
    if (engine::Image* sticker = slot.stickerImage.Get()) {
      std::shared_ptr<engine::Sprite> sprite =
          GetStickerByText ? GetStickerByText(option.text).normal : nullptr;
      if (!sprite) sprite = cards::LoadSprite(option.sprite);
      sticker->SetSprite(sprite);
      sticker->SetEnabled(sprite != nullptr);
    }
    if (engine::GameObject* object = slot.cardObject()) object->SetActive(true);
    if (option.text == correctAnswer) correctIndex = static_cast<int>(i);
    if (JuicyButton* button = slot.juicyButton.Get()) button->ResetToNormal();
  }
  // The right answer is in displayOptions after every build, so the index stays at -1 only when
  // there is no slot to hold it. No selection can equal -1, hence no choice would count as right.
  if (correctIndex < 0)
    engine::Log::Error(u"[ListenChooseView] 正确答案 '" + correctAnswer + u"' 未在选项中找到！");
  // `i` carries on from the loop above: with 4 slots and 3 options, only slot 3 is hidden. The
  // loop above shows it again when a later question needs it.
  for (; i < optionCards.size(); ++i)
    if (engine::GameObject* object = optionCards[i].cardObject()) object->SetActive(false);
  selectedIndex = -1;
  isAnswerLocked = false;
}

// Without a sticker source only the normal look exists, so the selected and correct looks come
// back null and the image does not change with the state.
ListenChooseView::StickerSprites ListenChooseView::GetStickerForIndex(int index) const {
  if (!ValidSlot(index)) return {};
  if (GetStickerByText) return GetStickerByText(displayOptions[index].text);
  return {cards::LoadSprite(displayOptions[index].sprite), nullptr, nullptr};
}

void ListenChooseView::SelectOption(int index) {
  if (isAnswerLocked || index < 0 || index >= static_cast<int>(optionCards.size())) return;
  // Pressing the selected slot again skips this restore but still raises OnAnswerSelected below,
  // so listeners must accept repeats.
  if (selectedIndex >= 0 && selectedIndex != index) {
    const OptionCard& old = optionCards[selectedIndex];
    if (JuicyButton* button = old.juicyButton.Get()) button->ResetToNormal();
    if (auto sprite = GetStickerForIndex(selectedIndex).normal)
      if (engine::Image* image = old.stickerImage.Get()) image->SetSprite(sprite);
  }
  selectedIndex = index;
  const OptionCard& slot = optionCards[index];
  if (JuicyButton* button = slot.juicyButton.Get()) button->SetState(JuicyState::Selected, true);
  if (auto sprite = GetStickerForIndex(index).selected)
    if (engine::Image* image = slot.stickerImage.Get()) image->SetSprite(sprite);
  // Raised last, so a listener that reads SelectedIndex or GetCurrentAnswer already gets the new
  // choice.
  OnAnswerSelected.Raise();
}

// False covers three cases: already locked, nothing selected, wrong choice. A caller that must
// tell them apart has to ask HasSelectedAnswer first, since a shown result locks the view and
// turns that to false as well.
bool ListenChooseView::ValidateAndShowFeedback() {
  if (isAnswerLocked || selectedIndex < 0) return false;
  if (selectedIndex == correctIndex) {
    ShowCorrectFeedback();
    return true;
  }
  ShowIncorrectFeedback();
  return false;
}

std::u16string ListenChooseView::GetCurrentAnswer() const {
  return ValidSlot(selectedIndex) ? displayOptions[selectedIndex].text : std::u16string();
}

// Neither locks the view nor needs a selection, so the answer can be revealed on its own. The
// other visible slots fade to half alpha and shrink to 0.95 over 0.3 s; ResetView restores both.
void ListenChooseView::ShowCorrectAnswerHighlight() {
  if (!ValidSlot(correctIndex)) return;
  const OptionCard& right = optionCards[correctIndex];
  if (JuicyButton* button = right.juicyButton.Get()) button->SetCorrect();
  if (auto sprite = GetStickerForIndex(correctIndex).correct)
    if (engine::Image* image = right.stickerImage.Get()) image->SetSprite(sprite);
  for (size_t i = 0; i < optionCards.size(); ++i) {
    engine::GameObject* object = optionCards[i].cardObject();
    if (static_cast<int>(i) == correctIndex || !object || !object->ActiveInHierarchy()) continue;
    cards::TweenGroupAlpha(cards::GroupOf(object), 0.5f, 0.3f);
    engine::TweenScale(object, 0.95f, 0.3f);
  }
}

void ListenChooseView::ShowCorrectFeedback() {
  isAnswerLocked = true;
  ShowCorrectAnswerHighlight();
  if (engine::GameObject* feedback = correctFeedback.Get()) {
    feedback->SetActive(true);
    // The scale has to start at zero for the pop-in; OutBack carries it slightly past 1 before it
    // settles.
    feedback->SetLocalScale({0, 0, 0});
    engine::TweenScale(feedback, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
}

// Locks and marks the chosen slot, but does not reveal the right one; that takes a separate
// ShowCorrectAnswerHighlight.
void ListenChooseView::ShowIncorrectFeedback() {
  isAnswerLocked = true;
  if (!ValidSlot(selectedIndex)) return;
  const OptionCard& slot = optionCards[selectedIndex];
  if (JuicyButton* button = slot.juicyButton.Get()) button->SetWrong();
  if (engine::GameObject* object = slot.cardObject()) cards::ShakeInPlane(object, 0.5f, 10, 20);
}

void ListenChooseView::PlayQuestionAudio() {
  if (currentAudioClip) {
    if (Audio* audio = Audio::Instance()) audio->PlaySFX(currentAudioClip, 1);
  } else {
    engine::Log::Info(u"播放拼音: " + correctAnswer);
  }
  if (engine::Button* button = audioButton.Get()) {
    engine::GameObject* object = button->gameObject();
    // The button may be destroyed during the first 0.1 s, so the second half of the press effect
    // (0.9 back to 1.0) looks it up again through the Ref.
    engine::Ref<engine::GameObject> target(object);
    engine::TweenScale(object, 0.9f, 0.1f).OnComplete([target] {
      if (engine::GameObject* g = target.Get()) engine::TweenScale(g, 1.0f, 0.1f);
    });
  }
}

// Readies the same question for another try: the options, their order and correctIndex stay as
// laid out. Slots not active in the hierarchy are passed over.
void ListenChooseView::ResetView() {
  selectedIndex = -1;
  isAnswerLocked = false;
  for (size_t i = 0; i < optionCards.size(); ++i) {
    const OptionCard& slot = optionCards[i];
    engine::GameObject* object = slot.cardObject();
    if (!object || !object->ActiveInHierarchy()) continue;
    if (JuicyButton* button = slot.juicyButton.Get()) {
      button->ResetToNormal();
      button->interactable = true;
    }
    if (auto sprite = GetStickerForIndex(static_cast<int>(i)).normal)
      if (engine::Image* image = slot.stickerImage.Get()) image->SetSprite(sprite);
    // Completing ends a shake where it began.
    if (engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(object, true);
    // The fade is stopped on the group, a separate tween target from the slot object. Both kills
    // come before alpha and scale are set, or a running tween would overwrite the restored values.
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
      if (engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(group);
      group->SetAlpha(1);
    }
    object->SetLocalScale({1, 1, 1});
  }
}

}  // namespace zuvo::pinyin
