/*
 * Runs the cat review game from the first card to the last. Awake registers the component, takes
 * the ground and the music from the study scene and has the controller call Init, which lets the
 * generator fill the course. A caught card starts OnTriggerWordCard: it freezes the world, shows
 * the character in its poem line, speaks it, and then either wakes the world or sends the cat off
 * and reports the end. The score and the total live in two text labels and are read back from
 * there.
 */
#include "study/GameCat/FlowLineGameCatMono.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"
#include "study/GameCat/FlowLineGameCatOnCat.h"
#include "study/GameCat/FlowLineGamoCatOnObstacleAndCard.h"
#include "study/ReviewGround.h"

namespace zuvo {

namespace {

// The playing link's name is matched against these two: under the first, Awake prints the link
// name; under the second, ShowPinYin writes the date the character was learned.
constexpr std::u16string_view kCatLabel = u"小猫游戏";
constexpr std::u16string_view kCatClickLabel = u"点击进入的小猫游戏";

void CatLog(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineGameCatMono] " + line);
}
void CatOpLog(const std::u16string& line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[FlowLineGameCatMono] " + line);
}

engine::Vec3 CatScaled(engine::Vec3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

// A volume fade of the music, tied to its source.
void FadeCatMusic(engine::AudioSource* source, float to, float seconds) {
  if (!source) return;
  engine::Ref<engine::AudioSource> s(source);
  engine::TweenFloat(
      s, [s] { return s ? s->Volume() : 0.f; },
      [s](float v) {
        if (s) s->SetVolume(v);
      },
      to, seconds);
}

engine::Tween FadeCatImage(engine::Image* image, float alpha, float seconds) {
  engine::Ref<engine::Image> img(image);
  return engine::TweenFade(
             img, [](engine::Image& i) { return i.color; },
             [](engine::Image& i, engine::Color c) { i.color = c; }, alpha, seconds)
      .SetEase(engine::Ease::InOutQuad);
}

// Tests one UTF-16 unit, bounds included. Punctuation such as the full-width comma U+FF0C lies
// above 0x9FA5 and is rejected, and so are surrogate halves.
bool IsHanChar(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

}  // namespace

void FlowLineGameCatMono::Describe(engine::FieldList<FlowLineGameCatMono>& f) {
  using M = FlowLineGameCatMono;
  f.Field("generator", &M::generator)
      .Field("cat", &M::cat)
      .Field("smoke", &M::smoke)
      .Field("poetryWordPrefab", &M::poetryWordPrefab)
      .Field("poetryLine", &M::poetryLine)
      .Field("btnJump", &M::btnJump)
      .Field("score", &M::score)
      .Field("totalLength", &M::totalLength)
      .Field("slider", &M::slider)
      .Field("pinYinFont", &M::pinYinFont)
      .Field("btnExit", &M::btnExit)
      .Field("centerPoint", &M::centerPoint);
}

void FlowLineGameCatMono::Register() {
  using M = FlowLineGameCatMono;
  engine::ComponentType::Register<M>("FlowLineGameCatMono");
  engine::Methods::Register<M>("ShowBtnJumpTip", &M::ShowBtnJumpTip);
  engine::Methods::Register<M>("HideBtnJumpTip", &M::HideBtnJumpTip);
}

int FlowLineGameCatMono::NumberIn(const engine::Text* label) {
  return label ? HZuvoExtension::Zuvo_ToInt_Maybe_0(label->text) : 0;
}

void FlowLineGameCatMono::Awake() {
  // Registration comes first: OnCall works through the registered component and drops the step
  // when there is none, so Init would not run. The ground and the music are also looked up before
  // Init.
  FlowLineGameCat::Instance().Register(this);
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get()) {
    ground = scene->catGround;
    _bgAudio.Reset(scene->GetComponent<engine::AudioSource>());
  }
  if (!ground) CatLog(u"没有猫的地面");
  if (engine::GameObject* b = btnJump.Get())
    _btnParticle.Reset(b->GetComponentInChildren<engine::ParticleSystem>(true));
  FlowLineGameCat::Instance().OnCall(EnumGameCat::Init);
  if (HZuvo::Me().GetPlayingLinkName() == kCatLabel) {
    if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
      scene->PrintLinkName();
    CatLog(u"进入一轮的复习");
  }
  engine::GameObject* hearts = engine::GameObject::Create(u"hearts");
  hearts->SetParent(gameObject(), false);
  heartParent.Reset(hearts);
}

void FlowLineGameCatMono::Init() {
  // Each UTF-16 unit of the string counts as one review character, so 天地人 gives a total of 3. An
  // empty string is only logged: the generator is still called and the label reads 0.
  reviewWords = HZuvo::Me().Dashboard().reviewWords();
  const size_t total = reviewWords.size();
  if (FlowLineGameCatObstacleGenerator* g = generator.Get()) {
    g->CreateCard(true);
    g->CreateWall();
    g->CreateObstacle(true);
  }
  if (engine::Text* t = totalLength.Get()) t->text = engine::ToUtf16(std::to_string(total));
  if (total == 0) CatOpLog(u"小猫复习没有复习字");
  else CatOpLog(u"小猫复习 " + reviewWords);
}

void FlowLineGameCatMono::ShowBtnJumpTip() {
  if (engine::ParticleSystem* p = _btnParticle.Get()) {
    p->gameObject()->SetActive(true);
    p->Play();
  }
}

void FlowLineGameCatMono::HideBtnJumpTip() {
  if (engine::ParticleSystem* p = _btnParticle.Get()) p->gameObject()->SetActive(false);
}

// Lists the mover so that SetMoversSpeed can stop and restart it. Dropping the gone entries here
// keeps the list from growing through a long game.
void FlowLineGameCatMono::AddPipe(FlowLineGamoCatOnObstacleAndCard* mover) {
  // Gone movers leave the list as new ones come.
  std::erase_if(pipes, [](const engine::Ref<FlowLineGamoCatOnObstacleAndCard>& r) { return !r; });
  pipes.emplace_back(mover);
}

// Reuses puffs: one is taken from the front of _smokes, or copied from the model when none is
// left, and is put back a second later. While a puff plays it is out of the list, so two hits
// within a second use two puffs.
void FlowLineGameCatMono::CreateSmoke() {
  FlowLineGameCatOnCat* c = cat.Get();
  engine::GameObject* puff = nullptr;
  while (!_smokes.empty() && !puff) {
    puff = _smokes.front().Get();
    _smokes.erase(_smokes.begin());
  }
  if (puff) {
    if (auto* a = puff->GetComponentInChildren<engine::Animator>(true)) a->Play(u"smoke");
    if (auto* p = puff->GetComponentInChildren<engine::ParticleSystem>(true)) p->Play();
  } else if (engine::GameObject* model = smoke.Get()) {
    puff = engine::Instantiate(model, gameObject());
    if (!puff) return;
    puff->SetActive(true);
  } else {
    return;
  }
  if (c) {
    const engine::Vec3 at = c->gameObject()->Position();
    puff->SetPosition({at.x + 1, at.y, 0});
  }
  engine::Ref<FlowLineGameCatMono> self(this);
  engine::Ref<engine::GameObject> kept(puff);
  HZuvoExtension::MyInvoke(
      this,
      [self, kept] {
        if (self && kept) self->_smokes.push_back(kept);
      },
      1);
}

void FlowLineGameCatMono::SetMoversSpeed(float speed) {
  for (auto& m : pipes)
    if (FlowLineGamoCatOnObstacleAndCard* mover = m.Get()) mover->ChangeSpeed(speed);
}

// Freezes the game for a catch. WakeUp undoes the animator, the body, the movers and the flag, but
// not the removal of the hearts and the tagged tip. _isPlaying is true while the world is frozen
// and false once it runs again.
void FlowLineGameCatMono::SleepNow() {
  if (engine::GameObject* tip = engine::GameObject::FindWithTag(u"大语文体系")) engine::Destroy(tip);
  if (engine::GameObject* hearts = heartParent.Get())
    for (size_t i = 0; i < hearts->ChildCount(); ++i) engine::Destroy(hearts->Child(i));
  _isPlaying = true;
  if (FlowLineGameCatOnCat* c = cat.Get()) {
    if (engine::Animator* a = c->_ani.Get()) a->SetEnabled(false);
    if (engine::Rigidbody2D* rb = c->_rb.Get()) {
      rb->Sleep();
      // Sleep ends as soon as something wakes the body; without gravity it still does not start to
      // fall.
      rb->SetGravityScale(0);
    }
  }
  SetMoversSpeed(0);
}

void FlowLineGameCatMono::WakeUp() {
  _isPlaying = false;
  if (FlowLineGameCatOnCat* c = cat.Get()) {
    if (engine::Animator* a = c->_ani.Get()) a->SetEnabled(true);
    if (engine::Rigidbody2D* rb = c->_rb.Get()) {
      rb->WakeUp();
      rb->SetGravityScale(1);
    }
  }
  SetMoversSpeed(kMoverSpeed);
}

// ---- the card sequence ----------------------------------------------------------------------

engine::Task FlowLineGameCatMono::PlayClipsInOrder(
    std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle();
  if (!narration) co_return;
  engine::Ref<engine::AudioSource> source(narration);
  for (auto& clip : clips) {
    if (!source) co_return;
    source->SetClip(clip);
    source->Play();
    // Turns false when the clip ends or the source goes, so the wait cannot hang on a gone source;
    // the check at the top of the loop then ends the task.
    std::function<bool()> playing = [source] { return source && source->IsPlaying(); };
    co_await engine::While(playing);
  }
}

// Plays one catch from start to end. wordCard must be set before the call, as a null one ends the
// task at once, and the name of the card's object is the character it carries. After a wait the
// references are checked again, because the component or the card may have gone in the meantime.
engine::Task FlowLineGameCatMono::OnTriggerWordCard() {
  engine::Collider2D* entered = wordCard.Get();
  if (!entered) co_return;
  engine::Ref<engine::GameObject> card(entered->gameObject());
  const std::u16string c = card->Name();
  CatOpLog(u"接到卡片 " + c);
  engine::Ref<FlowLineGameCatMono> self(this);
  catching_ = true;
  // Cleared when the task ends, also when it is stopped.
  std::shared_ptr<void> done(nullptr, [self](void*) {
    // A shared_ptr built with a deleter runs it even for a null pointer, so the flag falls at each
    // co_return and also when the coroutine frame is destroyed early.
    if (self) self->catching_ = false;
  });
  const std::function<bool()> alive = [self, card] {
    return self && card && !card->IsDestroyPending();
  };

  // 1. Freeze.
  GameManager::Instance().Vibration();
  // Must come before the sequence makes its own tweens: the running ones are held in paused_ until
  // ResumePaused, while those made below play on. Pausing later would freeze the very moves the
  // task waits for.
  paused_ = engine::TweenManager::Current().PausePlaying();
  SleepNow();
  if (GroundLoopOnParent* g = ground.Get()) g->StopMoving();

  // 2. The poem line's slots; the caught character's stay blank.
  auto [line, key] = HZuvo::Me().GetPoetryLineByWord(c, 1);
  std::vector<engine::Ref<engine::GameObject>> slots, blanks;
  engine::GameObject* row = poetryLine.Get();
  engine::GameObject* slotModel = poetryWordPrefab.Get();
  if (!line.empty() && row && slotModel) {
    for (char16_t ch : line) {
      // Punctuation gets no slot: 床前明月光， has six units and gives five slots.
      if (!IsHanChar(ch)) continue;
      const std::u16string name(1, ch);
      engine::GameObject* slot = engine::Instantiate(slotModel, row);
      if (!slot) continue;
      slot->SetActive(true);
      slot->SetName(name);
      if (auto* img = slot->GetComponent<engine::Image>()) FadeCatImage(img, 0.4f, 1);
      auto* label = slot->GetComponentInChildren<engine::Text>(true);
      // A character that occurs twice in the line leaves two blanks, and step 6 fills both. Blanks
      // are listed in slots too, so they pulse with the rest.
      if (name == c) {
        if (label) label->text = u"";
        blanks.emplace_back(slot);
      } else if (label) {
        label->text = name;
      }
      slots.emplace_back(slot);
    }
  } else if (line.empty()) {
    CatLog(u"没有诗句含有 " + c);
  }

  // 3. The card's content leaves the card towards the middle.
  engine::GameObject* content = card->Find(u"内容");
  engine::Ref<engine::GameObject> contentRef(content);
  if (engine::GameObject* center = centerPoint.Get()) center->SetActive(true);
  if (content) {
    // Straight up when the cat is missing or almost on the card, where dividing by the distance
    // would give no usable direction. Otherwise it becomes the unit vector from cat to card: an
    // offset of (3, 4) has length 5 and gives (0.6, 0.8), so the content moves by (132, 176).
    engine::Vec3 dir{0, 1, 0};
    if (FlowLineGameCatOnCat* k = cat.Get()) {
      const engine::Vec3 a = k->gameObject()->Position(), b = card->Position();
      const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      if (len > 1e-5f) dir = {dx / len, dy / len, 0};
    }
    engine::Tween out = engine::TweenLocalMove(content, CatScaled(dir, 220), 0.4f)
                            .SetRelative()
                            .SetEase(engine::Ease::InSine);
    co_await out.WaitForCompletion();
    if (!alive()) co_return;
  }

  // 4. To the centre with its trail; the character grows white.
  content = contentRef.Get();
  engine::GameObject* text = content ? content->Find(u"文本") : nullptr;
  engine::Ref<engine::GameObject> textRef(text);
  if (content && text) {
    GhostEffectMono* ghost = text->GetComponent<GhostEffectMono>();
    engine::Ref<GhostEffectMono> ghostRef(ghost);
    if (ghost) {
      ghost->parent.Reset(gameObject());
      ghost->canCreate = true;
    }
    // With the centre as parent, local zero is the centre point. The 0.6 s move is not awaited:
    // the growth below lasts 1 s, so the move is over when the task goes on.
    if (engine::GameObject* center = centerPoint.Get()) content->SetParent(center, true);
    engine::TweenLocalMove(content, {0, 0, 0}, 0.6f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ghostRef] {
          if (ghostRef) ghostRef->canCreate = false;
        });
    if (auto* label = text->GetComponent<engine::Text>()) {
      engine::Color white = engine::Color::White();
      white.a = label->color.a;
      label->color = white;
    }
    engine::Tween grow = engine::TweenScale(text, 2.f, 1).SetEase(engine::Ease::InOutQuad);
    co_await grow.WaitForCompletion();
    if (!alive()) co_return;
  }

