/*
 * Builds two columns of tappable items from one question and judges taps as pairs. A tap enters
 * through OnItemClicked, which either changes _selectedItem or, when the two items lie in
 * different columns, goes to CheckMatch; that draws the line and starts a success or failure
 * coroutine. isAnimating blocks taps from CheckMatch until the coroutine has cleared the line and
 * the selection. Initialize has to come first, since ResetView does nothing without a stored
 * question.
 */
#include "pinyin/cards/MatchPairsView.h"

#include <cmath>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "pinyin/Audio.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/JuicyButton.h"
#include "pinyin/PinyinUtils.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

namespace {
constexpr std::u16string_view kTag = u"[MatchPairsView] ";

// The corners go round the rectangle, so 0 and 2 are opposite and their mean is the centre: (0, 0)
// and (4, 2) give (2, 1). An item without a rectangle yields a default vector.
engine::Vec3 Centre(const MatchableItem& item) {
  engine::RectTransform* rect = item.Rect.Get();
  if (!rect) return {};
  engine::Vec3 c[4];
  rect->GetWorldCorners(c);
  return (c[0] + c[2]) * 0.5f;
}
}  // namespace

void MatchPairsView::Describe(engine::FieldList<MatchPairsView>& f) {
  f.Field("leftContainer", &MatchPairsView::leftContainer)
      .Field("rightContainer", &MatchPairsView::rightContainer)
      .Field("lineRenderer", &MatchPairsView::lineRenderer)
      .Field("imagePrefab", &MatchPairsView::imagePrefab)
      .Field("imagePrefabContentImage", &MatchPairsView::imagePrefabContentImage)
      .Field("letterButtonPrefab", &MatchPairsView::letterButtonPrefab)
      .Field("matchLineDuration", &MatchPairsView::matchLineDuration)
      .Field("disappearDuration", &MatchPairsView::disappearDuration);
}

void MatchPairsView::Initialize(const QuestionModel& question) {
  _activeQuestion = question;
  hasQuestion_ = true;
  SetupLineRenderer();
  SetupView();
}

void MatchPairsView::SetupLineRenderer() {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetWidth(0.1f);
  const engine::Color yellow = HZuvoExtension::Zuvo_ToColor(u"FFEB04");
  auto material = engine::Material::Create("Sprites/Default");
  material->color = yellow;
  material->renderQueue = 3000;
  line->sharedMaterial = material;
  line->startColor = line->endColor = yellow;
  line->useWorldSpace = true;
  ClearLine();
}

void MatchPairsView::ClearContainers() {
  for (auto* container : {leftContainer.Get(), rightContainer.Get()}) {
    if (!container) continue;
    for (const auto& child : container->gameObject()->Children())
      if (!child->IsDestroyPending()) engine::Destroy(child.get());
  }
  leftItems.clear();
  rightItems.clear();
}

// Walks up from child and prepends each name, stopping before parent: an image Icon inside Frame
// gives "Frame/Icon", and child equal to parent gives an empty path. SetupView uses the path to
// find the same object in each copy of the prefab.
std::u16string MatchPairsView::GetPathInHierarchy(const engine::GameObject* child,
                                                  const engine::GameObject* parent) {
  std::u16string path;
  for (const engine::GameObject* g = child; g && g != parent; g = g->Parent())
    path = path.empty() ? g->Name() : g->Name() + u"/" + path;
  return path;
}

// Fisher-Yates from the back: with four options the first pass swaps slot 3 with one of slots 0 to
// 3, the next swaps slot 2 with one of 0 to 2, and so on. Lists of zero or one entry are left
// alone; the loop condition also keeps n - 1 from wrapping.
void MatchPairsView::ShuffleInPlace(std::vector<OptionModel>& list) {
  std::mt19937 generator;  // its default seed, on purpose: the same options, the same order
  for (size_t n = list.size(); n >= 2; --n) {
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    std::swap(list[pick(generator)], list[n - 1]);
  }
}

void MatchPairsView::Wire(const Item& item) {
  JuicyButton* button = item->JuicyBtn.Get();
  if (!button) return;
  engine::Ref<MatchPairsView> self(this);
  // The button's listener holds the item weakly, so it does not keep items alive once
  // ClearContainers has dropped them, and a click arriving after the item is gone does nothing.
  std::weak_ptr<MatchableItem> weak = item;
  button->onClick.AddListener([self, weak] {
    MatchPairsView* view = self.Get();
    Item it = weak.lock();
    if (view && it) view->OnItemClicked(it);
  });
}

