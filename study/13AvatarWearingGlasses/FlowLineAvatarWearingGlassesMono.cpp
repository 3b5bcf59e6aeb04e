/*
 * Runs a picking quiz whose state lives partly in object names and partly in question counters.
 * InitNextOne builds a question from the first character of _reviewWords; OnClickOption judges a
 * tap and hands a glasses image to PutOn, which flies copies of it to the option buttons. After a
 * right pick the first copy's bounce leads to OnFirstBounceEnd, which closes the question and
 * schedules InitNextOne again, until the list is blank and Finish reports. A wrong pick uses up
 * its button and one pair, and the question stays open.
 */
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/UserType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "engine/tween/TransformTweens.h"
#include "study/FlowLineGeneral.h"
#include "util/CharClass.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kClicked = u"_clicked";
constexpr std::u16string_view kChoosed = u"_choosed";
constexpr std::u16string_view kCorrect = u"_correct";

bool GlassesHas(std::u16string_view name, std::u16string_view marker) {
  return name.find(marker) != std::u16string_view::npos;
}
bool GlassesBlank(std::u16string_view s) {
  // An empty string counts as blank too, since all_of is true for an empty range; this is how the
  // game ends after the last character.
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return CharClass::IsWhiteSpace(c); });
}
void GlassesShowChild(engine::GameObject* g, size_t index, bool show) {
  if (g && index < g->ChildCount()) g->Child(index)->SetActive(show);
}

}  // namespace

void FlowLineAvatarWearingGlassesMono::Describe(
    engine::FieldList<FlowLineAvatarWearingGlassesMono>& f) {
  using F = FlowLineAvatarWearingGlassesMono;
  f.Field("glassesStandbySprites", &F::glassesStandbySprites)
      .Field("avatarStandbySprites", &F::avatarStandbySprites)
      .Field("options", &F::options)
      .Field("glasses", &F::glasses)
      .Field("avatars", &F::avatars)
      .Field("currentPinyinText", &F::currentPinyinText);
}

void FlowLineAvatarWearingGlassesMono::Register() {
  using F = FlowLineAvatarWearingGlassesMono;
  engine::ComponentType::Register<F>("FlowLineAvatarWearingGlassesMono");
  engine::Methods::Register<F>("OnClickOption", &F::OnClickOption);
}

void FlowLineAvatarWearingGlassesMono::Log(const std::u16string& line) const {
  engine::Log::Info(engine::ToUtf16(LogTag()) + line);
}

void FlowLineAvatarWearingGlassesMono::Start() {
  _reviewWords = HZuvo::Me().Dashboard().reviewWords();
  Log(u"复习字[" + _reviewWords + u"]");
  InitNextOne();
}

void FlowLineAvatarWearingGlassesMono::InitNextOne() {
  if (GlassesBlank(_reviewWords)) {
    Finish();
    return;
  }
  // Flights carry the number of the question they began in, so raising it here makes late
  // callbacks of the previous question stale.
  ++question_;
  CreateOptions();
  ChooseSpritesFromStandby();
  // PutOn hides each pair it uses, so all of them are shown again here.
  for (auto& g : glasses)
    if (engine::Image* image = g.Get()) image->gameObject()->SetActive(true);
  EmptyGlassClones();
  const std::u16string word = _reviewWords.substr(0, 1);
  gameObject()->SetName(word);
  HZuvo::Me().PlaySingleWordAudio(word);
}

void FlowLineAvatarWearingGlassesMono::Finish() {
  Log(u"没有复习字了");
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(FinishValue());
}

void FlowLineAvatarWearingGlassesMono::CreateOptions() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string word = _reviewWords.substr(0, 1);
  if (engine::Text* pinyin = currentPinyinText.Get()) pinyin->SetText(facade.GetPinYinByWord(word));
  const std::u16string three = facade.GenerateAllOptionsAndShuffle(word, kCount);
  for (size_t i = 0; i < options.size(); ++i) {
    engine::Text* label = options[i].Get();
    if (!label) continue;
    // If fewer characters come back than there are labels, the remaining labels get an empty text
    // and name instead of reading past the end.
    const std::u16string option = i < three.size() ? three.substr(i, 1) : std::u16string();
    label->SetText(option);
    engine::GameObject* g = label->gameObject();
    // The label's name never receives a marker. OnClickOption can therefore still compare it with
    // the answer after the button's own name has gained "_clicked".
    g->SetName(option);
    if (engine::GameObject* button = g->Parent()) button->SetName(option);
    GlassesShowChild(g, 0, false);
    GlassesShowChild(g, 1, false);
  }
  Log(u"题目[" + word + u"] 选项[" + three + u"]");
}

