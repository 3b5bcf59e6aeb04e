/*
 * Runs the cards, captions and narration of the culture-wiki link on the scene object. Wheel turns
 * walk `currentIndex` round a ring of "set-card" names, showing or fading one card at a time. Once
 * the wheel is let go, the sets are hidden, the set whose size equals the number of captions is
 * filled in time with the narration, and the title and cards leave. Waiting parts are coroutines
 * or tweens that hold objects through Ref, since any of them may be destroyed between frames.
 * Progress is reported to the controller's OnCall, which calls back in here for the next stage.
 */
#include "study/06WiKi/FlowLineCultureWikiMono.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

using S = EnumWikiCulture;
// Cards in each set, in the order of kSetNames. SetFor turns a size into a position in
// `_cardParents` through this table, so the two lists must keep the same order and the sizes must
// differ from one another.
constexpr int kSetSizes[4] = {4, 5, 6, 12};
constexpr std::u16string_view kNarration = u"音频/古为今用/";
constexpr float kTitleHeight = 0.7f;

// Operation-log lines go to the app log too (runs wait for them).
void Op(std::u16string_view line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[FlowLineCultureWikiMono] " + std::u16string(line));
}

std::u16string Numbered(std::u16string_view head, int n) {
  return std::u16string(head) + u"[" + engine::ToUtf16(std::to_string(n)) + u"]";
}

// Whole seconds of a decimal number; 0 when unreadable.
float WholeSeconds(std::u16string_view s) {
  const float v = HZuvoExtension::Zuvo_ToFloat(s);
  return std::isfinite(v) ? std::trunc(v) : 0.f;
}

std::u16string WithoutHyphens(std::u16string s) {
  s.erase(std::remove(s.begin(), s.end(), u'-'), s.end());
  return s;
}

}  // namespace

// Builds the ring the wheel walks: 4 + 5 + 6 + 12 = 27 names, from "4-0" to "4-3", then "5-0", and
// so on to "12-11". The first number is the set's size, the second the card's place in it.
FlowLineCultureWikiMono::FlowLineCultureWikiMono() {
  for (int s : kSetSizes)
    for (int k = 0; k < s; ++k)
      cardArray.push_back(engine::ToUtf16(std::to_string(s) + "-" + std::to_string(k)));
}

void FlowLineCultureWikiMono::Describe(engine::FieldList<FlowLineCultureWikiMono>& f) {
  f.Field("currentIndex", &FlowLineCultureWikiMono::currentIndex)
      .Field("rudder", &FlowLineCultureWikiMono::rudder);
}

void FlowLineCultureWikiMono::Register() {
  engine::ComponentType::Register<FlowLineCultureWikiMono>("FlowLineCultureWikiMono");
}

// Awake comes before Start, so the controller is told of this component before Start sends
// InitGame.
void FlowLineCultureWikiMono::Awake() {
  FlowLineCultureWiki::Instance().Register(this);
}

namespace {
// A descendant by name, depth first (the template may nest its parts in holders).
engine::GameObject* FindNamed(engine::GameObject* g, std::u16string_view name) {
  for (size_t i = 0; i < g->ChildCount(); ++i) {
    engine::GameObject* c = g->Child(i);
    if (!c) continue;
    if (c->Name() == name) return c;
    if (engine::GameObject* d = FindNamed(c, name)) return d;
  }
  return nullptr;
}
}  // namespace

void FlowLineCultureWikiMono::FindParts() {
  _cardParents.clear();
  for (const char16_t* name : kSetNames) {
    engine::GameObject* set = FindNamed(gameObject(), name);
    if (!set) engine::Log::Warning(u"[FlowLineCultureWikiMono] 缺少卡片组 " + std::u16string(name));
    // A missing set is stored as a null entry, which keeps the later sets at the positions SetFor
    // expects.
    _cardParents.emplace_back(set);
  }
  R_Title.Reset(FindNamed(gameObject(), u"标题"));
  _textArray = HZuvo::Me().GetCultureWikiArray();
  if (_textArray.size() < 3) {
    // A short text reads its missing parts as empty rather than past its end.
    engine::Log::Warning(u"[FlowLineCultureWikiMono] 百科文本缺少部分: " +
                         HZuvo::Me().GetCurrentCultureWiki());
    Op(u"百科文本缺少部分");
    _textArray.resize(3);
  }
}