void MatchPairsView::SetupView() {
  isAnimating = false;
  matchedPairsCount = 0;
  _selectedItem.reset();
  ClearContainers();
  if (!hasQuestion_ || _activeQuestion.options.empty()) {
    engine::Log::Error(std::u16string(kTag) + u"初始化失败: 题目数据为空。");
    return;
  }
  // The shuffle works on this copy; the left column is built from the question's own order, and
  // pairs are judged by text, not by position.
  std::vector<OptionModel> shuffled = _activeQuestion.options;
  ShuffleInPlace(shuffled);
  engine::GameObject* picture = imagePrefab.Get();
  engine::Image* contentTemplate = imagePrefabContentImage.Get();
  const std::u16string contentPath =
      picture && contentTemplate ? GetPathInHierarchy(contentTemplate->gameObject(), picture)
                                 : std::u16string();
  if (picture && leftContainer) {
    for (const OptionModel& option : _activeQuestion.options) {
      engine::GameObject* object = engine::Instantiate(picture, leftContainer->gameObject());
      if (!object) continue;
      object->SetActive(true);
      object->SetName(u"Picture_" + option.text);  // a picture has no label to find it by
      engine::Image* image = nullptr;
      if (contentTemplate) {
        // An empty path means the content image sits on the prefab's root, so the copy itself is
        // the holder.
        engine::GameObject* holder = contentPath.empty() ? object : object->Find(contentPath);
        image = holder ? holder->GetComponent<engine::Image>() : nullptr;
        if (image) image->SetSprite(cards::LoadSprite(option.sprite));
      }
      auto item = std::make_shared<MatchableItem>(
          option.text, object->GetComponent<engine::RectTransform>(), true, image);
      if (!image)
        engine::Log::Error(std::u16string(kTag) +
                           u"图片预制体中缺少显示内容的 Image，请手动设置 imagePrefabContentImage");
      if (!item->JuicyBtn)
        engine::Log::Error(std::u16string(kTag) + u"图片预制体上缺少 JuicyButton 组件");
      else
        Wire(item);
      leftItems.push_back(item);
    }
  }
  engine::GameObject* letter = letterButtonPrefab.Get();
  if (letter && rightContainer) {
    for (const OptionModel& option : shuffled) {
      engine::GameObject* object = engine::Instantiate(letter, rightContainer->gameObject());
      if (!object) continue;
      object->SetActive(true);
      object->SetName(u"Letter_" + option.text);
      auto item = std::make_shared<MatchableItem>(
          option.text, object->GetComponent<engine::RectTransform>(), false, nullptr);
      if (auto* label = object->GetComponentInChildren<engine::Text>(true))
        label->SetText(option.text);
      else
        engine::Log::Error(std::u16string(kTag) + u"拼音按钮预制体中缺少文本组件");
      if (!item->JuicyBtn)
        engine::Log::Error(std::u16string(kTag) + u"拼音按钮预制体上缺少 JuicyButton 组件");
      else
        Wire(item);
      rightItems.push_back(item);
    }
  }
  for (const auto* list : {&leftItems, &rightItems})
    for (const Item& item : *list)
      if (JuicyButton* button = item->JuicyBtn.Get()) {
        button->muteSound = true;
        button->SetHighlightOnPress(true);
        button->ResetToNormal();
      }
}

void MatchPairsView::ResetView() {
  if (hasQuestion_) SetupView();
}

void MatchPairsView::OnItemClicked(const Item& item) {
  if (!item) return;
  JuicyButton* button = item->JuicyBtn.Get();
  // Taps are refused while a pair is being judged, and also on a matched item, whose Correct look
  // is left untouched.
  if (isAnimating || item->IsMatched) {
    // A press highlight given during the judgement is undone; nothing else changes.
    if (button && !item->IsMatched && button->CurrentState() == JuicyState::Selected)
      button->ResetToNormal();
    return;
  }
  // An item from the other column is needed to make a pair. _selectedItem is passed by reference
  // and stays set until the judging coroutine resets it.
  if (_selectedItem && _selectedItem != item && _selectedItem->IsLeft != item->IsLeft) {
    CheckMatch(_selectedItem, item);
    return;
  }
  PlayItemAudio(item->Text);
  if (!_selectedItem) {
    SelectItem(item);
  } else if (_selectedItem == item) {
    DeselectItem(item);
  } else {
    DeselectCurrentItem();
    SelectItem(item);
  }
}

void MatchPairsView::SelectItem(const Item& item) {
  _selectedItem = item;
  if (JuicyButton* button = item->JuicyBtn.Get()) button->SetState(JuicyState::Selected, true);
}

// item may refer to _selectedItem itself, as it does when DeselectCurrentItem calls. The button is
// therefore reset first; after _selectedItem.reset() such a reference is empty.
void MatchPairsView::DeselectItem(const Item& item) {
  if (JuicyButton* button = item->JuicyBtn.Get()) button->ResetToNormal();
  if (_selectedItem == item) _selectedItem.reset();
}

void MatchPairsView::DeselectCurrentItem() {
  if (_selectedItem) DeselectItem(_selectedItem);
}

