// The opening story before the first character: a narrated text typed line by line, "天" picked
// out of it and grown to the centre, and a framed close-up; then the caller's finish action.
//
// Everything the story touches is held by Ref: a scene change mid-story destroys the copy, and
// the task and its delayed calls then stop without the finish action.
#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "data/DataDayScript.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "core/Note.h"
#include "engine/core/Prototype.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kTemplate = u"预制体-剧情开场白";
constexpr std::u16string_view kScript = u"!开场白";
constexpr std::u16string_view kEffect = u"FX-星星爆炸";
constexpr std::u16string_view kSpecial = u"天";
// An ideographic space is as wide as one Chinese character, so a cell blanked with it keeps its
// width and its neighbours stay where they are.
constexpr std::u16string_view kBlank = u"\u3000";
constexpr std::u16string_view kSkipLabel = u"跳过>>>";
constexpr float kFadeSeconds = 1;
constexpr float kTitleAlpha = 0.4f;
constexpr float kLabelDelay = 0.5f;
constexpr float kLabelSeconds = 1;
constexpr float kAfterTyping = 0.6f;
constexpr float kDimSeconds = 1;
constexpr float kMoveSeconds = 1.12f;
constexpr float kGrowStep = 0.28f;
constexpr float kGrowSizes[] = {90, 120, 170, 230, 300};
constexpr float kCloseUpSize = 300;
constexpr engine::Vec2 kMaskOpen = {750, 430};
constexpr float kMaskOpenSeconds = 1;
// Counted from the moment the mask starts to open, not from when it is fully open. With
// kMaskOpenSeconds also at 1, the closing starts as the opening ends, so a longer opening needs a
// longer hold.
constexpr float kMaskHold = 1;
constexpr float kMaskCloseSeconds = 0.7f;
constexpr float kFinishDelay = 0.18f;
constexpr float kYoyoScale = 0.75f;
constexpr float kYoyoSeconds = 0.5f;
const engine::Color kDimColor = engine::Color::FromBytes(0x43, 0x42, 0x3C);

engine::Text* TextOf(const engine::Ref<engine::GameObject>& g) {
  return g ? g->GetComponent<engine::Text>() : nullptr;
}

// The first text of the object or below it.
engine::Text* FirstText(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  HZuvoExtension::Zuvo_SetActive(g, on);
}

}  // namespace

// What one story holds, shared by its task, its skip action and its delayed calls.
struct HZuvo::OpeningStory {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::AudioSource> audio;
  engine::Ref<engine::GameObject> skip;
  // Cloned for each line of text. Its parent is the container of the typed lines, and the later
  // steps reach them through it.
  engine::Ref<engine::GameObject> lineTemplate;
  // Cloned for each typed character. CloseUpFromTemplate turns this very object into the big
  // character, so typing must have stopped by then.
  engine::Ref<engine::GameObject> charTemplate;
  // May stay empty: the task does not insist on this part, nor on the title, when it checks the
  // template.
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> title;
  std::function<void()> doWhenFinished;
  // Set by the first FinishOpeningStory, so doWhenFinished runs at most once however many paths
  // arrive there.
  bool ended = false;
};

// The task's handle covers loading and typing. The close-up outlives the task, and for that
// stretch the flag together with a living root answers. A scene change leaves the flag set but
// destroys the root, so the answer turns to false and a new story can start.
bool HZuvo::IsOpeningStoryRunning() const {
  if (openingStoryCoroutine.IsRunning()) return true;
  return openingStoryActive_ && !HZuvoExtension::Zuvo_IsNull(openingStoryRoot_);
}

