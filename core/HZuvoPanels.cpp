// HZuvo's shared panels and particle effects: templates of "跨场景的资源/" placed under the
// screen's canvas through the scoped cache, the word-building hint bar, and the effects of the
// particle list "SO/预制体：粒子特效".
#include <exception>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/TextTrim.h"
#include "data/DataPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "data/MyWord.h"
#include "engine/core/Prototype.h"
#include "data/ContentDict.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kHintBar = u"预制体-组词内容底部提示";
constexpr std::u16string_view kDissolve = u"灰飞烟灭";

// The first active text component in the hierarchy whose rich text is on (or off).
engine::Text* FirstText(engine::GameObject* root, bool rich) {
  engine::Text* found = nullptr;
  // Returning false at an inactive object loses nothing, since its children are inactive in the
  // hierarchy too. Once a text is found, the first test turns any further visit into a no-op, so
  // the first match stands.
  root->Walk([&](engine::GameObject& g) {
    if (found || !g.ActiveInHierarchy()) return false;
    for (auto* t : g.GetComponents<engine::Text>())
      if (t->richText == rich) {
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

// Searching resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "aba" with "a" turned into "aa" gives "aabaa" and stops. An empty search
// text would match at every position without end, hence the early return.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::u16string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

// Gives a new copy under the canvas on each call; the cache behind MyLoad holds the template, not
// the copy. Returns null without a canvas or without the template, and callers have to allow for
// that.
engine::GameObject* HZuvo::CreateObjInCanvas(std::u16string_view path, UserType userType) {
  engine::GameObject* canvas = GetCanvas();
  if (!canvas) {
    engine::Log::Error("[HZuvo] CreateObjInCanvas: the screen has no canvas for " +
                       engine::ToUtf8(path));
    return nullptr;
  }
  // The shared pointer keeps the template alive at least until it has been cloned.
  std::shared_ptr<engine::Template> made = MyLoad<engine::Template>(path, userType);
  if (!made || !made->Root()) {
    IDebug::Debug::Log(u"[HZuvo] 弹框资源不存在：" + std::u16string(path));
    return nullptr;
  }
  return engine::Instantiate(made->Root(), canvas);
}

// ---- panels ----

engine::GameObject* HZuvo::CreateIdiomSchedule() {
  // May return null, as the other creators of panels here do, when the canvas or the template is
  // missing.
  return CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-成语一览图",
                           UserType::CurrentScene);
}

engine::GameObject* HZuvo::CreatePoetryCards() {
  return CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-听古诗列表",
                           UserType::CurrentScene);
}

engine::GameObject* HZuvo::CreateStudyProgress() {
  return CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-学习报告",
                           UserType::CurrentScene);
}

void HZuvo::CreateWholeViewOfWords() {
  // The link is changed only once the panel is really there; a failed creation leaves the current
  // one as it was.
  if (CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-字库字表", UserType::CurrentScene))
    SetPlayingLink(u"字库字表");
}

void HZuvo::CreateContactUs() {
  CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-联系我们", UserType::CurrentScene);
}

void HZuvo::CreateReport() {
  CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-向我们举报", UserType::CurrentScene);
}

engine::GameObject* HZuvo::CreateParentsNotes() {
  // Loaded for CurrentLink, like the hint bar, whereas the panels above are loaded for
  // CurrentScene.
  return CreateObjInCanvas(std::u16string(kSharedFolder) + u"预制体-家长必读-引导页",
                           UserType::CurrentLink);
}

// Shows the words built from a character on a bar that has two texts: a plain one, and a rich one
// used when pinyin takes the character's place. Returns null if no character is given or the bar
// cannot be made.
engine::GameObject* HZuvo::CreateBottomSubtitleOfZuci(std::u16string_view word,
                                                      engine::GameObject* parent, float scale,
                                                      bool needPy) {
  if (HZuvoExtension::Zuvo_IsNull(word)) {
    engine::Log::Warning("[HZuvo] CreateBottomSubtitleOfZuci: no character given");
    return nullptr;
  }
  engine::GameObject* bar = CreateObjInCanvas(
      std::u16string(kSharedFolder) + std::u16string(kHintBar), UserType::CurrentLink);
  if (!bar) return nullptr;
  const MyWord record = GetConfigByWord(word);
  std::u16string list = record.zuCi;
  // FirstText sees only active objects, so the bar must already be active under the canvas when it
  // is asked.
  engine::Text* target = FirstText(bar, false);
  if (needPy) {
    // Every occurrence of the character becomes its pinyin in font markup with a space on each
    // side. For 天, "天空 春天" turns into "pinyin 空 春 pinyin" once the outer spaces are trimmed off.
    ReplaceAll(list, word, u" " + HZuvoExtension::Zuvo_AddPyFont(record.pinYin) + u" ");
    // The plain text is hidden so that the two do not show on top of each other; the rich one is
    // then the target.
    if (target) target->gameObject()->SetActive(false);
    target = FirstText(bar, true);
  }
  if (target) target->text = std::u16string(TextTrim::Both(list));
  HZuvoExtension::Zuvo_WithScale(bar, scale);
  if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
    // The height above or below the anchor shrinks or grows with the bar: at a y of 100 and a
    // scale of 0.5 it becomes 50. The x stays as it is.
    engine::Vec2 p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y * scale});
  }
  // Comes last because the anchored position above is worked out relative to the canvas.
  // Reparenting with the world position kept leaves the bar where it was placed.
  bar->SetParent(parent, true);
  return bar;
}