void FlowLineCultureWikiMono::Start() {
  // Has to come before InitGame, whose HideAllSets walks the sets found here, and before the
  // caption is read: FindParts guarantees at least three text parts, so index 0 exists even for an
  // empty text.
  FindParts();
  FlowLineCultureWiki::Instance().OnCall(S::InitGame);
  engine::GameObject* title = R_Title.Get();
  if (!title) return;
  const std::u16string& caption = _textArray[0];
  if (auto* t = title->GetComponentInChildren<engine::Text>(true)) t->SetText(caption);
  if (caption.size() > 6 && title->ChildCount() > 0)
    HZuvoExtension::Zuvo_AdjustToContent(title->Child(0), caption, 0.18f);
  // Below the screen's link label, which holds the top of the screen during the link.
  engine::Vec3 to = ScreenShareToWorld(0.5f, kTitleHeight);
  to.z = 0;
  engine::TweenMove(title, to, 0.5f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
}

// Takes shares of the screen's width and height, 0.5 being the middle. The scene's own camera is
// preferred, then the main one. The depth is set to 0 so that the result lies in the plane z = 0
// and not at the camera's depth.
engine::Vec3 FlowLineCultureWikiMono::ScreenShareToWorld(float x, float y) {
  engine::Camera* camera = nullptr;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::GameObject* c = scene->myCamera.Get()) camera = c->GetComponent<engine::Camera>();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return {};
  engine::Vec3 p =
      camera->ScreenToWorldPoint({x * engine::Screen::Width(), y * engine::Screen::Height(), 0});
  p.z = 0;
  return p;
}

// An Image on the object itself is what marks a picture card; Content uses its absence to
// recognise the extra last child of a set.
bool FlowLineCultureWikiMono::HasPicture(const engine::GameObject* g) {
  return g && g->GetComponent<engine::Image>();
}

float FlowLineCultureWikiMono::Alpha(const engine::GameObject* g) {
  auto* image = g ? g->GetComponent<engine::Image>() : nullptr;
  return image ? image->color.a : 1.f;
}

void FlowLineCultureWikiMono::SetAlpha(engine::GameObject* g, float a) {
  if (auto* image = g ? g->GetComponent<engine::Image>() : nullptr) image->SetAlpha(a);
}

// With no Image or a duration of 0 the end state is applied at once, which is how InitGame hides
// the cards without a visible fade. Otherwise the alpha runs from its present value, and with
// `hideAfter` the card is switched off only when the tween completes.
void FlowLineCultureWikiMono::FadeTo(engine::GameObject* card, float alpha, float duration,
                                     int ease, bool hideAfter) {
  if (!card) return;
  engine::Ref<engine::GameObject> held(card);
  auto* image = card->GetComponent<engine::Image>();
  if (!image || duration <= 0) {
    SetAlpha(card, alpha);
    if (hideAfter) card->SetActive(false);
    return;
  }
  engine::Ref<engine::Image> picture(image);
  engine::Tween t = engine::TweenFloat([picture] { return picture ? picture->color.a : 0.f; },
                                       [picture](float a) {
                                         if (picture) picture->SetAlpha(a);
                                       },
                                       alpha, duration);
  t.SetEase(static_cast<engine::Ease>(ease)).SetLink(card);
  if (hideAfter)
    t.OnComplete([held] {
      if (held) held->SetActive(false);
    });
}