// While a story is running, a second call is dropped together with its action: that doWhenFinished
// is never called, not even when the first story ends.
void HZuvo::ShowOpeningStory(std::function<void()> doWhenFinished) {
  if (IsOpeningStoryRunning()) {
    IDebug::Debug::LogWarning(
        "[HZuvo] the opening story is already playing: a second one is ignored");
    return;
  }
  auto story = std::make_shared<OpeningStory>();
  story->doWhenFinished = std::move(doWhenFinished);
  // Raised before the task starts, because FinishOpeningStory lowers it. Set afterwards, it could
  // overwrite the result of a task that had already given up.
  openingStoryActive_ = true;
  openingStoryRoot_.Reset();
  openingStoryCoroutine = StartCoroutine(OpeningStoryTask(story), "HZuvo.ShowOpeningStory");
}

// Content the story cannot do without is missing: the child goes on at once.
void HZuvo::AbandonOpeningStory(const std::shared_ptr<OpeningStory>& story,
                                std::u16string_view why) {
  IDebug::Debug::LogError(u"[HZuvo] 开场白无法播放：" + std::u16string(why));
  // The copy may not exist yet, as when the template could not be loaded; then only the finish
  // action is left to run. Callers return straight after this method, since the story's objects
  // are on their way out.
  if (engine::GameObject* root = story->root.Get()) engine::Destroy(root);
  FinishOpeningStory(story);
}

// The one place where doWhenFinished is called. It is not reached when the scene was destroyed
// mid-story.
void HZuvo::FinishOpeningStory(const std::shared_ptr<OpeningStory>& story) {
  if (story->ended) return;
  story->ended = true;
  // The story's state is cleared before the action runs, so the action finds no story running and
  // may itself call ShowOpeningStory.
  HZuvo& me = Me();
  me.openingStoryActive_ = false;
  me.openingStoryCoroutine = {};
  if (story->doWhenFinished) story->doWhenFinished();
}

