/*
 * Turns taps on menu cards into a listening player, a search box, a drama or a scene change. Start
 * puts two callbacks into the widening effect on the same object: a tap on the parent leads to
 * ShowHighlightedImg, a tap on a card to OnClickButton, which reads the tapped card back from the
 * effect. The chosen card's name travels between these two through HPrefs. Objects made for a card
 * report their closing through TurnOffCurrentToggle, and text typed in the search box runs through
 * LookUp into JumpIntoThisWordForViewOrStudy.
 */
#include "poetry/PlaygroundFoldoutMono.h"

#include <functional>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/Toggle.h"
#include "poetry/FoldoutWideningEffectMono.h"
#include "poetry/ListeningPlayers.h"
#include "poetry/PlaygroundZuvoDramaMono.h"
#include "util/CharClass.h"
#include "util/TextTrim.h"

namespace zuvo {

namespace {

constexpr int kFoldoutMenuBoxFont = 80;
constexpr char16_t kFoldoutMenuNbsp = u'\u00A0';

void FoldoutMenuLog(std::u16string_view what) {
  engine::Log::Info(u"[FoldoutMenu] " + std::u16string(what));
}

// The code points of a name (a pair of surrogates counts once).
size_t FoldoutMenuLength(std::u16string_view s) {
  size_t n = 0;
  // A high surrogate steps over the unit after it, so two plain characters and one pair (size 4)
  // count as 3. A high surrogate at the very end counts alone.
  for (size_t i = 0; i < s.size(); ++i, ++n)
    if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ++i;
  return n;
}

// A dialog text as it reads: the tags ("<...>") dropped, no-break spaces as spaces.
std::u16string FoldoutMenuPlain(std::u16string_view rich) {
  std::u16string plain;
  bool inTag = false;
  for (char16_t c : rich) {
    if (c == u'<') inTag = true;
    if (!inTag) plain.push_back(c == kFoldoutMenuNbsp ? u' ' : c);
    // Cleared only after the push above, so the closing bracket is dropped along with its tag. A
    // closing bracket outside a tag is kept.
    if (c == u'>') inTag = false;
  }
  return plain;
}

void FoldoutMenuColour(engine::Toggle* card, std::u16string_view html) {
  if (!card) return;
  if (engine::Graphic* g = card->targetGraphic.Get()) {
    // The graphic keeps its own alpha: whatever alpha the parsed colour brings is overwritten with
    // the value read here.
    const float alpha = g->color.a;
    g->color = HZuvoExtension::Zuvo_ToColor(html);
    g->color.a = alpha;
  }
}

}  // namespace

void PlaygroundFoldoutMono::Describe(engine::FieldList<PlaygroundFoldoutMono>& f) {
  f.Field("highlightedImg", &PlaygroundFoldoutMono::highlightedImg);
}

void PlaygroundFoldoutMono::Register() {
  engine::ComponentType::Register<PlaygroundFoldoutMono>("PlaygroundFoldoutMono");
  FoldoutWideningEffectMono::Register();
}

float PlaygroundFoldoutMono::HighlightYFor(std::u16string_view cardName) {
  // 听成语 counts 3 and gives -305; 上下五千年 counts 5 and gives -430.
  return FoldoutMenuLength(cardName) == 3 ? kShortNameY : kLongNameY;
}

void PlaygroundFoldoutMono::Start() {
  FoldoutWideningEffectMono* effect = gameObject()->GetComponent<FoldoutWideningEffectMono>();
  foldoutMono_ = effect;
  // With foldoutMono_ empty, ShowHighlightedImg, OnClickButton and TurnOffCurrentToggle each
  // return at once, so nothing further needs wiring.
  if (!effect) {
    FoldoutMenuLog(u"没有折叠效果组件，菜单不可用");
    return;
  }
  // The callbacks are stored in another component, so they hold a Ref and test it on each call
  // instead of relying on this object still being there.
  engine::Ref<PlaygroundFoldoutMono> self(this);
  effect->callOnClickParent = [self] {
    if (!self) return;
    // Over a player or search box made since: the open strip is not hidden behind them.
    self->gameObject()->SetAsLastSibling();
    self->ShowHighlightedImg();
  };
  effect->callOnClickChild = [self] {
    if (self) self->OnClickButton();
  };
  // The effect's own set-up may come after this one: the fold toggle must be wired first.
  effect->SetUp();
  // This has to stay last: SetIsOn, unlike SetIsOnWithoutNotify, lets the toggle's listeners run,
  // and they need the callbacks and the set-up from above.
  if (HZuvo::Me().Dashboard().previousScene == AllConst::Scene_Playground_02)
    if (engine::Toggle* fold = effect->FoldToggle()) {
      FoldoutMenuLog(u"从游乐场回来，展开菜单");
      fold->SetIsOn(true);
    }
}

void PlaygroundFoldoutMono::ShowHighlightedImg() {
  FoldoutWideningEffectMono* effect = foldoutMono_.Get();
  engine::GameObject* mark = highlightedImg.Get();
  if (!effect || !mark) return;
  const std::u16string stored = HPrefs::Me().ChoosedCardInFoldingMenu();
  engine::GameObject* card = nullptr;
  // An inactive card with the stored name is passed over, so the mark does not land on a card that
  // cannot be seen.
  for (const engine::Ref<engine::GameObject>& node : effect->childNodes)
    if (node && node->Name() == stored && node->ActiveInHierarchy()) {
      card = node.Get();
      break;
    }
  if (!card) {
    // The fallback takes the first live node whether active or not. With no live node at all the
    // mark is left as it was.
    for (const engine::Ref<engine::GameObject>& node : effect->childNodes)
      if (node) {
        card = node.Get();
        break;
      }
  }
  if (!card) return;
  mark->SetParent(card, false);
  engine::Vec3 p = mark->LocalPosition();
  // Only y is replaced, in the card's local space, which is why the mark is given its new parent
  // first; x and z stay as they were.
  p.y = HighlightYFor(card->Name());
  mark->SetLocalPosition(p);
  mark->SetActive(true);
  FoldoutMenuLog(u"标记：" + card->Name());
}

void PlaygroundFoldoutMono::HideHighlightedImg() {
  if (engine::GameObject* mark = highlightedImg.Get()) mark->SetActive(false);
}

void PlaygroundFoldoutMono::OnClickButton() {
  FoldoutWideningEffectMono* effect = foldoutMono_.Get();
  if (!effect) return;
  // The method takes no argument, so the effect must have set currentClickToggle before it calls
  // the child callback.
  engine::Toggle* card = effect->currentClickToggle.Get();
  if (!card) return;
  // Leaving here keeps the stored card, the playing link and obj_ untouched when a card goes off.
  if (!card->IsOn()) {
    FoldoutMenuColour(card, kOffColor);
    return;
  }
  const std::u16string name = card->gameObject()->Name();
  FoldoutMenuLog(u"卡片：" + name);
  // The toggle is cleared silently and the strip folded by a direct call, so the toggle's
  // listeners do not run on top of FoldInOrOut.
  if (engine::Toggle* fold = effect->FoldToggle()) fold->SetIsOnWithoutNotify(false);
  effect->FoldInOrOut(false);
  // Must come before ShowHighlightedImg, which finds the card to mark by reading this preference
  // back.
  HPrefs::Me().SetChoosedCardInFoldingMenu(name);
  ShowHighlightedImg();
  HZuvo& z = HZuvo::Me();
  // Each card first becomes the playing link under its own name; the 甲骨文 branch alone replaces it,
  // before its scene is loaded.
  z.SetPlayingLink(name);
  FoldoutMenuColour(card, kOnColor);
  // A card is recognised by a part of its name and the first matching branch wins, so longer names
  // such as one ending in 听古诗 still make the player. A new branch must not contain a part tested
  // earlier.
  auto has = [&name](std::u16string_view part) { return name.find(part) != std::u16string::npos; };
  if (has(u"听成语") || has(u"听古诗") || has(u"上下五千年")) {
    // obj_ takes whatever the creator returns, so a null result also drops the Ref to the previous
    // object. The branches that load a scene leave it alone.
    obj_ = CreateAudioPlayer(name);
  } else if (has(u"搜一搜")) {
    obj_ = CreateSearchBar();
  } else if (has(u"甲骨文")) {
    // The features screen shows the oracle-bone cards for this playing link.
    z.SetPlayingLink(u"甲骨文卡片");
    z.LoadScene_Features();
  } else if (has(u"小剧场")) {
    obj_ = CreateZuvoDrama();
  } else {
    z.LoadScene_Playground_02();
  }
}

engine::GameObject* PlaygroundFoldoutMono::CreateAudioPlayer(std::u16string_view cardName) {
  engine::Ref<PlaygroundFoldoutMono> self(this);
  return CreateListeningPlayer(*gameObject()->Root(), cardName, [self] {
    if (self) self->TurnOffCurrentToggle();
  });
}

engine::GameObject* PlaygroundFoldoutMono::CreateSearchBar() {
  // Every object of the tag goes (one on its way out is still found, so not only the first).
  for (engine::GameObject* other : engine::GameObject::FindGameObjectsWithTag(kReplaceTag))
    engine::Destroy(other);
  HZuvo& z = HZuvo::Me();
  auto made = z.MyLoad<engine::Template>(kSearchBoxTemplate, UserType::CurrentLink);
  // A template without a root counts as missing too. The tagged objects are already destroyed by
  // then, so on this path nothing takes their place.
  if (!made || !made->Root()) {
    engine::Log::Warning(u"[FoldoutMenu] 搜索框模板不存在：" + std::u16string(kSearchBoxTemplate));
    return nullptr;
  }
  engine::GameObject* box = engine::Instantiate(made->Root(), gameObject()->Root());
  // This tag is what lets the loop above find the box on the next call.
  box->SetTag(std::u16string(kReplaceTag));
  engine::Ref<PlaygroundFoldoutMono> self(this);
  if (auto* field = box->GetComponentInChildren<engine::InputField>(true)) {
    // Submission and end of editing are both wired because an edit can end without being
    // submitted; LookUp drops the repeat when both arrive in one frame.
    field->onSubmit.AddListener([self](const std::u16string& text) {
      if (self) self->LookUp(text);
    });
    field->onEndEdit.AddListener([self](const std::u16string& text) {
      if (self) self->LookUp(text);
    });
  } else {
    engine::Log::Warning(u"[FoldoutMenu] 搜索框没有输入框");
  }
  if (auto* close = box->GetComponentInChildren<engine::Button>(true)) {
    // The box may be gone through the tag sweep and this component through a scene change, so the
    // listener holds a Ref to each and tests them separately.
    engine::Ref<engine::GameObject> boxRef(box);
    HZuvoExtension::Zuvo_AddListener(close, [self, boxRef] {
      if (engine::GameObject* b = boxRef.Get()) engine::Destroy(b);
      if (self) self->TurnOffCurrentToggle();
    });
  }
  FoldoutMenuLog(u"搜索框");
  return box;
}

engine::GameObject* PlaygroundFoldoutMono::CreateZuvoDrama() {
  HZuvo& z = HZuvo::Me();
  auto made = z.MyLoad<engine::Template>(kDramaTemplate, UserType::CurrentLink);
  if (!made || !made->Root()) {
    engine::Log::Warning(u"[FoldoutMenu] 小剧场模板不存在：" + std::u16string(kDramaTemplate));
    return nullptr;
  }
  engine::GameObject* drama = engine::Instantiate(made->Root(), gameObject()->Root());
  engine::Ref<PlaygroundFoldoutMono> self(this);
  // A drama without this component is still returned and kept in obj_; it just has no close
  // callback that would turn the card off.
  if (auto* player = drama->GetComponent<PlaygroundZuvoDramaMono>())
    player->onClickBtnClose = [self] {
      if (self) self->TurnOffCurrentToggle();
    };
  else
    engine::Log::Warning(u"[FoldoutMenu] 小剧场模板没有剧场组件");
  FoldoutMenuLog(u"小剧场");
  return drama;
}

void PlaygroundFoldoutMono::TurnOffCurrentToggle() {
  // Acts on the card that is current at the time of the call, not on one remembered when the
  // object was made.
  if (FoldoutWideningEffectMono* effect = foldoutMono_.Get())
    if (engine::Toggle* card = effect->currentClickToggle.Get()) card->SetIsOn(false);
}

void PlaygroundFoldoutMono::LookUp(std::u16string_view entry) {
  const std::u16string_view trimmed = TextTrim::Both(entry);
  if (trimmed.empty()) return;
  // Return submits and then ends the edit: one entry, one lookup.
  const int64_t frame = engine::Engine::Current().Time().FrameCount();
  // Both frame and text must match: 山 submitted and ended in one frame is looked up once, while 山
  // entered again in a later frame is a new lookup.
  if (frame == lookUpFrame_ && trimmed == lookUpText_) return;
  lookUpFrame_ = frame;
  // trimmed is only a view into the caller's text, so the text to compare with next time has to be
  // a copy.
  lookUpText_ = std::u16string(trimmed);
  // 春天 gives n = 1 and searches 春. A character stored as a surrogate pair gives n = 2, so the pair
  // is not cut in half. The empty check above makes trimmed[0] valid.
  const size_t n = (trimmed[0] >= 0xD800 && trimmed[0] <= 0xDBFF && trimmed.size() > 1) ? 2 : 1;
  JumpIntoThisWordForViewOrStudy(trimmed.substr(0, n));
}

void PlaygroundFoldoutMono::JumpIntoThisWordForViewOrStudy(std::u16string_view word) {
  HZuvo& z = HZuvo::Me();
  // An owned copy, since the dialog's button handler uses the character after this call has
  // returned and the view may be dead.
  const std::u16string c(word);
  FoldoutMenuLog(u"搜索：" + c);
  if (!HZuvoExtension::Zuvo_IsPureChineseWord(c)) {
    const std::u16string says = u"请输入汉字哦";
    FoldoutMenuLog(u"弹框：" + says);
    z.CreateBox_OneButton(says, engine::TextAnchor::MiddleCenter, kFoldoutMenuBoxFont);
    return;
  }
  if (!z.CanStudyThisWord(c)) {
    const std::u16string says =
        u"这个" + HZuvoExtension::Zuvo_SpecialForBox(c) + u"字不在所学范围，试试其它字吧";
    FoldoutMenuLog(u"弹框：" + FoldoutMenuPlain(says));
    z.CreateBox_OneButton(says, engine::TextAnchor::MiddleCenter, kFoldoutMenuBoxFont);
    return;
  }
  const std::u16string title = z.GetLevelTitleByWord(c);
  // Only the first character of the level title is shown: a title starting with 二 reads 二年级. An
  // empty title falls back to 一, which also keeps the dialog from showing a blank grade.
  const std::u16string grade = title.empty() ? std::u16string(u"一") : title.substr(0, 1);
  const std::u16string says =
      u"准备学习" + HZuvoExtension::Zuvo_AddColor(grade, u"red", true) + u"年级" +
      HZuvoExtension::Zuvo_AddColor(HZuvoExtension::Zuvo_AddQuotes_CN(c), u"red", false) +
      u"这个字";
  FoldoutMenuLog(u"弹框：" + FoldoutMenuPlain(says));
  DialogueBox* box = z.CreateBox_OneButtonWithBtnClose(says, engine::TextAnchor::MiddleCenter,
                                                       kFoldoutMenuBoxFont);
  if (!box) return;
  // Nothing is changed by merely showing the dialog. On the tap, the mode, the flag, the starting
  // link and the word are all set before the scene is loaded, so the lesson finds them in place.
  box->OnClickRight([c] {
    HZuvo& facade = HZuvo::Me();
    facade.EnterNoTraceMode();
    facade.SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
    facade.SetStartingLinkForStudyScene(EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
    HPrefs::Me().SetCurrentWord(c);
    facade.LoadScene_StudyWord_03();
  });
}

}  // namespace zuvo