// Direct children that are not waiting to be destroyed. A child passed to Destroy drops out of the
// list at once, even while the object still exists.
std::vector<engine::GameObject*> FlowLineCultureWikiMono::Cards(const engine::GameObject* set) {
  std::vector<engine::GameObject*> out;
  if (!set) return out;
  for (size_t i = 0; i < set->ChildCount(); ++i)
    if (engine::GameObject* c = set->Child(i); c && !c->IsDestroyPending()) out.push_back(c);
  return out;
}

// Finds the set with n cards and, as a side effect, switches it on. A size outside the table, such
// as 7, is logged and gives null. For the narrated content the sets of 4 and 12 go to the screen's
// centre, those of 5 and 6 to 40% of its height.
engine::GameObject* FlowLineCultureWikiMono::SetFor(int n, bool forContent) {
  int index = -1;
  for (int i = 0; i < 4; ++i)
    if (kSetSizes[i] == n) index = i;
  engine::GameObject* set = index >= 0 && index < static_cast<int>(_cardParents.size())
                                ? _cardParents[index].Get()
                                : nullptr;
  if (!set) {
    Op(Numbered(u"百科卡片组缺失", n));
    return nullptr;
  }
  set->SetActive(true);
  if (forContent)
    set->SetPosition(n == 4 || n == 12 ? HZuvo::GetScreenCenterPos()
                                       : ScreenShareToWorld(0.5f, 0.4f));
  return set;
}

void FlowLineCultureWikiMono::HideAllSets(float fade) {
  for (auto& ref : _cardParents) {
    engine::GameObject* set = ref.Get();
    if (!set) continue;
    // The set disappears here, so the fades below are not for show: they leave its picture cards
    // transparent and switched off, ready for the set's next use.
    set->SetActive(false);
    for (engine::GameObject* card : Cards(set))
      if (HasPicture(card)) FadeTo(card, 0, fade, static_cast<int>(engine::Ease::Linear), true);
  }
}

engine::GameObject* FlowLineCultureWikiMono::PreviewCard(int index, int* setSize, int* cardIndex) {
  if (cardArray.empty()) return nullptr;
  const int n = static_cast<int>(cardArray.size());
  // Wraps in both directions, as % keeps the sign of a negative number: with 27 names, -1 gives 26
  // and 27 gives 0.
  index = ((index % n) + n) % n;
  // Both numbers are written before the set is looked up, so callers can still use them when the
  // set or card is missing and the result is null.
  auto parts = HZuvoExtension::Zuvo_SplitByString(cardArray[index], u"-");
  *setSize = parts.empty() ? 0 : HZuvoExtension::Zuvo_ToInt_Maybe_0(parts[0]);
  *cardIndex = parts.size() < 2 ? 0 : HZuvoExtension::Zuvo_ToInt_Maybe_0(parts[1]);
  engine::GameObject* set = SetFor(*setSize, false);
  if (!set) return nullptr;
  std::vector<engine::GameObject*> cards = Cards(set);
  if (*cardIndex < 0 || *cardIndex >= static_cast<int>(cards.size())) return nullptr;
  cards[*cardIndex]->SetActive(true);
  return cards[*cardIndex];
}

// Shows the card at `currentIndex`, then moves the index on, wrapping from the last name to the
// first.
void FlowLineCultureWikiMono::TurnClockwise() {
  const int n = static_cast<int>(cardArray.size());
  if (n == 0) return;
  int s = 0, k = 0;
  if (engine::GameObject* card = PreviewCard(currentIndex, &s, &k))
    FadeTo(card, 1, 0.5f, static_cast<int>(engine::Ease::OutExpo), false);
  // The first card of a set means the set before it is done. At index 4 ("5-0") the previous name
  // is "4-3", so the set of 4 goes. PreviewCard switches that set on while looking it up, which is
  // why it is switched off only afterwards.
  if (k == 0) {
    int ps = 0, pk = 0;
    if (PreviewCard(currentIndex - 1, &ps, &pk) && ps != s)
      if (engine::GameObject* prev = SetFor(ps, false)) prev->SetActive(false);
  }
  currentIndex = (currentIndex + 1) % n;
}