// The story is taken by value: a coroutine copies its parameters into its frame, while a reference
// would dangle once ShowOpeningStory returns. After each wait the Refs are tested again, because
// the scene may have gone meanwhile; in that case the task just ends, without the finish action.
engine::Task HZuvo::OpeningStoryTask(std::shared_ptr<OpeningStory> s) {
  // 1. The copy under the canvas, its picture fading in.
  engine::GameObject* canvas = Me().GetCanvas();
  std::u16string path =
      std::u16string(AllConst::Path_CrossScene_Assets) + std::u16string(kTemplate);
  auto tpl = Me().MyLoad<engine::Template>(path, UserType::CurrentScene);
  // Nothing has been created at this point, so giving up only logs and finishes. A missing canvas
  // is the reason reported even if the template is missing too.
  if (!tpl || !tpl->Root() || !canvas) {
    AbandonOpeningStory(s, canvas ? u"没有模板 " + path : u"没有画布");
    co_return;
  }
  engine::GameObject* root = engine::Instantiate(tpl->Root(), canvas);
  // From here on the copy is reachable through Refs. The raw pointer holds good only until the
  // next co_await and is fetched again after it.
  s->root.Reset(root);
  Me().openingStoryRoot_ = s->root;
  s->audio.Reset(root->GetComponent<engine::AudioSource>());
  if (auto* image = root->GetComponent<engine::Image>())
    HZuvoExtension::Zuvo_DoFade(image, 1, kFadeSeconds);
  // Waits out the fade even when the root has no image, so the later steps keep the same timing.
  co_await engine::Seconds(kFadeSeconds);
  root = s->root.Get();
  if (!root) co_return;

  // 2. The effect, the parts, the title dimmed, the skip label typed, the skip action.
  Me().CreateParticlesThenDestroy(kEffect, root, false);
  Note* note = root->GetComponent<Note>();
  // The parts are found by their index in the Note: 0 skip button, 1 line template, 2 character
  // template, 3 effect, 4 mask, 5 title. Reordering them in the template breaks the story without
  // a compile error. Parts 3 and 5 are optional. The line template also needs a parent, because
  // the typed lines are created beside it.
  if (!note || !note->Sibling(0) || !note->Sibling(1) || !note->Sibling(2) || !note->Sibling(4) ||
      !note->Sibling(1)->Parent()) {
    AbandonOpeningStory(s, u"模板缺少部件");
    co_return;
  }
  s->skip.Reset(note->Sibling(0));
  s->lineTemplate.Reset(note->Sibling(1));
  s->charTemplate.Reset(note->Sibling(2));
  s->effect.Reset(note->Sibling(3));
  s->mask.Reset(note->Sibling(4));
  s->title.Reset(note->Sibling(5));
  if (engine::Text* title = TextOf(s->title)) title->SetAlpha(kTitleAlpha);
  if (engine::Text* label = FirstText(s->skip.Get())) {
    // The label's tween runs up to 1.5 seconds from now, half a second of delay and one of typing.
    // Its getter and setter therefore go through a Ref and do nothing harmful once the label is
    // gone.
    engine::Ref<engine::Text> labelRef(label);
    HZuvoExtension::Zuvo_DoSmoothly(
        engine::TweenText([labelRef] { return labelRef ? labelRef->text : std::u16string(); },
                          [labelRef](const std::u16string& t) {
                            if (engine::Text* l = labelRef.Get()) l->text = t;
                          },
                          std::u16string(kSkipLabel), kLabelSeconds)
            .SetTarget(labelRef)
            .SetDelay(kLabelDelay));
  }
  // The story can be skipped from here on, before the narration is even loaded. The listener's
  // copy of the shared pointer keeps the story's data alive independently of the task.
  if (auto* button = s->skip->GetComponent<engine::Button>())
    HZuvoExtension::Zuvo_AddListener(button, [s] { SkipOpeningStory(s); });

  // 3. The narration and its pace.
  auto script = Me().LoadZuvoDrama(kScript);
  // Points into the loaded script, so it may be used only while the local variable script is
  // alive.
  const DataDayScript::CurrentItem* item = nullptr;
  if (script && !script->threePoints.empty() &&
      !script->threePoints[0].allItemsInCurrentPoint.empty())
    item = &script->threePoints[0].allItemsInCurrentPoint[0];
  // The clip is required as well as the text, since the typing speed is worked out from its
  // length.
  if (!item || !item->clip || HZuvoExtension::Zuvo_IsNull(item->content)) {
    AbandonOpeningStory(s, !item ? u"没有剧本 " + std::u16string(kScript)
                                 : (!item->clip ? u"剧本没有配音" : u"剧本没有文字"));
    co_return;
  }
  const std::u16string text = item->content;
  if (engine::AudioSource* audio = s->audio.Get()) {
    audio->SetClip(item->clip);
    HZuvoExtension::Zuvo_FadeIn(audio, kFadeSeconds, 1);
  }
  const float units = GetUnitsByContent(text);
  const double length = item->clip->LengthSeconds();
  // Seconds of voice per unit of text. A 30 second clip over 60 units gives 0.5, and a character
  // of weight 2 is then followed by a pause of one second. With no units or no length it is 0 and
  // the whole text appears without pauses.
  const float perUnit = units > 0 && length > 0 ? static_cast<float>(length) / units : 0;
  const HZuvoExtension::Texts lines = HZuvoExtension::Zuvo_SplitByNewLine(text);

  // 4. The lines typed, each new line placed first.
  engine::Ref<engine::GameObject> special;
  // Both the root and the line template are tested for each line, because the previous line's
  // pauses gave the scene time to change.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!s->root || !s->lineTemplate) co_return;
    engine::GameObject* templ = s->lineTemplate.Get();
    engine::GameObject* line = engine::Instantiate(templ, templ->Parent());
    line->SetActive(true);
    line->SetName(u"第" + TextForm(static_cast<int>(i + 1)) + u"行");
    // Sibling order ends up the reverse of reading order: after three lines the container starts
    // with the third, the second, the first. Code that walks the container must not take index 0
    // for the first line.
    line->SetAsFirstSibling();
    engine::Ref<engine::GameObject> lineRef(line);
    const std::u16string& content = lines[i];
    // An empty line types no cell and takes no pause. If the line template brings a child with a
    // text, that is filled with a blank.
    if (content.empty()) {
      if (line->ChildCount() > 0)
        if (auto* first = line->Child(0)->GetComponent<engine::Text>())
          first->text = std::u16string(kBlank);
      continue;
    }
    for (size_t k = 0; k < content.size(); ++k) {
      if (!lineRef || !s->charTemplate) co_return;
      const std::u16string c(1, content[k]);
      // Remembers the line, not the cell. A later line with the character replaces an earlier one,
      // so the last such line is picked out.
      if (c == kSpecial) special = lineRef;
      engine::GameObject* cell = engine::Instantiate(s->charTemplate.Get(), lineRef.Get());
      cell->SetActive(true);
      cell->SetName(c);
      if (auto* t = cell->GetComponent<engine::Text>()) t->text = c;
      const float pause = perUnit * GetWeightByWord(c);
      // The very last character gets no pause of its own; kAfterTyping follows instead. A line's
      // last character does pause when another line comes after it, even an empty one.
      const bool last = i + 1 == lines.size() && k + 1 == content.size();
      if (pause > 0 && !last) co_await engine::Seconds(pause);
    }
  }
  if (!s->root) co_return;

  // 5. The skip button and the title go.
  Show(s->skip, false);
  // With the skip button hidden, no tap can start a second close-up while the task heads for its
  // own.
  Show(s->title, false);
  co_await engine::Seconds(kAfterTyping);
  if (!s->root) co_return;

  // Without "天" there is nothing to pick out: the close-up comes as after a skip.
  if (!special) {
    // Also reached when the remembered line was destroyed while the rest was being typed, since
    // the Ref is then empty as well.
    IDebug::Debug::LogWarning(u"[HZuvo] 开场白里没有“天”：直接显示当前字");
    CloseUpFromTemplate(s);
    co_return;
  }

  // 6. The special line copied over the story, every other character blanked; the typed lines
  // dimmed and their "天" blanked.
  engine::GameObject* copy = engine::Instantiate(special.Get(), s->root.Get(), true);
  engine::Ref<engine::Text> kept;
  // The copy's cells are told apart by their text alone. If the line holds the character twice,
  // the later cell becomes the kept one.
  for (size_t k = 0; k < copy->ChildCount(); ++k) {
    auto* t = copy->Child(k)->GetComponent<engine::Text>();
    if (!t) continue;
    if (t->text == kSpecial) {
      kept.Reset(t);
    } else {
      // Blanked rather than removed, so that the remaining cells are not shifted and the kept
      // character stays over the place where it was typed.
      t->text = std::u16string(kBlank);
    }
  }
  // The container also holds the line template, which is passed over. It must survive, as
  // CloseUpFromTemplate finds the container through it.
  if (engine::GameObject* container = s->lineTemplate ? s->lineTemplate->Parent() : nullptr) {
    for (size_t i = 0; i < container->ChildCount(); ++i) {
      engine::GameObject* line = container->Child(i);
      if (line == s->lineTemplate.Get()) continue;
      for (size_t k = 0; k < line->ChildCount(); ++k) {
        auto* t = line->Child(k)->GetComponent<engine::Text>();
        if (!t) continue;
        // One Ref per cell for its colour tween, which lasts a second and may outlive the cell.
        engine::Ref<engine::Text> ref(t);
        HZuvoExtension::Zuvo_DoSmoothly(engine::TweenProperty(
            ref, [](engine::Text& x) { return x.color; },
            [](engine::Text& x, engine::Color c) { x.color = c; }, kDimColor, kDimSeconds));
        // The copy already shows this character on top. Left in the typed line, it would remain
        // behind when the copy's one moves away.
        if (t->text == kSpecial) t->text = std::u16string(kBlank);
      }
    }
  }
  co_await engine::Seconds(kDimSeconds);
  if (!s->root) co_return;
  // The picked-out character went with its line: the close-up still comes, so the child goes on.
  if (!kept) {
    CloseUpFromTemplate(s);
    co_return;
  }

  // 7. The kept "天" becomes the current character and grows into the centre.
  kept->text = HPrefs::Me().CurrentWord();
  // OneWordInScreen looks for the Note on the direct parent of the text, so the character must
  // hang from the root. The move below relies on it too: its target of 0, 0, 0 is local to the new
  // parent. The text is swapped only after the loops above, which recognise cells by the old
  // character.
  kept->gameObject()->SetParent(s->root.Get(), true);
  HZuvoExtension::Zuvo_DoSmoothly(
      engine::TweenLocalMove(kept->gameObject(), {0, 0, 0}, kMoveSeconds));
  // The move tween runs by itself while this loop changes the size in steps. If the character is
  // lost but the root lives, the template character takes over, so the finish is still reached.
  for (float size : kGrowSizes) {
    if (engine::Text* t = kept.Get()) t->fontSize = size;
    co_await engine::Seconds(kGrowStep);
    if (!s->root) co_return;
    if (!kept) {
      CloseUpFromTemplate(s);
      co_return;
    }
  }

  // 8. The effect and the close-up.
  Show(s->effect, true);
  // The task's last act. OneWordInScreen clears the task's handle and goes on through delayed
  // calls, which keep the story alive through the captured pointer.
  Me().OneWordInScreen(kept, [s] { FinishOpeningStory(s); });
}