  // 5. The pinyin, spelled aloud, under quiet music.
  if (HZuvo::Me().CanStudyThisWord(c)) {
    FadeCatMusic(_bgAudio.Get(), 0.1f, 0.8f);
    engine::GameObject* date = content ? content->Find(u"日期") : nullptr;
    // Without a date object or without pinyin the list is empty, and the spelling task then ends
    // at once with nothing spoken.
    std::vector<std::u16string> list = ShowPinYin(date, c);
    engine::TaskHandle spelling =
        HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, PlayYinJieAudio(list, c));
    co_await spelling;
    if (!alive()) co_return;
    FadeCatMusic(_bgAudio.Get(), 0.4f, 1);
  }

  // 6. The character flies into its blank slots, then the line is read.
  if (!blanks.empty()) {
    if (engine::GameObject* t = textRef.Get()) t->SetActive(false);
    for (auto& b : blanks) {
      engine::GameObject* slot = b.Get();
      if (!slot) continue;
      // A copy of the blank slot carries the character, in place of the centre text hidden above.
      // Once it is a child of the slot, local zero puts it right on the blank, and it pulses with
      // the slot.
      engine::GameObject* copy = engine::Instantiate(slot, slot->Parent());
      if (!copy) continue;
      copy->SetActive(true);
      copy->SetName(c);
      if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->text = c;
      copy->SetParent(slot, true);
      copy->SetLocalScale({1.4f, 1.4f, 1.4f});
      engine::TweenLocalMove(copy, {0, 0, 0}, 0.4f).SetEase(engine::Ease::InOutQuad);
    }
    co_await engine::Seconds(0.4f);
    if (!alive()) co_return;
    if (engine::GameObject* r = poetryLine.Get()) r->SetName(key);
    // key: "title=index", ended by "@".
    std::u16string ref = key.substr(0, key.find(u'@'));
    // For 静夜思=2@ this gives the title 静夜思 and the index 2. Without an equals sign the whole text
    // is the title and the index is 0.
    const size_t eq = ref.find(u'=');
    const std::u16string title = ref.substr(0, eq);
    const int index = eq == std::u16string::npos
                          ? 0
                          : HZuvoExtension::Zuvo_ToInt_Maybe_0(std::u16string_view(ref).substr(eq + 1));
    std::vector<std::shared_ptr<engine::AudioClip>> clips =
        HZuvo::Me().GetPoetryLineClips(title, index);
    float length = 0;
    for (auto& clip : clips)
      if (clip) length += clip->Length();
    // The pulses share the reading time: 6 s of clips over 5 slots gives 1.2 s each. slots cannot
    // be empty here, since a blank is also a slot. Without audio each slot gets kSilentPulse.
    const float t = length > 0 ? length / float(slots.size()) : kSilentPulse;
    if (length > 0) {
      CatLog(u"诗句 " + ref);
      HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, PlayClipsInOrder(clips));
    } else {
      CatOpLog(u"诗句没有音频 " + title + u"=" + engine::ToUtf16(std::to_string(index)));
    }
    // Each slot grows for t and shrinks for t, but the loop waits only t, so one slot shrinks
    // while the next grows.
    for (auto& s : slots) {
      if (engine::GameObject* slot = s.Get())
        engine::TweenScale(slot, 1.3f, t).SetLoops(2, engine::LoopType::Yoyo).SetEase(
            engine::Ease::InOutQuart);
      co_await engine::Seconds(t);
      if (!alive()) co_return;
    }
    co_await engine::Seconds(0.7f);
    if (!alive()) co_return;
    for (auto& s : slots)
      if (engine::GameObject* slot = s.Get()) engine::Destroy(slot);
  }

  // 7. Caught.
  std::u16string rest;
  for (char16_t ch : reviewWords)
    if (c.empty() || ch != c[0]) rest += ch;
  reviewWords = rest;
  // The score label is the counter: when it reads 3, this catch is the fourth. On the path below
  // it is rewritten only after the card's drop.
  const int caught = NumberIn(score.Get()) + 1;
  const int total = NumberIn(totalLength.Get());
  CatOpLog(u"小猫复习接住 " + c + u" " + engine::ToUtf16(std::to_string(caught)) + u"/" +
        engine::ToUtf16(std::to_string(total)));

  if (caught < total) {
    // 8. The world runs again; the card drops into the bar.
    if (GroundLoopOnParent* g = ground.Get()) g->ContinueMoving();
    WakeUp();
    if (auto* particles = card->GetComponentInChildren<engine::ParticleSystem>(true)) {
      // Taken out from under the card, so the halved scale and the later hiding of the card do not
      // reach the particles.
      particles->gameObject()->SetParent(gameObject(), true);
      particles->Play();
    }
    card->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Slider* bar = slider.Get();
    engine::GameObject* barParent = bar ? bar->gameObject()->Parent() : nullptr;
    if (barParent && barParent->ChildCount() > 0) card->SetParent(barParent->Child(0), true);
    if (engine::GameObject* center = centerPoint.Get()) center->SetActive(false);
    if (engine::GameObject* cont = contentRef.Get()) cont->SetActive(false);
    engine::Tween drop =
        engine::TweenLocalJump(card.Get(), {0, 0, 0}, 350, 1, 0.6f).SetEase(engine::Ease::OutQuad);
    co_await drop.WaitForCompletion();
    // Only the component is needed from here: the catch still counts when the card has gone during
    // its drop.
    if (!self) co_return;
    HZuvo::Me().PlayAudioBySO(1, 2, gameObject(), 1);
    if (card) card->SetActive(false);
    // The shown content left the card: it goes, so the next catch finds the middle empty.
    if (engine::GameObject* cont = contentRef.Get()) engine::Destroy(cont);
    if (engine::Text* s = score.Get()) s->text = engine::ToUtf16(std::to_string(caught));
    if (engine::Slider* b = slider.Get()) {
      engine::Ref<engine::Slider> sl(b);
      engine::TweenFloat(
          sl, [sl] { return sl ? sl->Value() : 0.f; },
          [sl](float v) {
            if (sl) sl->SetValue(v);
          },
          total > 0 ? float(caught) / float(total) : 0.f, 0.3f)
          .SetEase(engine::Ease::InOutQuad);
    }
    ResumePaused();
    co_return;
  }

  // 9. The last card: the cat flies off and the link reports.
  if (engine::GameObject* center = centerPoint.Get()) center->SetActive(false);
  if (engine::GameObject* cont = contentRef.Get()) cont->SetActive(false);
  // What the catch froze finishes while the cat flies off (a card still dropping into the bar).
  ResumePaused();
  co_await CatExitAnimation();
  if (!self) co_return;
  FlowLineGameCat::Instance().OnCall(EnumGameCat::FinishCollecting);
}