std::vector<std::shared_ptr<engine::Sprite>> FlowLineAvatarWearingGlassesMono::RandomSprites(
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int count) {
  std::vector<std::shared_ptr<engine::Sprite>> copy = sprites;
  // Shuffles a copy from the back, swapping each place with a random one at or before it, so the
  // template's own order is untouched.
  for (int i = static_cast<int>(copy.size()) - 1; i > 0; --i)
    std::swap(copy[i], copy[engine::Random::Range(0, i + 1)]);
  std::vector<std::shared_ptr<engine::Sprite>> out;
  // The index wraps around: two pictures A and B with a count of 3 give A, B, A. The empty test
  // also keeps the modulo from dividing by zero.
  for (int i = 0; !copy.empty() && i < count; ++i) out.push_back(copy[i % copy.size()]);
  return out;
}

void FlowLineAvatarWearingGlassesMono::ChooseSpritesFromStandby() {
  auto fill = [this](const std::vector<std::shared_ptr<engine::Sprite>>& set,
                     std::vector<engine::Ref<engine::Image>>& images, std::u16string_view what) {
    if (set.size() < static_cast<size_t>(kCount) && !warnedPictures_) {
      // Read past the set's end before; now its pictures repeat.
      engine::Log::Warning(engine::ToUtf16(LogTag()) + u"图片不足三张[" + std::u16string(what) +
                           u"=" + engine::ToUtf16(std::to_string(set.size())) + u"]，图片重复使用");
    }
    const auto drawn = RandomSprites(set);
    for (size_t i = 0; i < images.size() && i < drawn.size(); ++i) {
      engine::Image* image = images[i].Get();
      if (!image || !drawn[i]) continue;
      image->SetSprite(drawn[i]);
      image->SetNativeSize();
      // Taking the picture's name also wipes the "_choosed" left from the last question, which
      // makes the pair available again.
      image->gameObject()->SetName(engine::ToUtf16(drawn[i]->SpriteName()));
    }
  };
  fill(avatarStandbySprites, avatars, u"动物");
  fill(glassesStandbySprites, glasses, u"眼镜");
  // Set only after both fills, so when both sets are short each gets its warning in the first
  // question, and later questions stay quiet.
  if (avatarStandbySprites.size() < static_cast<size_t>(kCount) ||
      glassesStandbySprites.size() < static_cast<size_t>(kCount))
    warnedPictures_ = true;
}

void FlowLineAvatarWearingGlassesMono::EmptyGlassClones() {
  for (auto& clone : _glassClones)
    if (engine::GameObject* g = clone.Get()) engine::Destroy(g);
  _glassClones.clear();
}