// The task is stopped first: CloseUpFromTemplate moves and rewrites the character template, which
// a task still typing would go on cloning, and the task would later start a close-up of its own.
void HZuvo::SkipOpeningStory(const std::shared_ptr<OpeningStory>& s) {
  HZuvo& me = Me();
  if (me.openingStoryCoroutine.IsRunning()) me.StopCoroutine(me.openingStoryCoroutine);
  me.openingStoryCoroutine = {};
  // The scene has gone, so there is nothing to show and no finish action, as when the task itself
  // finds the root missing.
  if (!s->root) return;
  if (engine::GameObject* skip = s->skip.Get()) {
    if (auto* button = skip->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    skip->SetActive(false);
  }
  if (engine::AudioSource* audio = s->audio.Get())
    HZuvoExtension::Zuvo_FadeOut_Stop(audio, kFadeSeconds);
  // Does not wait for the sound: the voice fades out over a second while the close-up is already
  // opening.
  CloseUpFromTemplate(s);
}

// Skip steps 3 to 5: the current character at full size in the centre, the lines and the title
// gone, then the close-up.
void HZuvo::CloseUpFromTemplate(const std::shared_ptr<OpeningStory>& s) {
  Show(s->effect, true);
  engine::Text* text = TextOf(s->charTemplate);
  // This path ends in the finish action as well, so the child is not left on a half-shown story.
  if (!text || !s->root) {
    AbandonOpeningStory(s, u"模板缺少字模板");
    return;
  }
  text->text = HPrefs::Me().CurrentWord();
  text->fontSize = kCloseUpSize;
  engine::GameObject* g = text->gameObject();
  // Taken out before the container is hidden, so that the character stays visible even if its
  // template sits inside it. The root as parent is also what OneWordInScreen expects.
  g->SetParent(s->root.Get(), true);
  g->SetLocalPosition({0, 0, 0});
  if (engine::GameObject* container = s->lineTemplate ? s->lineTemplate->Parent() : nullptr)
    container->SetActive(false);
  Show(s->title, false);
  Me().OneWordInScreen(engine::Ref<engine::Text>(text), [s] { FinishOpeningStory(s); });
}

// Needs a text that is a direct child of the object whose Note lists the effect at 3 and the mask
// at 4. Otherwise it logs an error and runs the action at once. In the normal course the action
// follows about 1.88 seconds after the call: 1 of hold, 0.7 of closing and 0.18 of delay.
void HZuvo::OneWordInScreen(engine::Ref<engine::Text> text, std::function<void()> doWhenFinished) {
  engine::GameObject* holder = text ? text->gameObject() : nullptr;
  engine::GameObject* parent = holder ? holder->Parent() : nullptr;
  Note* note = parent ? parent->GetComponent<Note>() : nullptr;
  engine::GameObject* mask = note ? note->Sibling(4) : nullptr;
  if (!mask) {
    IDebug::Debug::LogError("[HZuvo] OneWordInScreen: no text under a story with a mask");
    if (doWhenFinished) doWhenFinished();
    return;
  }
  engine::Ref<engine::GameObject> maskRef(mask);
  engine::Ref<engine::GameObject> effectRef(note->Sibling(3));
  engine::Ref<engine::GameObject> parentRef(parent);

  // 1. The mask opens; the character at its own size.
  mask->SetActive(true);
  if (auto* rect = mask->GetComponent<engine::RectTransform>()) {
    engine::Ref<engine::RectTransform> r(rect);
    HZuvoExtension::Zuvo_DoSmoothly(engine::TweenProperty(r, &engine::RectTransform::SizeDelta,
                                                          &engine::RectTransform::SetSizeDelta,
                                                          kMaskOpen, kMaskOpenSeconds));
  }
  // Undoes any scale left over from the reparenting; the font size alone sets how big the
  // character is. It also gives the nod below a known start.
  holder->SetLocalScale({1, 1, 1});
  // 2. While it is open a touch makes it shine.
  if (engine::GameObject* area = mask->Parent()) {
    HZuvoExtension::Zuvo_AddEventTrigger(area, [maskRef] {
      engine::GameObject* m = maskRef.Get();
      if (auto* shine = m ? m->GetComponent<engine::UIShiny>() : nullptr) {
        shine->Play();
      } else {
        IDebug::Debug::LogWarning("[HZuvo] the close-up's mask has no shine effect");
      }
    });
  }
  // 3. The story's task is over.
  openingStoryCoroutine = {};
  // 4. One second later the touches end, the character nods and the mask closes.
  MyInvoke(
      [text, maskRef, effectRef, parentRef, done = std::move(doWhenFinished)]() mutable {
        // A second has passed, so the text and the mask are looked up again through their Refs.
        engine::Text* t = text.Get();
        engine::GameObject* m = maskRef.Get();
        if (!t || !m) return;  // the scene went: no finish
        if (engine::GameObject* p = parentRef.Get())
          if (auto* trigger = p->GetComponent<engine::EventTrigger>()) engine::Destroy(trigger);
        engine::GameObject* g = t->gameObject();
        // The scale was set to 1 above, so the nod aims at 0.75 within half a second, while the
        // mask is already closing.
        HZuvoExtension::Zuvo_DoYoyo(
            engine::TweenScale(g, g->LocalScale() * kYoyoScale, kYoyoSeconds));
        auto* rect = m->GetComponent<engine::RectTransform>();
        if (!rect) return;
        engine::Ref<engine::RectTransform> r(rect);
        // The action is moved on from one callback to the next, which is why these lambdas are
        // mutable. It has a single owner at each stage, and starting a stage twice would find it
        // empty.
        HZuvoExtension::Zuvo_DoSmoothly(engine::TweenProperty(r, &engine::RectTransform::SizeDelta,
                                                              &engine::RectTransform::SetSizeDelta,
                                                              engine::Vec2{0, 0},
                                                              kMaskCloseSeconds))
            .OnComplete([text, effectRef, done = std::move(done)]() mutable {
              // 5. Closed: the character's own touches and the effect go; the finish follows.
              if (engine::Text* t = text.Get())
                if (auto* trigger = t->gameObject()->GetComponent<engine::EventTrigger>())
                  engine::Destroy(trigger);
              HZuvoExtension::Zuvo_SetActive(effectRef, false);
              Me().MyInvoke(
                  [text, done = std::move(done)] {
                    // The text is tested once more, because the scene can change during the final
                    // delay, and then the action must not run.
                    if (text && done) done();
                  },
                  kFinishDelay);
            });
      },
      kMaskHold);
}

}  // namespace zuvo