void MatchPairsView::CheckMatch(const Item& first, const Item& second) {
  isAnimating = true;
  // Either column may be tapped first. The picture's text is the right answer and the button's the
  // given one, whatever the order; both are stored before any event is raised because the card
  // reads them from its handler.
  const Item& picture = first->IsLeft ? first : second;
  const Item& pinyin = first->IsLeft ? second : first;
  _lastAttemptedTargetPinyin_zandor_20260604 = picture->Text;
  _lastWrongAnswer_zandor_20260610 = pinyin->Text;
  if (JuicyButton* button = second->JuicyBtn.Get()) button->SetState(JuicyState::Selected, true);
  DrawBentLine(*first, *second);
  if (first->Text == second->Text) {
    StartCoroutine(ShowMatchSuccessAnimation(first, second), "MatchPairsSuccess");
  } else {
    OnPairMatched.Raise(false);
    StartCoroutine(ShowMatchFailureAnimation(first, second), "MatchPairsFailure");
  }
}

// The items are taken by value because first in CheckMatch refers to _selectedItem, which this
// routine resets; the copies also keep both items alive across the waits. The same holds for the
// failure routine.
engine::Task MatchPairsView::ShowMatchSuccessAnimation(Item a, Item b) {
  OnPairMatched.Raise(true);
  a->IsMatched = b->IsMatched = true;
  for (const Item& item : {a, b})
    if (JuicyButton* button = item->JuicyBtn.Get()) button->SetCorrect();
  // With the default durations the line stands for 0.2 s and the fade takes 0.3 s, so taps are
  // blocked for about 0.5 s.
  co_await engine::Seconds(matchLineDuration);
  for (const Item& item : {a, b})
    if (engine::GameObject* object = item->Object())
      if (auto* group = object->GetComponent<engine::CanvasGroup>())
        cards::TweenGroupAlpha(group, 0, disappearDuration);
  co_await engine::Seconds(disappearDuration);
  ClearLine();
  _selectedItem.reset();
  isAnimating = false;
  // Counted after the fade, so the completion event waits until the last pair has had its time to
  // disappear. With three pictures it is raised when the count reaches 3.
  ++matchedPairsCount;
  if (matchedPairsCount >= static_cast<int>(leftItems.size())) OnAllPairsMatched.Raise();
}

engine::Task MatchPairsView::ShowMatchFailureAnimation(Item a, Item b) {
  for (const Item& item : {a, b}) {
    if (JuicyButton* button = item->JuicyBtn.Get()) button->SetWrong();
    if (engine::GameObject* object = item->Object()) cards::ShakeInPlane(object, 0.3f, 10, 10);
  }
  co_await engine::Seconds(0.5);
  ClearLine();
  for (const Item& item : {a, b})
    if (JuicyButton* button = item->JuicyBtn.Get()) button->ResetToNormal();
  _selectedItem.reset();
  isAnimating = false;
}

void MatchPairsView::DrawBentLine(const MatchableItem& a, const MatchableItem& b) {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  const engine::Vec3 pa = Centre(a), pb = Centre(b);
  std::vector<engine::Vec3> points;
  // A clear height difference gets a step at the middle x: (0, 3) to (4, 1) runs through (2, 3)
  // and (2, 1).
  if (std::fabs(pa.y - pb.y) >= 1) {
    const float midX = (pa.x + pb.x) * 0.5f;
    points = {pa, {midX, pa.y, pa.z}, {midX, pb.y, pb.z}, pb};
  } else {
    const MatchableItem& picture = a.IsLeft ? a : b;
    engine::GameObject* object = picture.Object();
    // At nearly equal heights the picture's place among its siblings picks the path: index 1 goes
    // straight across, index 0 detours 1.3 above and later ones 1.3 below, so a line starting at y
    // = 2 runs at 3.3 or 0.7. A missing object counts as index 1.
    const int index = object ? object->SiblingIndex() : 1;
    if (index == 1) {
      points = {pa, pb};
    } else {
      const float y = pa.y + (index == 0 ? 1.3f : -1.3f);
      points = {pa, {pa.x, y, pa.z}, {pb.x, y, pb.z}, pb};
    }
  }
  line->positions = points;
  line->SetEnabled(true);
  engine::Color c = line->startColor;
  c.a = 1;
  line->startColor = line->endColor = c;
}

void MatchPairsView::ClearLine() {
  if (engine::LineRenderer* line = lineRenderer.Get()) {
    line->positions.clear();
    line->SetEnabled(false);
  }
}

void MatchPairsView::PlayItemAudio(const std::u16string& text) {
  if (text.empty()) return;
  std::u16string name = PinyinUtils::GetAudioFileName(text);
  // The clip is looked up without its extension: "ma1.mp3" has 7 characters and is cut to 3,
  // leaving "ma1".
  if (text::EndsWith(name, u".mp3")) name.resize(name.size() - 4);
  if (auto clip = Resource::LoadSO<engine::AudioClip>(u"Audio/拼音表/" + name))
    if (Audio* audio = Audio::Instance()) audio->PlaySFX(clip, 1);
}

}  // namespace zuvo::pinyin
