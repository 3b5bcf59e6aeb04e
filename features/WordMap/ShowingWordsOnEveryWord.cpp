#include "features/WordMap/ShowingWordsOnEveryWord.h"

#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/WordMap/FlowLineShowingWords.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordMap/WordMapRules.h"

namespace zuvo {

namespace {

constexpr float kWordMapFadedAlpha = 0.2f;
constexpr float kWordMapCurrentZ = -20;
constexpr float kWordMapCurrentPinyinY = 68;

bool WordMapNameHas(std::u16string_view name, std::u16string_view part) {
  return name.find(part) != std::u16string_view::npos;
}

void WordMapKillTweens(engine::GameObject* target) {
  if (target && engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(target);
}

}  // namespace

void ShowingWordsOnEveryWord::Describe(engine::FieldList<ShowingWordsOnEveryWord>& f) {
  f.Field("_originalScale", &ShowingWordsOnEveryWord::_originalScale);
}

engine::Image* ShowingWordsOnEveryWord::ColourBlock() const {
  engine::GameObject* go = gameObject();
  if (go->ChildCount() == 0) return nullptr;
  engine::GameObject* block = go->Child(0);
  return block->ActiveSelf() ? block->GetComponent<engine::Image>() : nullptr;
}

engine::UIShiny* ShowingWordsOnEveryWord::Shine() const {
  engine::Image* block = ColourBlock();
  return block ? block->GetComponent<engine::UIShiny>() : nullptr;
}

engine::Text* ShowingWordsOnEveryWord::Label() const {
  return gameObject()->GetComponent<engine::Text>();
}

engine::Text* ShowingWordsOnEveryWord::Pinyin() const {
  engine::GameObject* go = gameObject();
  return go->ChildCount() > 2 ? go->Child(2)->GetComponent<engine::Text>() : nullptr;
}

void ShowingWordsOnEveryWord::AppendOnce(std::u16string_view marker) {
  engine::GameObject* go = gameObject();
  if (!WordMapNameHas(go->Name(), marker)) go->SetName(go->Name() + std::u16string(marker));
}

void ShowingWordsOnEveryWord::AddColor(engine::Color block) {
  engine::Image* image = ColourBlock();
  if (!image) return;
  if (engine::Text* label = Label()) label->color = kInk;
  image->color = block;
}

void ShowingWordsOnEveryWord::StopPulse() {
  engine::GameObject* go = gameObject();
  WordMapKillTweens(go);
  if (_originalScale.x != 0 || _originalScale.y != 0 || _originalScale.z != 0) {
    go->SetLocalScale(_originalScale);
    _originalScale = {0, 0, 0};
  }
}

void ShowingWordsOnEveryWord::Pulse() {
  engine::GameObject* go = gameObject();
  const engine::Vec3 scale = go->LocalScale();
  _originalScale = scale;
  WordMapKillTweens(go);
  engine::TweenScale(go, scale * 1.1f, 0.6f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void ShowingWordsOnEveryWord::CheckMyself(std::u16string_view task) {
  engine::GameObject* go = gameObject();
  const bool switching = WordMapNameHas(task, u"切");
  if (!switching && (WordMapRules::IsMark(go->Name()) || go->Name() == WordMapRules::kEmptyCell ||
                     WordMapNameHas(go->Name(), u"fake")))
    return;
  FlowLineShowingWordsMonoInSecondScene* screen =
      FlowLineShowingWords::Instance().MyMonoInSecondScene.Get();
  if (!screen) return;
  const std::u16string word = WordMapRules::ChineseOnly(go->Name());
  const bool one = word.size() == 1;
  engine::Text* label = Label();

  if (task == FlowLineShowingWords::Task_NeedTwinkle) {
    StopPulse();
    if (engine::Image* block = ColourBlock()) {
      block->SetEnabled(true);
      if (engine::UIShiny* shine = Shine()) shine->SetEnabled(false);
    }
    if (one && screen->_focusSet.Has(word[0])) {
      AppendOnce(u"_focus");
      if (engine::GameObject* mark = go->Find(u"focus")) mark->SetActive(true);
    }
    if (one && screen->_skipSet.Has(word[0])) {
      if (!WordMapNameHas(go->Name(), u"black")) {
        go->SetName(go->Name() + u"_black_fake");
        if (label) label->SetAlpha(kWordMapFadedAlpha);
        if (engine::Image* block = ColourBlock()) block->SetEnabled(false);
      }
    } else if (one && screen->_learnedSet.Has(word[0])) {
      const bool hasBlock = ColourBlock() != nullptr;
      AddColor(kYellow);
      AppendOnce(u"_yellow");
      if (!hasBlock) AppendOnce(u"_fake");
    } else if (!word.empty() && HZuvo::Me().CanStudyThisWord(word)) {
      const bool hasBlock = ColourBlock() != nullptr;
      AddColor(kBlue);
      AppendOnce(u"_blue");
      if (!hasBlock) AppendOnce(u"_fake");
    }
  } else if (task == FlowLineShowingWords::Task_SwitchJin) {
    engine::Image* picture =
        go->ChildCount() > 1 ? go->Child(1)->GetComponent<engine::Image>() : nullptr;
    if (!picture || !picture->sprite) {
      const bool blockOn = go->ChildCount() > 0 && go->Child(0)->ActiveSelf();
      if (label && !blockOn) label->SetAlpha(kWordMapFadedAlpha);
    } else {
      go->Child(1)->SetActive(false);
      if (label) label->SetAlpha(1);
    }
  }

  const std::u16string& current = screen->_currentWord;
  if (!current.empty() && WordMapNameHas(go->Name(), current)) {
    if (!WordMapNameHas(go->Name(), u"_red")) {
      AppendOnce(u"_red");
      const engine::Vec3 p = go->LocalPosition();
      go->SetLocalPosition({p.x, p.y, kWordMapCurrentZ});
      if (engine::Text* pinyin = Pinyin())
        if (auto* rect = pinyin->GetComponent<engine::RectTransform>())
          rect->SetAnchoredY(kWordMapCurrentPinyinY);
    }
    if (engine::UIShiny* shine = Shine()) {
      shine->SetEnabled(true);
      screen->PlaceFocusFrame(go);
    } else {
      AppendOnce(u"_fake");
    }
    Pulse();
    return;
  }
  if (!screen->IsRememberedWordOfThisGrade_zandor_20260725(go->Name()) ||
      WordMapNameHas(go->Name(), u"fake"))
    return;
  engine::UIShiny* shine = Shine();
  if (!shine) return;
  shine->SetEnabled(true);
  screen->PlaceRememberedFrame(go);
  Pulse();
}

void ShowingWordsOnEveryWord::OnPointerDown(engine::PointerEventData&) {
  engine::GameObject* go = gameObject();
  if (go->Name() == WordMapRules::kEmptyCell) return;
  StopPulse();
  HZuvo::Me().PlayClick(false);
  const engine::Vec3 scale = go->LocalScale();
  HZuvoExtension::Zuvo_DoYoyo(engine::TweenScale(go, scale * 0.5f, 0.06f));
}

void ShowingWordsOnEveryWord::OnPointerUp(engine::PointerEventData&) {
  engine::GameObject* go = gameObject();
  if (go->Name() == WordMapRules::kEmptyCell) return;
  FlowLineShowingWords& flow = FlowLineShowingWords::Instance();
  FlowLineShowingWordsMonoInSecondScene* screen = flow.MyMonoInSecondScene.Get();
  if (!screen) return;
  screen->currentClickedWord = go->Name();
  // The wait runs on the lasting state object, so it outlives this screen; it decides only when
  // this screen is still the controller's.
  engine::Ref<FlowLineShowingWordsMonoInSecondScene> pressedOn(screen);
  auto decide = [pressedOn] {
    FlowLineShowingWords& f = FlowLineShowingWords::Instance();
    if (!pressedOn || f.MyMonoInSecondScene.Get() != pressedOn.Get()) {
      engine::Log::Warning(std::u16string(FlowLineShowingWords::kGoneLog) + u"OnClickWord");
      return;
    }
    f.OnCall(EnumShowingWords::OnClickWord);
  };
  HZuvo::Me().MyInvoke(decide, kReleaseDelay);
}

}  // namespace zuvo