// Fades out the card at `currentIndex`, then moves the index back, wrapping from 0 to the last
// name.
void FlowLineCultureWikiMono::TurnAntiClockwise() {
  const int n = static_cast<int>(cardArray.size());
  if (n == 0) return;
  int s = 0, k = 0;
  engine::GameObject* card = PreviewCard(currentIndex, &s, &k);
  // True on a set's last card, for example "4-3" (4 == 3 + 1), where walking back enters the set
  // from its end. All its cards are made visible first and the set that follows, here the 5, is
  // hidden.
  if (card && s == k + 1) {
    for (engine::GameObject* c : Cards(card->Parent())) {
      c->SetActive(true);
      SetAlpha(c, 1);
    }
    int ns = 0, nk = 0;
    engine::GameObject* next = PreviewCard(currentIndex + 1, &ns, &nk);
    if (next && ns != s) next->Parent()->SetActive(false);
  }
  // Comes after the loop above, which puts this card's alpha at 1 as well; the fade then starts
  // from there.
  if (card) FadeTo(card, 0, 0.09f, static_cast<int>(engine::Ease::Linear), true);
  currentIndex = ((currentIndex - 1) % n + n) % n;
}

void FlowLineCultureWikiMono::StartHideThenShow() {
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, HideThenShow());
}

engine::Task FlowLineCultureWikiMono::HideThenShow() {
  co_await engine::Seconds(0.15);
  HideAllSets(0.25f);
  // Longer than the 0.25 s fades just started, so they have finished before the content begins. A
  // fade still running could switch off a card that Content has just shown.
  co_await engine::Seconds(0.3);
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
}

void FlowLineCultureWikiMono::StartContent() {
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, Content());
}

engine::Task FlowLineCultureWikiMono::Content() {
  // The flag is not cleared again, so a second call ends here. It does so before `notice` exists
  // and therefore reports no finish of its own.
  if (_contentShowing_zandor_20260902) {
    Op(u"百科讲解重入");
    co_return;
  }
  _contentShowing_zandor_20260902 = true;
  // The notice goes out however the task ends (done, no set, stopped with the component).
  struct Notice {
    engine::Ref<FlowLineCultureWikiMono> self;
    ~Notice() {
      if (!engine::Engine::HasCurrent()) return;
      if (FlowLineCultureWikiMono* m = self.Get())
        m->ContentFinished();
      else
        Op(u"百科Finish被抑制");
    }
  } notice{engine::Ref<FlowLineCultureWikiMono>(this)};

  const auto captions =
      HZuvoExtension::Zuvo_SplitByString(_textArray.size() > 1 ? _textArray[1] : u"", u"，");
  const int n = static_cast<int>(captions.size());
  // The number of captions picks the set: five parts between "，" marks choose the set of 5. A
  // count with no set ends the task, and the notice still moves the link on to its closing.
  engine::Ref<engine::GameObject> set(SetFor(n, true));
  if (!set) {
    Op(Numbered(u"百科无卡片组", n));
    co_return;
  }
  std::vector<engine::GameObject*> cards = Cards(set.Get());
  // A last child without a picture is removed before the cards are counted. Narration lists the
  // set again, and as Cards leaves out objects awaiting destruction, it gets the same cards and a
  // correct interval.
  if (!cards.empty() && !HasPicture(cards.back())) {
    cards.back()->SetActive(false);
    engine::Destroy(cards.back());
    cards.pop_back();
  } else {
    Op(u"百科说明已不在");
  }
  std::vector<engine::Ref<engine::GameObject>> held(cards.begin(), cards.end());
  co_await engine::Seconds(0.4);
  for (size_t i = 0; i < held.size(); ++i) {
    engine::GameObject* card = held[i].Get();
    if (!card) continue;
    card->SetActive(true);
    if (HasPicture(card)) FadeTo(card, 1, 0.6f, static_cast<int>(engine::Ease::InOutQuad), false);
    HZuvo::Me().PlayAudioBySO(7, static_cast<int>(i), gameObject(), 0.6f);
    co_await engine::Seconds(0.2);
  }
  // Awaited, not started separately, so that `notice` fires only after the narration has ended.
  if (set) co_await Narration(set.Get());
}