void FlowLineGameCatMono::ResumePaused() {
  for (auto& tw : paused_) tw.Play();
  paused_.clear();
}

// Turns a copy of the date label into the pinyin label, leaving the date label in place, and
// returns the entries for PlayYinJieAudio to speak. The list is empty when the model, its copy or
// the pinyin is missing.
std::vector<std::u16string> FlowLineGameCatMono::ShowPinYin(engine::GameObject* model,
                                                            std::u16string_view word) {
  if (!model) return {};
  auto* modelText = model->GetComponent<engine::Text>();
  if (modelText && HZuvo::Me().GetPlayingLinkName() == kCatClickLabel) {
    const std::u16string date = HZuvo::Me().GetDateByLearnedWord(word);
    if (!date.empty()) modelText->text = u"何时习得: " + date;
  }
  engine::GameObject* copy = engine::Instantiate(model, model->Parent());
  if (!copy) return {};
  copy->SetActive(true);
  copy->SetName(u"拼音");
  copy->SetLocalPosition(model->LocalPosition());
  auto* label = copy->GetComponent<engine::Text>();
  if (label) {
    label->font = pinYinFont;
    label->fontStyle = engine::Text::FontStyle::Normal;
  }
  const std::u16string pinyin = HZuvo::Me().GetPinYinByWord(word);
  if (pinyin.empty()) {
    CatLog(u"没有拼音 " + std::u16string(word));
    return {};
  }
  std::vector<std::u16string> list =
      HZuvo::ExpandPinYinList(HZuvo::Me().SplitPinyinToYinJie(pinyin), pinyin);
  std::u16string shown;
  for (const auto& e : list) {
    // The signs are entries of their own: b, +, a, =, ba is shown as b + a = ba.
    if (e == u"+") shown += u" + ";
    else if (e == u"=") shown += u" = ";
    else shown += e;
  }
  if (label) {
    label->text = shown;
    engine::Color white = engine::Color::White();
    white.a = label->color.a;
    label->color = white;
  }
  engine::TweenLocalMove(copy, {230, -10, 0}, 1).SetEase(engine::Ease::InOutQuad);
  engine::TweenScale(copy, 0.8f, 1).SetEase(engine::Ease::InOutQuad);
  return list;
}

