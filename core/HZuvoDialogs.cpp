// HZuvo's dialog presets: the one creation routine under every box, the shield behind popups,
// the presets themselves and the two web-text boxes (user agreement and privacy policy).
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/OurWebTexts.h"
#include "util/TextTrim.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/FacadeHooks.h"
#include "core/Note.h"

namespace zuvo {

namespace {
// U+3000 is as wide as a Chinese character, so each pad added to a short message takes one full
// character cell.
constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr std::u16string_view kOneButton = u"弹窗-小型-单按钮";

// Counts UTF-16 units once the rich-text tags are stripped, so markup does not push a short
// message over a threshold. For example, "<b>你好</b>" is 9 units long but counts as 2.
size_t VisibleLength(std::u16string_view text) {
  return HZuvoExtension::Zuvo_DeRichText(text).size();
}

// Accepts null, and gives null when the object has no Text below it, so callers need one check for
// both cases.
engine::Text* FirstText(engine::GameObject* object) {
  return object ? object->GetComponentInChildren<engine::Text>() : nullptr;
}

// Prefers the box's own content reference. The fallback takes whichever Text the search meets
// first, which need not be the message in a template that also has a title or button captions.
engine::Text* MessageText(DialogueBox& box) {
  if (engine::Text* content = box.content.Get()) return content;
  return FirstText(box.gameObject());
}

// The comparison is strict: with a threshold of 36, 36 visible units keep the template's setting
// and 37 switch best fit on. It never switches best fit off.
void BestFitAbove(DialogueBox& box, std::u16string_view wantToSay, size_t threshold) {
  if (VisibleLength(wantToSay) <= threshold) return;  // the template's setting stays
  if (engine::Text* text = MessageText(box)) text->resizeTextForBestFit = true;
}

// A blank name keeps the caption stored in the template, so presets can pass empty names on
// unchecked. A missing button is skipped too, which matters because the fallback box may have
// other buttons than the preset asked for.
void Caption(engine::Button* button, std::u16string_view name) {
  if (!button || HZuvoExtension::Zuvo_IsNull(name)) return;
  if (engine::Text* text = FirstText(button->gameObject())) text->text = std::u16string(name);
}

// The object that holds the left button (its parent, or the button itself at the root).
engine::GameObject* LeftHolder(DialogueBox& box, const char* preset) {
  engine::Button* left = box.btnLeft.Get();
  if (!left) {
    engine::Log::Warning(std::string("[HZuvo] ") + preset + ": the box " +
                         engine::ToUtf8(box.gameObject()->Name()) + " has no btnLeft");
    return nullptr;
  }
  engine::GameObject* parent = left->gameObject()->Parent();
  return parent ? parent : left->gameObject();
}

// The pair is the (group, index) key of one clip, not two sounds; the review presets call this
// twice for their two clips.
void PlayPair(HZuvo& facade, int group, int index) {
  facade.PlayOnce(facade.GetAudioBySO(group, index), nullptr, 1);
}
}  // namespace

// ---- creation and shields ----

DialogueBox* HZuvo::CreateDialogueBoxInCanvas(std::u16string_view boxName, UserType userType,
                                              std::u16string_view wantToSay) {
  const std::u16string path = std::u16string(kDialogFolder) + std::u16string(boxName);
  // Checked before any loading, so a screen without a canvas is reported as such and does not
  // trigger the fallback load.
  if (!GetCanvas()) {
    engine::Log::Error("[HZuvo] CreateDialogueBoxInCanvas: the screen has no canvas for " +
                       engine::ToUtf8(path));
    return nullptr;
  }
  engine::GameObject* made = CreateObjInCanvas(path, userType);
  // The fallback is tried once, and not when the requested path already was the fallback. After
  // it, callers hold a box of another template, so they must expect its title, content or buttons
  // to be null.
  if (!made && path != kFallbackBoxPath) {
    IDebug::Debug::Log(u"[HZuvo] 弹框兜底加载：" + path + u" -> " +
                       std::u16string(kFallbackBoxPath));
    made = CreateObjInCanvas(kFallbackBoxPath, userType);
  }
  if (!made) {
    IDebug::Debug::LogError(u"CreateDialogueBoxInCanvas 失败：" + std::u16string(boxName) + u" / " +
                            path);
    return nullptr;
  }
  auto* box = made->GetComponent<DialogueBox>();
  if (!box) {
    IDebug::Debug::LogError(u"CreateDialogueBoxInCanvas 失败：" + made->Name() +
                            u" 缺少 DialogueBox 脚本");
    // Nothing could close it: it would stay on the canvas for good.
    engine::Destroy(made);
    return nullptr;
  }
  // Done after the script check, so the error above still logs the name the object was created
  // with. A fallback box gets the requested name as well, so its name does not tell which template
  // was loaded.
  made->SetName(std::u16string(boxName));
  // A blank message leaves the template's own text in place; the presets that pass u"" rely on
  // this.
  if (!HZuvoExtension::Zuvo_IsNull(wantToSay))
    if (engine::Text* content = box->content.Get()) content->text = std::u16string(wantToSay);
  return box;
}

// With a live popup, the shield becomes its sibling and lies directly behind it. With null, or a
// popup already being destroyed, the shield covers the canvas instead. Null comes back only in the
// second case, when there is no canvas.
engine::GameObject* HZuvo::SetShield(engine::GameObject* popUp) {
  const bool behindPopup = !HZuvoExtension::Zuvo_IsNull(popUp);
  engine::GameObject* parent = behindPopup ? popUp->Parent() : GetCanvas();
  if (!behindPopup && !parent) {
    engine::Log::Error("[HZuvo] SetShield: the screen has no canvas to cover");
    return nullptr;
  }
  engine::GameObject* shield = engine::GameObject::Create(std::u16string(kShieldName));
  // The parent can be null here for a popup at the scene root, which is why the layer copy below
  // is guarded.
  shield->SetParent(parent, false);  // its parent's last child
  if (parent) shield->SetLayer(parent->Layer());
  // Must follow SetParent: the shield has just become the last child, and later siblings draw on
  // top, so the popup has to move behind it in the list to stay visible and in front.
  if (behindPopup) popUp->SetAsLastSibling();
  auto* rect = shield->AddComponent<engine::RectTransform>();
  auto* image = shield->AddComponent<engine::Image>();
  // Black at 150 of 255, about 59 percent opaque, so the screen behind stays dimly visible.
  image->color = engine::Color::FromBytes(0, 0, 0, 150);
  HZuvoExtension::Zuvo_Infinite(rect, {800, 800});
  // The collider is given the root's size, not that of the stretched image. If the root has no
  // rectangle, AddShieldCollider receives 0 by 0.
  engine::Vec2 rootSize{0, 0};
  if (auto* rootRect = shield->Root()->GetComponent<engine::RectTransform>())
    rootSize = rootRect->Size();
  AddShieldCollider(shield, rootSize);
  HZuvoExtension::Zuvo_WithLocalZ(shield, -50);
  return shield;
}

// Builds a full shield and then shrinks it to the area the options occupy. The object passed as
// parent plays the popup's role in SetShield: the shield becomes its sibling, not its child, and a
// null one means the canvas.
engine::GameObject* HZuvo::SetSmallShield(const std::vector<engine::GameObject*>& allOptions,
                                          engine::GameObject* parent) {
  engine::GameObject* shield = SetShield(parent);
  if (!shield) return nullptr;
  auto [area, centre] = PositionAndArea(allOptions);
  if (auto* rect = shield->GetComponent<engine::RectTransform>()) {
    // Anchors go to one point before the size is set. While they are stretched, the size delta is
    // an excess over the parent's size; with both at the centre, it is the size itself.
    HZuvoExtension::Zuvo_Middle(rect);
    rect->SetSizeDelta(area);
  }
  // The collider still has the root's size from SetShield and would otherwise keep covering the
  // whole screen.
  SetShieldColliderSize(shield, area);
  shield->SetPosition({centre.x, centre.y, 0});
  return shield;
}

// ---- presets ----

DialogueBox* HZuvo::CreateBox_OneButton(std::u16string_view wantToSay, engine::TextAnchor alignment,
                                        int contentFont, bool showBtnCancel) {
  const size_t visible = VisibleLength(wantToSay);
  std::u16string message(wantToSay);
  // The pad count is taken from the length with tags, the threshold from the visible one.
  if (visible <= 10 && !HZuvoExtension::Zuvo_IsNull(wantToSay))
    message = PadCharBothSidesForString(wantToSay, 12, kIdeographicSpace);
  DialogueBox* box = CreateDialogueBoxInCanvas(kOneButton, UserType::CurrentScene, message);
  if (!box) return nullptr;
  // The styling goes to the first Text in the tree, while the message was written to the box's
  // content; the template has to have them be the same component. Without any Text, the box is
  // returned unstyled and its left button is left as the template has it.
  engine::Text* text = FirstText(box->gameObject());
  if (!text) {
    IDebug::Debug::Log(u"[HZuvo] 弹框组件异常：弹窗-小型-单按钮 缺少 Text");
    return box;
  }
  text->alignment = alignment;
  // Assigned both ways, unlike BestFitAbove: 119 visible units turn best fit off even if the
  // template had it on, and 120 turn it on.
  text->resizeTextForBestFit = visible >= 120;
  text->fontSize = static_cast<float>(contentFont);
  if (engine::GameObject* holder = LeftHolder(*box, "CreateBox_OneButton"))
    holder->SetActive(showBtnCancel);
  return box;
}

DialogueBox* HZuvo::CreateBox_OneButtonWithTitle(std::u16string_view title,
                                                 std::u16string_view wantToSay,
                                                 engine::TextAnchor alignment, int contentFont,
                                                 bool showBtnCancel) {
  DialogueBox* box = CreateBox_OneButton(wantToSay, alignment, contentFont, showBtnCancel);
  if (!box) return nullptr;
  if (engine::Text* t = box->title.Get()) {
    // The title's object may be inactive in the template, so setting the text alone could show
    // nothing. It is activated even for an empty title.
    t->gameObject()->SetActive(true);
    t->text = std::u16string(title);
  }
  return box;
}

DialogueBox* HZuvo::CreateBox_OneButtonWithBtnClose(std::u16string_view wantToSay,
                                                    engine::TextAnchor alignment, int contentFont) {
  DialogueBox* box = CreateBox_OneButton(wantToSay, alignment, contentFont, false);
  if (!box) return nullptr;
  box->moveH = -59;
  // The left button's holder comes back as the close button.
  if (engine::GameObject* holder = LeftHolder(*box, "CreateBox_OneButtonWithBtnClose"))
    holder->SetActive(true);
  return box;
}

DialogueBox* HZuvo::CreateBox_TwoButtonYesAtLeft(std::u16string_view wantToSay) {
  DialogueBox* box =
      CreateDialogueBoxInCanvas(u"弹窗-小型-确认在左", UserType::CurrentScene, wantToSay);
  if (box) BestFitAbove(*box, wantToSay, 36);
  return box;
}

DialogueBox* HZuvo::CreateBox_TwoBtn_TextBtn(std::u16string_view wantToSay,
                                             std::u16string_view btnRightName,
                                             std::u16string_view btnLeftName) {
  DialogueBox* box =
      CreateDialogueBoxInCanvas(u"弹窗-小型-双文本按钮", UserType::CurrentScene, wantToSay);
  if (!box) return nullptr;
  BestFitAbove(*box, wantToSay, 80);
  Caption(box->btnRight.Get(), btnRightName);
  Caption(box->btnLeft.Get(), btnLeftName);
  return box;
}

DialogueBox* HZuvo::CreateBox_OneBtn_TextBtn(std::u16string_view wantToSay,
                                             std::u16string_view btnRightName) {
  DialogueBox* box =
      CreateDialogueBoxInCanvas(u"弹窗-小型-单文本按钮", UserType::CurrentScene, wantToSay);
  if (!box) return nullptr;
  BestFitAbove(*box, wantToSay, 80);
  Caption(box->btnRight.Get(), btnRightName);
  return box;
}

// Returns null when no box could be made, when the gate hook is not ready, or when the hook itself
// returns null, so callers must check before using the gate.
DialogueBoxOnParentControl* HZuvo::CreateBox_ParentControl(
    std::u16string_view wantToSay, bool showBtnCancel, int totalCount, bool numberChangeToWord,
    questionType questionType) {
  DialogueBox* box = CreateDialogueBoxInCanvas(u"弹窗-家长控制", UserType::CurrentScene, wantToSay);
  if (!box) return nullptr;
  FacadeHooks& hooks = FacadeHooks::Current();
  DialogueBoxOnParentControl* gate = nullptr;
  if (hooks.Ready(hooks.SetUpParentGate, "SetUpParentGate"))
    gate = hooks.SetUpParentGate(*box, showBtnCancel, totalCount, numberChangeToWord, questionType);
  else
    box->gameObject()->SetActive(false);
  return gate;
}

// The clips start before the box is created, so they are heard even when creation fails and null
// is returned.
DialogueBox* HZuvo::CreateBox_BeforeCurrentRoundReview() {
  PlayPair(*this, 11, 17);
  PlayPair(*this, 13, 8);
  return CreateDialogueBoxInCanvas(u"弹窗-复习开始前奏", UserType::CurrentScene, u"");
}

DialogueBox* HZuvo::CreateBox_AfterReviewCongras(int starCount) {
  PlayPair(*this, 11, 18);
  PlayPair(*this, 13, 8);
  DialogueBox* box = CreateDialogueBoxInCanvas(u"弹窗-复习结束庆祝", UserType::CurrentScene, u"");
  if (!box) return nullptr;
  // The star display reads its stars from the box's name.
  box->gameObject()->SetName(engine::ToUtf16(std::to_string(starCount)));
  // The score is read and raised when the box reports its finish, not when it is shown; a box that
  // could not be created adds nothing.
  box->OnFinish([] {
    HPrefs& prefs = HPrefs::Me();
    prefs.SetLevelScore(prefs.LevelScore() + 1);
  });
  if (seams().StarLightup) seams().StarLightup(box->gameObject());
  return box;
}

DialogueBox* HZuvo::CreateBox_FinishLearningAllWords() {
  return CreateDialogueBoxInCanvas(u"弹框-学完所有字的提醒", UserType::CurrentScene, u"");
}

// Mind the order: the view callback is the first parameter, but the study button is the Note's
// sibling 0 and the view button its sibling 1. Swapping either order makes each button run the
// other's action.
DialogueBox* HZuvo::CreateBox_SearchChoice(std::u16string_view wantToSay,
                                           std::function<void()> btnForView,
                                           std::function<void()> btnRealStudy) {
  DialogueBox* box =
      CreateDialogueBoxInCanvas(u"弹框-小型-搜一搜的选择框", UserType::CurrentScene, wantToSay);
  if (!box) return nullptr;
  auto* note = box->gameObject()->GetComponentInChildren<Note>(true);
  engine::GameObject* study = note ? note->Sibling(0) : nullptr;
  engine::GameObject* view = note ? note->Sibling(1) : nullptr;
  auto* studyButton = study ? study->GetComponent<engine::Button>() : nullptr;
  auto* viewButton = view ? view->GetComponent<engine::Button>() : nullptr;
  // Both buttons are wired or neither is, so the user never gets a box where just one choice
  // responds. The box is still returned, and the callbacks are dropped.
  if (!studyButton || !viewButton) {
    engine::Log::Warning(
        "[HZuvo] CreateBox_SearchChoice: the box needs a Note with two buttons; "
        "its choices stay unwired");
    return box;
  }
  HZuvoExtension::Zuvo_AddListener(studyButton, std::move(btnRealStudy));
  HZuvoExtension::Zuvo_AddListener(viewButton, std::move(btnForView));
  return box;
}

DialogueBox* HZuvo::CreateBox_Login() {
  return CreateDialogueBoxInCanvas(u"弹框-登录", UserType::CurrentScene, u"");
}

// Goes straight to CreateObjInCanvas, so the prefab needs no DialogueBox script. In return there
// is no fallback box, no renaming and no error logged here on failure.
engine::GameObject* HZuvo::CreateBox_Subtitle(std::u16string_view subtitle) {
  engine::GameObject* made =
      CreateObjInCanvas(std::u16string(kDialogFolder) + u"弹框-字幕", UserType::CurrentScene);
  if (!made) return nullptr;
  if (engine::Text* text = FirstText(made)) text->text = std::u16string(subtitle);
  return made;
}

DialogueBox* HZuvo::CreateBox_LevelReadingsPageCode() {
  return CreateDialogueBoxInCanvas(
      u"弹框-儿歌列表页码二维码", UserType::CurrentScene,
      u"分级阅读有配套的【纸质书】，页码是指在书中相应的位置。更多信息，请扫码查看这篇短文。");
}

DialogueBox* HZuvo::CreateBox_OneBtn_ForChild() {
  return CreateDialogueBoxInCanvas(u"弹框-小孩-每日复习", UserType::CurrentLink, u"");
}

DialogueBox* HZuvo::CreateBox_OneBtn_AfterReview() {
  return CreateDialogueBoxInCanvas(u"弹窗-课后练习结束", UserType::CurrentLink, u"");
}

DialogueBox* HZuvo::CreateBox_SettingGameElements() {
  return CreateDialogueBoxInCanvas(u"弹框-设置识字场景的游戏元素", UserType::CurrentScene, u"");
}

DialogueBox* HZuvo::CreateBox_FeatureShowcaseCards() {
  return CreateDialogueBoxInCanvas(u"弹框-功能展示区", UserType::CurrentScene, u"");
}

DialogueBox* HZuvo::CreateBox_SuperLink(std::u16string_view title, std::u16string_view content) {
  DialogueBox* box = CreateDialogueBoxInCanvas(u"弹框-超文本链接", UserType::CurrentScene, content);
  if (!box) return nullptr;
  if (auto* canvas = box->gameObject()->GetComponentInChildren<engine::Canvas>(true))
    canvas->sortingLayerName = "Popup";
  if (engine::Text* t = box->title.Get()) t->text = std::u16string(title);
  // Passes the text now in the box rather than the content argument: for blank content that is the
  // template's own text, which then gets measured instead of being erased.
  if (engine::Text* text = box->content.Get()) FillSuperLinkContent(*box, text->text);
  return box;
}

void HZuvo::FillSuperLinkContent(DialogueBox& box, std::u16string_view text) {
  engine::Text* content = box.content.Get();
  if (!content) return;
  // The temporary copy is needed because CreateBox_SuperLink passes a view of this very string;
  // the copy is complete before the assignment changes it.
  content->text = std::u16string(text);
  // Must run before the size is read below, otherwise the rectangle still has the size that
  // belonged to the previous text.
  HZuvoExtension::Zuvo_ForceRebuildLayout(content);
  // The grid cell takes the text's whole size, so the scroll area holds all of it.
  auto* grid = content->gameObject()->GetComponentInParent<engine::GridLayoutGroup>(true);
  auto* rect = content->gameObject()->GetComponent<engine::RectTransform>();
  if (grid && rect) grid->cellSize = rect->Size();
}

void HZuvo::CreateBoxQueue_TwoBtnYesAtLeft_ParentControl(std::u16string_view contentOne,
                                                         std::u16string_view contentTwo,
                                                         std::function<void()> onRight) {
  DialogueBox* box = CreateBox_TwoButtonYesAtLeft(contentOne);
  if (!box) return;
  // The second text is captured as an owned string, since the view's storage may be gone by the
  // time of the click. The lambda is not mutable, so onRight is handed on without being moved out
  // and is still there for another click.
  box->OnClickLeft([second = std::u16string(contentTwo), onRight = std::move(onRight)] {
    DialogueBoxOnParentControl* gate = HZuvo::Me().CreateBox_ParentControl(
        second, true, 1, true, questionType::twoDigitMultiplyOneDigit);
    FacadeHooks& hooks = FacadeHooks::Current();
    if (gate && hooks.Ready(hooks.OnParentGateRight, "OnParentGateRight"))
      hooks.OnParentGateRight(*gate, onRight);
  });
}

// Must run before DashboardMono asks for its quit box. The left button is the confirming one in
// this template, so the quit is attached there; no handler is added to the right one.
void HZuvo::InstallDialogSeams() {
  DashboardMono::seams().CreateQuitDialogueBox =
      [](std::u16string_view text) -> engine::GameObject* {
    DialogueBox* box = HZuvo::Me().CreateBox_TwoButtonYesAtLeft(text);
    if (!box) return nullptr;
    box->OnClickLeft([] { HZuvo::Me().AppQuit(); });
    return box->gameObject();
  };
}

// ---- web texts ----

void HZuvo::CreateBox_UserAgreement() {
  StartCoroutine(GetContentByNameFromOurWeb(std::u16string(kAgreementTitle),
                                            std::u16string(OurWebTexts::kUserAgreement)));
}

void HZuvo::CreateBox_UserPrivacy() {
  StartCoroutine(GetContentByNameFromOurWeb(std::u16string(kPrivacyTitle),
                                            std::u16string(OurWebTexts::kPrivacyPolicy)));
}

// Works in two passes: span tags are removed first, then each stretch between a ">" and the next
// "<" becomes a paragraph. Spans must go first because they would split a sentence:
// "<p>一<span>二</span>三</p>" gives one paragraph "一二三", not three.
std::u16string HZuvo::ParsingWebPageText(std::u16string_view downloadText) {
  constexpr std::u16string_view kOpen = u"<span";
  constexpr std::u16string_view kClose = u"</span>";
  // Every span tag found, in order ("<span" to the first ">" on the same line, or "</span>").
  std::vector<std::u16string> spans;
  for (size_t i = 0; i < downloadText.size();) {
    // Near the end, substr returns a shorter piece that cannot match, so no separate bounds check
    // is needed.
    if (downloadText.substr(i, kClose.size()) == kClose) {
      spans.emplace_back(kClose);
      i += kClose.size();
      continue;
    }
    if (downloadText.substr(i, kOpen.size()) == kOpen) {
      size_t end = i + kOpen.size();
      while (end < downloadText.size() && downloadText[end] != u'>' && downloadText[end] != u'\n')
        ++end;
      // The scan may also have stopped at a line feed or at the end of the text. Then nothing is
      // recorded, and the search goes on one unit further.
      if (end < downloadText.size() && downloadText[end] == u'>') {
        spans.emplace_back(downloadText.substr(i, end + 1 - i));
        i = end + 1;
        continue;
      }
    }
    ++i;
  }
  std::u16string text(downloadText);
  for (const auto& span : spans) {
    // After an erase the following text has moved up to the same position, so the search resumes
    // there without advancing. All copies go at once, so a repeated entry in spans finds nothing
    // left.
    for (size_t at = text.find(span); at != std::u16string::npos; at = text.find(span, at))
      text.erase(at, span.size());
  }
  // The texts between a ">" and the next "<", each a paragraph.
  std::u16string out;
  // Text before the first ">" or after the last "<" is dropped, and input without any tags gives
  // an empty result.
  for (size_t from = 0;;) {
    size_t gt = text.find(u'>', from);
    if (gt == std::u16string::npos) break;
    size_t lt = text.find(u'<', gt + 1);
    if (lt == std::u16string::npos) break;
    std::u16string_view piece =
        TextTrim::Both(std::u16string_view(text).substr(gt + 1, lt - gt - 1));
    if (!piece.empty()) out += HZuvoExtension::Zuvo_FormatSpecialText(piece, 45) + u"\n\n";
    // Continuing from the "<" makes the next ">" found the end of that tag, so tag names and
    // attributes stay out of the paragraphs.
    from = lt;
  }
  // Removes the blank line that follows the last paragraph.
  return std::u16string(TextTrim::Both(out));
}

}  // namespace zuvo