void HZuvo::OnClickTopButton(std::function<void()> action) {
  PlayClick(true);
  // The action runs half a second after the click, not inside this call, so whatever it captures
  // must still be valid by then.
  MyInvoke(std::move(action), 0.5f);
}

// ---- particles ----

engine::GameObject* HZuvo::CreateParticles(std::u16string_view goName, engine::GameObject* parent,
                                           bool worldPositionStays) {
  // Does not return null: if the list or the named effect is missing, a plain new particle system
  // stands in. CreateParticlesAndPlayLoop and DisappearEffect use the result unchecked and depend
  // on this.
  std::shared_ptr<DataPrefabs> list =
      MyLoad<DataPrefabs>(kParticleListPath, UserType::CurrentScene);
  std::shared_ptr<engine::Template> effect;
  if (list) effect = HZuvoExtension::Zuvo_GetItemByName(list->prefabs, goName);
  engine::GameObject* made = nullptr;
  if (effect && effect->Root()) {
    made = engine::Instantiate(effect->Root());
  } else {
    IDebug::Debug::Log(u"没找到" + HZuvoExtension::Zuvo_AddColor(goName) + u"的粒子");
    made = engine::GameObject::Create(u"粒子");
    made->AddComponent<engine::ParticleSystem>();
  }
  // A null parent is allowed; DisappearEffect passes one and attaches the effect afterwards.
  made->SetParent(parent, worldPositionStays);
  return made;
}

// Only schedules the destruction. The returned pointer can be used at once, but must not be kept
// longer than kTemporaryEffectSeconds.
engine::GameObject* HZuvo::DestroyLater(engine::GameObject* effect) {
  if (effect) engine::Destroy(effect, kTemporaryEffectSeconds);
  return effect;
}

engine::GameObject* HZuvo::CreateParticlesThenDestroy(std::u16string_view goName,
                                                      engine::GameObject* parent,
                                                      bool worldPositionStays) {
  return DestroyLater(CreateParticles(goName, parent, worldPositionStays));
}

engine::GameObject* HZuvo::CreateParticlesAtCanvasThenDestory(std::u16string_view goName) {
  return CreateParticlesThenDestroy(goName, GetCanvas(), false);
}

// An exception leaving a noexcept function ends the program, so whatever is thrown while the
// effect is made is caught and logged. A failed celebration then costs only the effect.
void HZuvo::PlayCelebrateParticlesSafely_zandor_20260902(std::u16string_view goName) noexcept {
  try {
    CreateParticlesAtCanvasThenDestory(goName);
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    engine::Log::Error("[HZuvo] PlayCelebrateParticlesSafely " + engine::ToUtf8(goName) + ": " +
                       ExceptionText::TypeName(error) + ": " + ExceptionText::Message(error));
  }
}

engine::GameObject* HZuvo::CreateParticlesAtCanvasAtClickPosThenDestory(
    std::u16string_view goName) {
  engine::GameObject* effect = CreateParticlesAtCanvasThenDestory(goName);
  // The effect is created at the canvas first and moved afterwards; its scheduled destruction is
  // not affected.
  HZuvoExtension::Zuvo_FollowMe(effect);
  return effect;
}

// Unlike the methods ending in Destroy, it schedules no destruction: the looping effect stays
// until the caller or its parent's destruction removes it.
engine::GameObject* HZuvo::CreateParticlesAndPlayLoop(std::u16string_view goName,
                                                      engine::GameObject* parent,
                                                      bool worldPositionStays) {
  engine::GameObject* effect = CreateParticles(goName, parent, worldPositionStays);
  if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) HZuvoExtension::Zuvo_FXLoop(ps);
  return effect;
}

// Empties the object's image while a dust effect travels from its top to its bottom in the same
// time. The object itself is neither hidden nor destroyed, so that is left to the caller.
void HZuvo::DisappearEffect(engine::GameObject* currentGO, float duration) {
  if (HZuvoExtension::Zuvo_IsNull(currentGO)) {
    engine::Log::Warning("[HZuvo] DisappearEffect: no object to dissolve");
    return;
  }
  // Without an image only the emptying is left out; the dust and the sound still come.
  if (auto* image = currentGO->GetComponent<engine::Image>()) {
    engine::TweenProperty(
        engine::Ref<engine::Image>(image), [](engine::Image& i) { return i.fillAmount; },
        [](engine::Image& i, float v) { i.SetFillAmount(v); }, 0.f, duration);
  } else {
    engine::Log::Warning("[HZuvo] DisappearEffect: " + engine::ToUtf8(currentGO->Name()) +
                         " has no image to empty");
  }
  engine::GameObject* effect = CreateParticles(kDissolve, nullptr, true);
  effect->SetParent(GetCanvas(), false);
  // Looks below the root as well, because an effect's particle system may sit on a child.
  if (auto* ps = effect->GetComponentInChildren<engine::ParticleSystem>(true)) {
    HZuvoExtension::Zuvo_ChangeDuration(ps, duration);
    HZuvoExtension::Zuvo_WithStartColor(ps, GetColorByBg());
  }
  // Set after the effect has joined the canvas: attaching without keeping the world position would
  // shift it away again. The top and bottom are read once, so the dust does not follow an object
  // that moves meanwhile.
  effect->SetPosition(HZuvoExtension::Zuvo_GetTopPos(currentGO));
  engine::TweenMoveY(effect, HZuvoExtension::Zuvo_GetBottomPos(currentGO).y, duration);
  PlayOnce(GetAudioBySO(0, 13), nullptr, 1);
  // One second more than the travel, so that the last particles can fade: a duration of 2 destroys
  // the effect after 3 seconds.
  engine::Destroy(effect, duration + 1.0);
}

}  // namespace zuvo