// Speaks the parts in turn, waiting out the length of each. The signs are skipped and the last
// part is replaced by the word's own audio: b, +, a, =, ba plays b, a and then the word. A list of
// exactly three entries is not spelled out; the word is read once.
engine::Task FlowLineGameCatMono::PlayYinJieAudio(std::vector<std::u16string> list,
                                                  std::u16string word) {
  if (list.empty()) co_return;
  if (list.size() == 3) {
    CatLog(u"读 " + word);
    const float wait = HZuvo::Me().PlaySingleWordAudio(word);
    co_await engine::Seconds(wait);
    co_return;
  }
  std::vector<std::u16string> parts;
  for (const auto& e : list)
    if (!e.empty() && e != u"+" && e != u"=") parts.push_back(e);
  for (size_t i = 0; i < parts.size(); ++i) {
    float wait = 0;
    if (i + 1 == parts.size()) {
      CatLog(u"读 " + word);
      wait = HZuvo::Me().PlaySingleWordAudio(word);
    } else {
      CatLog(u"读 " + parts[i]);
      auto player = HZuvo::Me().PlayLouderAudioByType(parts[i], u"音节", UserType::CurrentLink);
      wait = player ? player->clipLength() : 0;
    }
    co_await engine::Seconds(wait);
  }
}