// Reads "start-stop" in whole seconds and shares the time between the cards: "2-14" with 4 cards
// gives start 2, stop 14, interval 3. Without a hyphen the stop is the clip's length, so "3" with
// a 15 s clip gives (15 - 3) / 4 = 3. The interval can be negative when stop lies before start;
// Narration clamps its waits to 0.
FlowLineCultureWikiMono::Timing FlowLineCultureWikiMono::ReadTiming(std::u16string_view part,
                                                                    float clipLength, int cards) {
  Timing t;
  const size_t dash = part.find(u'-');
  t.start = WholeSeconds(part.substr(0, dash));
  t.stop = dash == std::u16string_view::npos ? clipLength : WholeSeconds(part.substr(dash + 1));
  t.interval = cards > 0 ? (t.stop - t.start) / cards : 0;
  return t;
}

engine::Task FlowLineCultureWikiMono::Narration(engine::GameObject* setObject) {
  engine::Ref<engine::GameObject> set(setObject);
  const bool screen = set->Name() == kSetNames[2];
  const auto captions = HZuvoExtension::Zuvo_SplitByString(_textArray[1], u"，");
  std::vector<engine::Ref<engine::GameObject>> cards;
  for (engine::GameObject* c : Cards(set.Get())) cards.emplace_back(c);

  // A clip already set in `narration` wins over the one looked up for the current word. With
  // neither, the length counts as 0 and the captions still run on the times in the text.
  std::shared_ptr<engine::AudioClip> clip = narration;
  if (!clip)
    clip =
        HZuvo::Me().GetAudioByType(HPrefs::Me().CurrentWord(), kNarration, UserType::CurrentWord);
  if (!clip) engine::Log::Warning("[FlowLineCultureWikiMono] no narration clip");
  HZuvo::Me().PlayLouderAudioByType(clip);
  const float length = clip ? clip->Length() : 0.f;
  const Timing t = ReadTiming(_textArray[2], length, static_cast<int>(cards.size()));
  engine::Log::Info("[FlowLineCultureWikiMono] 讲解 " + std::to_string(length) + " s, 起 " +
                    std::to_string(t.start) + ", 隔 " + std::to_string(t.interval));
  co_await engine::Seconds(std::max(0.f, t.start));
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::GameObject* card = cards[i].Get();
    if (card) {
      if (i < captions.size()) {
        if (auto* text = card->GetComponentInChildren<engine::Text>(true)) {
          std::u16string caption = WithoutHyphens(captions[i]);
          // Only the third set, the one of 6, has its captions turned vertical, and a single
          // character needs no turning.
          if (screen && caption.size() > 1) caption = HZuvoExtension::Zuvo_ToVerticalAlign(caption);
          text->SetText(caption);
        }
      }
      if (card->ChildCount() > 1) {
        engine::GameObject* second = card->Child(1);
        second->SetActive(true);
        // A second child that is already visible simply appears; only a fully transparent picture
        // is faded in, over one card's interval.
        if (HasPicture(second) && Alpha(second) <= 0)
          FadeTo(second, 1, t.interval, static_cast<int>(engine::Ease::InOutQuad), false);
      }
    }
    co_await engine::Seconds(std::max(0.f, t.interval));
  }
  // Waits out the rest of the clip. With "2-14", 4 cards and a 15 s clip the waits are 2 + 4 * 3 +
  // 1 = 15 s, so the closing does not cut the voice off.
  co_await engine::Seconds(std::max(0.f, length - t.stop));
}