engine::Text* FlowLineAvatarWearingGlassesMono::LabelOf(engine::GameObject* option) const {
  for (const auto& label : options)
    if (engine::Text* t = label.Get(); t && t->gameObject()->Parent() == option) return t;
  // Fallback for a button that is not the direct parent of any listed label: the first text found
  // beneath it is used.
  return option ? option->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void FlowLineAvatarWearingGlassesMono::OnClickOption(engine::GameObject* option) {
  if (!option || IgnoresTap(option)) return;
  if (GlassesHas(option->Name(), kClicked)) return;
  // Marked before judging, so a second tap on the same button stops at the check above until
  // CreateOptions renames it.
  option->SetName(option->Name() + std::u16string(kClicked));

  engine::Image* chosen = nullptr;
  for (auto& g : glasses)
    if (engine::Image* image = g.Get();
        image && !GlassesHas(image->gameObject()->Name(), kChoosed)) {
      chosen = image;
      break;
    }
  if (!chosen) {
    Log(u"眼镜已用完");
    return;
  }
  chosen->gameObject()->SetName(chosen->gameObject()->Name() + std::u16string(kChoosed));

  HZuvo& facade = HZuvo::Me();
  engine::Text* label = LabelOf(option);
  const bool right = label && label->gameObject()->Name() == gameObject()->Name();
  const std::u16string picked = label ? label->text : std::u16string();
  if (right) {
    facade.PlayRight();
    if (label) GlassesShowChild(label->gameObject(), 0, true);
  } else {
    facade.PlayWrong();
    if (label) GlassesShowChild(label->gameObject(), 1, true);
  }
  Log((right ? u"答对[" : u"答错[") + picked + u"] 答案[" + _reviewWords.substr(0, 1) + u"]");
  OnJudged(right);

  // Once the question is answered right, a further tap is still judged and uses up a pair, but
  // nothing flies. PutOn would destroy the copies in flight, and with them the bounce that closes
  // the question. The right pick itself passes, because the marker is added only after this check.
  if (GlassesHas(gameObject()->Name(), kCorrect)) return;
  if (right) gameObject()->SetName(gameObject()->Name() + std::u16string(kCorrect));
  PutOn(chosen, right);
}

void FlowLineAvatarWearingGlassesMono::PutOn(engine::Image* chosen, bool right) {
  engine::GameObject* model = chosen->gameObject();
  EmptyGlassClones();
  engine::GameObject* parent = model->Parent();
  engine::Ref<FlowLineAvatarWearingGlassesMono> self(this);
  const int question = question_;
  for (int j = 0; j < kCount; ++j) {
    engine::GameObject* copy = engine::Instantiate(model, parent);
    if (!copy) continue;
    copy->SetLocalPosition(model->LocalPosition());
    copy->SetLocalScale(model->LocalScale());
    copy->SetActive(true);
    _glassClones.emplace_back(copy);
    engine::GameObject* button = j < static_cast<int>(options.size()) && options[j]
                                     ? options[j]->gameObject()->Parent()
                                     : nullptr;
    // Copy j heads for the button above options[j]; without one it stays where it is, but its
    // tween still runs and calls back.
    const engine::Vec3 to = button ? button->Position() : copy->Position();
    engine::Ref<engine::GameObject> held(copy);
    // The copies leave at 0, 0.1 and 0.2 s and land at 0.35, 0.45 and 0.55 s. The first then
    // bounces up and back in 2 x 0.15 s, so a right pick closes its question about 0.65 s after
    // the tap.
    engine::TweenMove(copy, to, kFlight)
        .SetDelay(kFlightStep * j)
        .OnComplete([held, self, j, question, right] {
          engine::GameObject* g = held.Get();
          if (!g) return;
          // Read on landing, so the bounce rises 20 units from there and the second yoyo loop
          // returns to the same height.
          const float y = g->LocalPosition().y;
          engine::TweenLocalMoveY(g, y + kBounceHeight, kBounceTime)
              .SetLoops(2, engine::LoopType::Yoyo)
              .OnComplete([self, j, question, right] {
                // Every copy bounces, but only the first one reports, so one pick gives one call.
                if (j != 0) return;
                if (FlowLineAvatarWearingGlassesMono* me = self.Get())
                  me->OnFirstBounceEnd(question, right);
              });
          if (auto* shine = g->GetComponent<engine::UIShiny>()) shine->Play();
        });
  }
  // Hidden last, since the copies are made from it and start at its place.
  model->SetActive(false);
}

void FlowLineAvatarWearingGlassesMono::OnFirstBounceEnd(int question, bool right) {
  // Lets through only a right pick of the current question, and only once: in question 2 the first
  // call sets closed_ to 2, and a repeat with 2 returns here.
  if (!right || question != question_ || closed_ == question) return;
  closed_ = question;
  // Copied before CloseQuestion changes the list, because the clip below still needs the
  // character.
  const std::u16string word = _reviewWords.substr(0, 1);
  CloseQuestion(word);
  auto player = HZuvo::Me().PlayLouderAudioByType(word, u"词", UserType::CurrentWord);
  const float length = player ? player->clipLength() : 0.f;
  engine::Ref<FlowLineAvatarWearingGlassesMono> self(this);
  // A clip of 1.1 s puts the next question 1.3 s away; with no player the length is 0 and only the
  // 0.2 s gap remains.
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (FlowLineAvatarWearingGlassesMono* me = self.Get()) me->InitNextOne();
      },
      length + kNextGap);
}

void FlowLineAvatarWearingGlassesMono::CloseQuestion(const std::u16string& word) {
  // With "大小大", closing 大 leaves "小", so a repeated character is asked once. The size test comes
  // first, so an empty word is never indexed and removes nothing.
  std::erase_if(_reviewWords, [&](char16_t c) { return word.size() == 1 && c == word[0]; });
}

}  // namespace zuvo