// Without a cat or a main camera it ends at once, and the caller still reports the end.
engine::Task FlowLineGameCatMono::CatExitAnimation() {
  FlowLineGameCatOnCat* c = cat.Get();
  engine::Camera* camera = engine::Camera::Main();
  if (!c || !camera) co_return;
  HZuvo::Me().PlayAudioBySO(0, 33, gameObject(), 1);
  engine::GameObject* g = c->gameObject();
  // The height means nothing on the way out (and would sweep over the score).
  if (engine::Text* h = c->_height.Get()) h->gameObject()->SetActive(false);
  // The target lies 300 pixels past the right and top edges: on a 1920 by 1080 screen that is
  // (2220, 1380), turned into world units. Only its x and y are used.
  const engine::Vec3 target = camera->ScreenToWorldPoint(
      {float(engine::Screen::Width() + 300), float(engine::Screen::Height() + 300), 0});
  const engine::Vec3 scale = g->LocalScale();
  engine::Sequence s = engine::TweenManager::Current().MakeSequence();
  s.Append(engine::TweenMove(g, {target.x, target.y, 0}, 2).SetEase(engine::Ease::InOutSine));
  s.Join(engine::TweenRotate(g, {0, 0, 1440}, 2, engine::RotateMode::Beyond360)
             .SetEase(engine::Ease::InOutSine));
  // Starts with the move and lasts 1 s; the shrink is inserted at 1 s, just as this ends. A scale
  // of 1 goes to 1.3 and then to 1.04.
  s.Join(engine::TweenScale(g, CatScaled(scale, 1.3f), 1).SetEase(engine::Ease::OutQuad));
  // Once grown, it shrinks to 0.8 of that.
  s.Insert(1, engine::TweenScale(g, CatScaled(scale, 1.3f * 0.8f), 1).SetEase(engine::Ease::InQuad));
  s.SetLink(g);
  co_await s.WaitForCompletion();
  co_await engine::Seconds(0.3f);
}

}  // namespace zuvo