void FlowLineCultureWikiMono::ContentFinished() {
  if (_contentFinished_zandor_20260902) return;
  _contentFinished_zandor_20260902 = true;
  // The finish is dropped when the controller has gone or now belongs to another component, or
  // when this object is being destroyed; otherwise a late task could close a newer run.
  if (!FlowLineCultureWiki::HasInstance() || FlowLineCultureWiki::Instance().myMono.Get() != this ||
      gameObject()->IsDestroyPending()) {
    Op(u"百科Finish被抑制");
    return;
  }
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent_Finish);
}

void FlowLineCultureWikiMono::StartClosing() {
  engine::GameObject* active = nullptr;
  for (auto& ref : _cardParents)
    if (engine::GameObject* set = ref.Get(); set && set->ActiveInHierarchy()) active = set;
  if (!active) {
    // No set to send off (a caption count without one): the title still leaves and the link ends.
    engine::Log::Warning("[FlowLineCultureWikiMono] closing without a card set");
    Op(u"百科收尾无卡片组");
  } else {
    std::vector<engine::GameObject*> cards = Cards(active);
    const int m = static_cast<int>(cards.size());
    const bool many = m >= 7;
    if (m >= 2) {
      // Only the first card is moved; each further one is constrained to the card before it, so
      // the set leaves as a chain. The value passed shrinks along it: 0.83 to 0.80 for 5 cards,
      // 0.919 to 0.909 for 12.
      const float a = many ? 0.001f : 0.01f, b = many ? 0.92f : 0.84f;
      for (int i = 1; i < m; ++i) {
        auto* c = HZuvoExtension::Zuvo_AddPosConstraint(cards[i], cards[i - 1], b - a * i);
        if (c) c->SetConstraintActive(true);
      }
    }
    if (m >= 1) {
      engine::Tween move = many ? engine::TweenLocalMove(cards[0], {40, -5, 0}, 1)
                                : engine::TweenLocalMoveX(cards[0], 33, 1);
      move.SetEase(engine::Ease::InBack).SetLink(gameObject());
    }
  }
  engine::Ref<FlowLineCultureWikiMono> self(this);
  // Ends the link after the exit. It checks that this component is still the controller's, since a
  // new run may have registered during that second.
  auto leave = [self] {
    if (self && FlowLineCultureWiki::HasInstance() &&
        FlowLineCultureWiki::Instance().myMono.Get() == self.Get())
      FlowLineCultureWiki::Instance().OnCall(S::AfterShowing_Finish);
  };
  if (engine::GameObject* title = R_Title.Get()) {
    engine::TweenLocalMoveY(title, 10, 1)
        .SetEase(engine::Ease::InBack)
        .SetLink(gameObject())
        .OnComplete(leave);
  } else {
    // Without a title there is no tween to wait for, so a timer of the same 1 s gives the cards
    // time to leave.
    HZuvoExtension::MyInvoke(this, leave, 1);
  }
}

// Plays the wheel without a finger: a half turn in 2 s, then the steps of a touch and a release,
// in that order. RudderDown removes the hint and RudderUp starts the hiding of the sets and the
// content.
void FlowLineCultureWikiMono::CallAgent() {
  engine::GameObject* wheel = rudder.Get();
  if (!wheel) return;
  engine::Ref<engine::GameObject> held(wheel);
  engine::Ref<FlowLineCultureWikiMono> self(this);
  engine::TweenLocalRotate(wheel, {0, 0, 180}, 2).SetLink(gameObject()).OnComplete([held, self] {
    if (!self) return;
    if (held && held->Parent()) held->Parent()->SetActive(false);
    FlowLineCultureWiki::Instance().OnCall(S::RudderDown);
    FlowLineCultureWiki::Instance().OnCall(S::RudderUp);
  });
}

}  // namespace zuvo
