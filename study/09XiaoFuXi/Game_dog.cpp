/*
 * Runs a quiz as a chain of tasks, tweens and delayed calls on one component. Start fills the
 * references and launches the intro; QuestionShow opens the panel, and the end of that tween asks
 * the first question. From then on Next starts SetNext, which picks the step from isSecondGame and
 * QuestionStr: another part-one question, the pause between the parts, a part-two question or the
 * end. QuestionStr is used up from its front and refilled from tmpQuestionStr for part two. Option
 * characters travel in object names, which the sound cycle reads back.
 */
#include "study/09XiaoFuXi/Game_dog.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataDogGame.h"
#include "data/EnumGeneral.h"
#include "data/MyAudioType.h"
#include "data/MyWord.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "study/09XiaoFuXi/DogButton.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "util/TextTrim.h"

namespace zuvo {

engine::Ref<Game_dog> Game_dog::Instance;

namespace {

constexpr std::u16string_view kDogChild = u"dog";
constexpr std::u16string_view kSun = u"BG/日";
constexpr std::u16string_view kAnswerAudio = u"answerAudio";
constexpr std::u16string_view kOptionMark = u"mark";
constexpr std::u16string_view kOptionVoice = u"voice";
constexpr std::u16string_view kFirstPart = u"听音辨字";
constexpr std::u16string_view kSecondPart = u"认字辨音";
constexpr float kOptionGap = 0.33f;
constexpr float kPartTwoLabelSize = 69;
constexpr float kBigLabelSize = 300;
constexpr float kBigLabelSizeLong = 150;
constexpr engine::Vec2 kPartTwoCollider{175, 365};
constexpr engine::Vec2 kPartTwoOffset{0, 82};
// The lowest a bar stands on the link canvas (its height is 1242, its middle 0).
constexpr float kSubtitleFloor = -611;

std::u16string DogNumber(size_t n) {
  return engine::ToUtf16(std::to_string(n));
}
void DogShow(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
engine::Text* DogTextIn(engine::GameObject* g, bool inactive) {
  return g ? g->GetComponentInChildren<engine::Text>(inactive) : nullptr;
}
void DogSetText(const engine::Ref<engine::Text>& t, std::u16string value) {
  if (engine::Text* text = t.Get()) text->SetText(std::move(value));
}
// Puts commas between the options for the log: three characters come out as three characters and
// two commas. An empty string stays empty.
std::u16string DogJoin(std::u16string_view options) {
  std::u16string shown;
  for (char16_t c : options) shown += (shown.empty() ? u"" : u",") + std::u16string(1, c);
  return shown;
}
// The fill of `image` from 0 to 1 over `seconds`, ended with the game.
void DogFill(engine::Image* image, float seconds, engine::Component* link) {
  // An earlier fill of the same image is killed first, or two tweens would write the amount at
  // once. A length of 0, as for a missing clip, becomes 0.01 s, so the bar jumps to full.
  if (!image) return;
  engine::TweenManager::Current().Kill(engine::TweenId(image));
  image->SetFillAmount(0);
  engine::Ref<engine::Image> ref(image);
  engine::TweenProperty(
      ref, [](engine::Image& i) { return i.fillAmount; },
      [](engine::Image& i, float v) { i.SetFillAmount(v); }, 1.0f, std::max(seconds, 0.01f))
      .SetEase(engine::Ease::Linear)
      .SetLink(link);
}
// Walks up from `g` and stops before `top`, so the state of `top` itself doesn't count. SetUp
// relies on this to judge texts while their panel is still hidden.
bool DogActiveUnder(engine::GameObject* g, engine::GameObject* top) {
  for (; g && g != top; g = g->Parent())
    if (!g->ActiveSelf()) return false;
  return true;
}
// The tween has to go before the reset, or its next step would overwrite the 0.
void DogUnfill(engine::Image* image) {
  if (!image) return;
  engine::TweenManager::Current().Kill(engine::TweenId(image));
  image->SetFillAmount(0);
}

}  // namespace

void Game_dog::Describe(engine::FieldList<Game_dog>& f) {
  f.Field("btnAnswerDog", &Game_dog::btnAnswerDog)
      .Field("wordAnim", &Game_dog::wordAnim)
      .Field("voice", &Game_dog::voice)
      .Field("btnRightOrWrong", &Game_dog::btnRightOrWrong)
      .Field("targetPos", &Game_dog::targetPos)
      .Field("pyF", &Game_dog::pyF)
      .Field("wordF", &Game_dog::wordF)
      .Field("progressText", &Game_dog::progressText)
      .Field("linkTip", &Game_dog::linkTip);
}

void Game_dog::Register() {
  engine::ComponentType::Register<Game_dog>("Game_dog");
}

void Game_dog::Log(const std::u16string& line) {
  engine::Log::Info(u"[Game_dog] " + line);
}

// A destroyed object can still be reachable through Instance while its destruction is pending. It
// counts as gone here, which also makes a second Uninstall do nothing.
bool Game_dog::Exists() {
  Game_dog* g = Instance.Get();
  return g && !g->gameObject()->IsDestroyPending();
}

void Game_dog::Uninstall() {
  if (!Exists()) return;
  Game_dog* g = Instance.Get();
  g->StopAllCoroutines();
  engine::Destroy(g->gameObject());
}

void Game_dog::Awake() {
  Instance.Reset(this);
}

void Game_dog::OnDestroy() {
  // Instance is never cleared: its Ref empties with the object.
}

// A missing child is logged and returned as null. SetUp passes that on as empty references, so
// later code has to test each one before use.
engine::GameObject* Game_dog::RootChild(std::u16string_view path) const {
  engine::GameObject* g = gameObject()->Find(path);
  if (!g) Log(u"模板缺少[" + std::u16string(path) + u"]");
  return g;
}

// ---- set-up and intro -------------------------------------------------------------------------

void Game_dog::Start() {
  myAudioSource.Reset(gameObject()->GetComponent<engine::AudioSource>());
  SetUp();
  _intro = StartCoroutine(Intro(), "Game_dog.Intro");
}

// Order matters towards the end: the question list must be loaded before its size is written into
// the name of the progress text's object, and that name must be set before UpdateProgress reads
// it.
void Game_dog::SetUp() {
  GameLevel = 0;
  panelQuestion.Reset(RootChild(QUESTION));
  panel.Reset(RootChild(PANEL));
  engine::GameObject* dog = RootChild(kDogChild);
  animDog.Reset(dog ? dog->GetComponent<engine::Animator>() : nullptr);
  if (engine::GameObject* v = voice.Get()) {
    if (auto* b = v->GetComponent<engine::Button>()) {
      // The listener holds a Ref instead of `this`, so a click that arrives after the game is gone
      // finds it empty and does nothing.
      engine::Ref<Game_dog> self(this);
      b->onClick.AddListener([self] {
        if (Game_dog* me = self.Get()) me->PlayLoopZuCiClip();
      });
    }
    engine::GameObject* load = v->Find(VOICE_LOAD);
    _voiceProgressBar.Reset(load ? load->GetComponent<engine::Image>() : nullptr);
  }
  engine::GameObject* p = panel.Get();
  engine::GameObject* tipObject = p ? p->Find(TIP) : nullptr;
  tip.Reset(tipObject ? tipObject->GetComponent<engine::Text>() : nullptr);
  plate.Reset(p ? p->Find(PLATE) : nullptr);
  PlateAperture.Reset(RootChild(APERTURE));
  panelGuBianJin.Reset(p ? p->Find(PANEL_GU_BUAN_JIN) : nullptr);
  if (engine::GameObject* big = panelGuBianJin.Get())
    if (engine::GameObject* t = big->Find(u"Text"))
      textQuestionForSecondGame.Reset(t->GetComponent<engine::Text>());
  // Each 3 s loop adds another -180 degrees to the last one, so the ring makes a full turn in 6 s
  // without springing back.
  if (engine::GameObject* ring = PlateAperture.Get())
    engine::TweenLocalRotate(ring, {0, 0, -180}, 3, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetLink(this);
  ani.clear();
  // Inactive dishes are collected too, since DoRightAction activates them one by one. The order of
  // this list is the order of serving: ani[0] goes with GameLevel 0.
  if (engine::GameObject* dishes = plate.Get())
    for (engine::TweenAnimation* a : dishes->GetComponentsInChildren<engine::TweenAnimation>(true))
      ani.emplace_back(a);
  // Order and count matter: AnswerValue pairs answerText[i] with btnAnswerDog[i]. The progress
  // text lies outside this pairing and is left out, as it would shift the indexes after it.
  answerText.clear();
  // The active texts of "Panel/Question" (the panel itself still hidden): every object from the
  // text up to it active.
  if (engine::GameObject* q = panelQuestion.Get())
    for (engine::Text* t : q->GetComponentsInChildren<engine::Text>(true))
      if (t != progressText.Get() && DogActiveUnder(t->gameObject(), q)) answerText.emplace_back(t);
  if (answerText.size() < kFirstGameAnswerCount || btnAnswerDog.size() < kFirstGameAnswerCount)
    Log(u"模板的答案少于四个");
  QuestionStr = HZuvo::Me().Dashboard().reviewWords();
  // Kept whole while QuestionStr shrinks; BetweenParts copies it back so that part two asks the
  // same characters in the same order.
  tmpQuestionStr = QuestionStr;
  if (engine::Text* t = progressText.Get()) t->gameObject()->SetName(DogNumber(QuestionStr.size()));
  UpdateProgress();
}

engine::Task Game_dog::Intro() {
  engine::AudioSource* source = myAudioSource.Get();
  if (source) {
    source->SetClip(HZuvo::Me().GetAudioBySO(6, 0));
    source->Play();
  }
  engine::Ref<engine::AudioSource> held(source);
  // A missing or destroyed audio source counts as quiet, so the intro goes on to the first
  // question instead of waiting forever.
  std::function<bool()> quiet = [held] {
    engine::AudioSource* s = held.Get();
    return !s || !s->IsPlaying();
  };
  co_await engine::Until(quiet);
  // The handle is emptied before the call because QuestionShow stops a running `_intro`, which at
  // this point would be the very task that is calling it.
  _intro = engine::TaskHandle{};
  QuestionShow();
}

// Reached from the intro's end or from a press during it. In the second case the intro task is
// stopped, or it would open the part again once its clip ended.
void Game_dog::QuestionShow() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HideProgressBar();
  if (_intro.IsRunning()) StopCoroutine(_intro);
  _intro = engine::TaskHandle{};
  if (engine::Text* t = linkTip.Get()) {
    t->gameObject()->SetActive(true);
    DogShow(t->gameObject()->Parent(), true);
    t->SetText(std::u16string(kFirstPart));
  }
  // These are the objects directly under the game's root. The plate inside the panel is a
  // different object with the same name, and it is shown a few lines below.
  for (std::u16string_view name : {kSun, APERTURE, PLATE}) DogShow(gameObject()->Find(name), false);
  engine::GameObject* p = panel.Get();
  DogShow(p, true);
  DogShow(gameObject()->Find(kDogChild), false);
  DogShow(plate.Get(), true);
  Log(u"开始 " + std::u16string(kFirstPart));
  // StartGame is reached only when the tween below completes, so without a panel no question is
  // asked.
  if (!p) return;
  engine::Ref<Game_dog> self(this);
  engine::TweenScale(p, 1.0f, kPanelOpen).SetLink(this).OnComplete([self] {
    if (Game_dog* me = self.Get()) me->StartGame();
  });
}

// NextLevel must come first: it sets rightAnswer, from which AnswerValue builds the options and
// the subtitle.
void Game_dog::StartGame() {
  DogShow(panelQuestion.Get(), true);
  NextLevel();
  AnswerValue();
}

// ---- part one ---------------------------------------------------------------------------------

void Game_dog::NextLevel() {
  HZuvo& facade = HZuvo::Me();
  // One UTF-16 unit is taken as one character here and wherever options are split, so the list has
  // to consist of characters that fit in a single unit. The character stays in QuestionStr until
  // RemoveAndAddQuestionStr takes it off.
  rightAnswer = QuestionStr.substr(0, 1);
  if (engine::Text* t = DogTextIn(voice.Get(), true))
    t->SetText(facade.GetPinYinByWord(rightAnswer));
  rightClip = facade.GetAudioByType(rightAnswer, MyAudioType::ZuCi, UserType::CurrentLink);
  // The clip is stored twice: the source's clip is what gets played, and rightClip gives the
  // length of the progress bar. Both must be set before the prompt starts below.
  if (engine::AudioSource* s = myAudioSource.Get()) s->SetClip(rightClip);
  PlayLoopZuCiClip();
}

// Undoes the look that DoRightAction leaves behind (pinyin in the large text, voice button
// hidden), then plays at once and repeats. Starting at 0 s, the prompt is heard at 0, 5, 10 s and
// so on.
void Game_dog::PlayLoopZuCiClip() {
  DogSetText(textQuestionForSecondGame, u"");
  DogShow(voice.Get(), true);
  if (_repeat.IsRunning()) StopCoroutine(_repeat);
  PlayAudioAndAnim_Imp();
  InvokePrompt(_audioInterval);
}

void Game_dog::PlayAudioAndAnim_Imp() {
  engine::AudioSource* s = myAudioSource.Get();
  if (s && s->Clip()) HZuvo::Me().PlayLouderAudioByType(s->Clip());
  DogFill(_voiceProgressBar.Get(), rightClip ? rightClip->Length() : 0, this);
}

// The running repetition is replaced, so two prompts never overlap through `_repeat`.
void Game_dog::InvokePrompt(float delay) {
  if (_repeat.IsRunning()) StopCoroutine(_repeat);
  _repeat = StartCoroutine(Repeat(delay), "Game_dog.Prompt");
}

engine::Task Game_dog::Repeat(float delay) {
  // Only the first wait uses `delay`; later ones use the fixed interval. After a wrong tap with a
  // delay of 1.7 the prompt comes at 1.7, 6.7 and 11.7 s.
  for (float wait = delay;; wait = _audioInterval) {
    co_await engine::Seconds(wait);
    PlayAudioAndAnim_Imp();
  }
}

// A later request replaces the pending one, so two quick calls lead to one change of question,
// timed from the second.
void Game_dog::InvokeNext(float delay) {
  if (_next.IsRunning()) StopCoroutine(_next);
  _next = StartCoroutine(After(delay), "Game_dog.Next");
}

engine::Task Game_dog::After(float delay) {
  co_await engine::Seconds(delay);
  Next();
}

void Game_dog::CancelInvokes() {
  if (_repeat.IsRunning()) StopCoroutine(_repeat);
  if (_next.IsRunning()) StopCoroutine(_next);
}

// Clears the traces of the last question: tint, right or wrong mark and disabled collider. It
// hides the marks that RemoveAndAddQuestionStr looks at, so that method has to run before the next
// question is set up.
void Game_dog::ResetButtons() {
  for (size_t i = 0; i < btnAnswerDog.size(); ++i) {
    DogButton* b = btnAnswerDog[i].Get();
    if (!b) continue;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) {
      // A colour tween still running on the image would otherwise paint over the white.
      engine::TweenManager::Current().Kill(engine::TweenId(image));
      image->color = engine::Color::White();
    }
    if (i < btnRightOrWrong.size()) DogShow(btnRightOrWrong[i].Get(), false);
    if (auto* c = b->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
  }
}

void Game_dog::AnswerValue() {
  HZuvo& facade = HZuvo::Me();
  ResetButtons();
  _options = HZuvoExtension::Zuvo_RandomMyself(
      facade.GenerateAllOptionsAndShuffle(rightAnswer, kFirstGameAnswerCount));
  // Text i, its object and button i all receive option i, so the button's name tells which
  // character it stands for. If fewer options than texts come back, the rest get an empty string.
  for (size_t i = 0; i < answerText.size(); ++i) {
    engine::Text* t = answerText[i].Get();
    if (!t) continue;
    const std::u16string option = i < _options.size() ? _options.substr(i, 1) : u"";
    t->SetText(option);
    t->gameObject()->SetName(option);
    if (i < btnAnswerDog.size())
      if (DogButton* b = btnAnswerDog[i].Get()) b->gameObject()->SetName(option);
  }
  SubtitleFor(rightAnswer);
  Log(std::u16string(kFirstPart) + u" 题目[" + rightAnswer + u"] 选项[" + DogJoin(_options) + u"]");
}

void Game_dog::SubtitleFor(const std::u16string& word) {
  HZuvo& facade = HZuvo::Me();
  // The first call creates the bar with its word already in it and returns early. Later calls only
  // rewrite the text of its second child, so the placing below is done once per bar.
  if (!_bottomSubtitle) {
    const float scale = facade.IsWidePhone() ? 0.75f : facade.IsNormalPhone() ? 1.0f : 1.25f;
    engine::GameObject* bar = facade.CreateBottomSubtitleOfZuci(word, gameObject(), scale, true);
    if (!bar) return;
    // Made on the overlay canvas and moved here keeping its place in screen pixels, which on the
    // world link canvas is far off the screen: it keeps its rectangle instead.
    engine::GameObject* overlay = facade.GetCanvas();
    const engine::Vec3 at =
        overlay ? overlay->InverseTransformPoint(bar->Position()) : engine::Vec3{};
    bar->SetParent(gameObject(), false);
    bar->SetLocalScale({scale, scale, 1});
    bar->SetLocalEulerAngles({0, 0, 0});
    // Its place is scaled with it: on a pad (scale 1.25) that is below the link area's bottom,
    // so it is raised to stand on it.
    float y = at.y;
    if (auto* r = bar->GetComponent<engine::RectTransform>())
      y = std::max(y, kSubtitleFloor + r->SizeDelta().y * scale / 2);
    bar->SetLocalPosition({at.x, y, 0});
    _bottomSubtitle.Reset(bar);
    return;
  }
  // The rich label: each occurrence of the character becomes its pinyin in the pinyin font.
  const MyWord record = facade.GetConfigByWord(word);
  std::u16string words = record.zuCi;
  const std::u16string marked = u" " + HZuvoExtension::Zuvo_AddPyFont(record.pinYin) + u" ";
  // The search resumes behind the inserted text, so the insertion itself is never searched. An
  // empty word must be kept out: it matches at every position, and the loop would insert without
  // end.
  if (!word.empty())
    for (size_t p = words.find(word); p != std::u16string::npos;
         p = words.find(word, p + marked.size()))
      words.replace(p, word.size(), marked);
  engine::GameObject* bar = _bottomSubtitle.Get();
  if (engine::Text* rich =
          bar->ChildCount() > 1 ? bar->Child(1)->GetComponent<engine::Text>() : nullptr)
    rich->SetText(std::u16string(TextTrim::Both(words)));
}

void Game_dog::DoRightAction() {
  HZuvo& facade = HZuvo::Me();
  if (_repeat.IsRunning()) StopCoroutine(_repeat);
  // The wait is the value returned by PlaySingleWordAudio plus 0.5 s: for 1.2 the question changes
  // after 1.7 s. The prompt is stopped first so that it can't sound in between.
  InvokeNext(facade.PlaySingleWordAudio(rightAnswer) + kAfterRightExtra);
  DogShow(voice.Get(), false);
  DogSetText(textQuestionForSecondGame, facade.GetPinYinByWord(rightAnswer));
  if (engine::Image* big = panelGuBianJin ? panelGuBianJin->GetComponent<engine::Image>() : nullptr)
    big->color.a = 1;
  // GameLevel is the zero-based index of the dish. Once it has passed the last dish, right answers
  // add nothing more to the plate.
  if (GameLevel < static_cast<int>(ani.size()))
    if (engine::TweenAnimation* dish = ani[static_cast<size_t>(GameLevel)].Get()) {
      dish->gameObject()->SetActive(true);
      Log(u"上菜 " + DogNumber(static_cast<size_t>(GameLevel) + 1));
    }
}

void Game_dog::DoErrorAction(std::u16string_view tapped) {
  // Part two is left untouched here: neither pending calls nor sound change.
  if (isSecondGame) return;
  CancelInvokes();
  HZuvo::Me().PlaySingleWordAudio(tapped);
  // CancelInvokes may just have dropped the change of question that follows a right answer. With
  // isRightStatus set it is scheduled again, or the game would stay on the answered question.
  if (isRightStatus)
    InvokeNext(kAfterWrong);
  else
    InvokePrompt(kAfterWrong);
}

void Game_dog::RemoveAndAddQuestionStr(std::u16string_view answered) {
  // Only the head of the list is removed, and only if it matches. With three characters left and
  // the first one answered, two remain; any other character leaves the list as it is.
  if (!answered.empty() && QuestionStr.starts_with(answered)) QuestionStr.erase(0, answered.size());
  std::shared_ptr<engine::Sprite> wrong;
  // The first button that has at least two sprites supplies the one for a wrong answer, at index
  // 1. If none has, `wrong` stays null and nothing counts as missed.
  for (const auto& b : btnAnswerDog)
    if (DogButton* button = b.Get();
        button && button->res && button->res->rightOrError.size() > 1) {
      wrong = button->res->rightOrError[1];
      break;
    }
  bool missed = false;
  // A wrong tap is recognised by what is on screen: an active mark whose sprite is the same object
  // as `wrong`. No separate flag is kept, so hiding the marks earlier would lose the miss.
  for (const auto& m : btnRightOrWrong) {
    engine::GameObject* mark = m.Get();
    if (!mark || !mark->ActiveSelf()) continue;
    auto* image = mark->GetComponent<engine::Image>();
    if (image && wrong && image->sprite == wrong) missed = true;
  }
  if (!missed) return;
  DashboardMono& dashboard = HZuvo::Me().Dashboard();
  std::u16string& list = isSecondGame ? dashboard.notMasterPinYin : dashboard.notMasterZiXing;
  // A character already on the list isn't added twice. An empty `answered` is found in any string,
  // so it adds nothing either.
  if (list.find(answered) == std::u16string::npos) list += answered;
}

// The total comes from the object's name, where SetUp wrote it, because QuestionStr itself
// shrinks. With 10 in all and 7 left the text reads "4 / 10".
void Game_dog::UpdateProgress() {
  engine::Text* t = progressText.Get();
  if (!t) return;
  size_t total = 0;
  try {
    total = std::stoul(engine::ToUtf8(t->gameObject()->Name()));
  } catch (...) {
    total = tmpQuestionStr.size();
  }
  // Capped so that the unsigned subtraction below can't wrap around when the list is longer than
  // the total.
  const size_t left = std::min(QuestionStr.size(), total);
  t->SetText(DogNumber(total - left + 1) + u" / " + DogNumber(total));
}

// ---- the change of question -------------------------------------------------------------------

void Game_dog::Next() {
  if (_over) return;
  StartCoroutine(SetNext(), "Game_dog.SetNext");
}

// Nothing here takes the answered character off QuestionStr. RemoveAndAddQuestionStr must have
// done so, or the same character is asked again.
engine::Task Game_dog::SetNext() {
  UpdateProgress();
  isRightStatus = false;
  if (engine::GameObject* w = wordAnim.Get()) engine::Destroy(w);
  DogShow(voice.Get(), false);
  if (engine::Image* big = panelGuBianJin ? panelGuBianJin->GetComponent<engine::Image>() : nullptr)
    big->color.a = 0;
  // Counts on through both parts, as BetweenParts doesn't reset it: with 10 characters part two
  // begins at level 10.
  ++GameLevel;
  if (!isSecondGame && !QuestionStr.empty()) {
    NextLevel();
    AnswerValue();
    co_return;
  }
  if (!isSecondGame) {
    co_await BetweenParts();
    co_return;
  }
  if (!QuestionStr.empty()) {
    SecondQuestion();
    co_return;
  }
  DogShow(_bottomSubtitle.Get(), false);
  GameOver();
}

// The list is refilled before UpdateProgress, so the count starts again at 1. isSecondGame is set
// before the wait, so that a SetNext running meanwhile already takes the part-two branch.
engine::Task Game_dog::BetweenParts() {
  if (_repeat.IsRunning()) StopCoroutine(_repeat);
  isSecondGame = true;
  QuestionStr = tmpQuestionStr;
  UpdateProgress();
  DogShow(_bottomSubtitle.Get(), false);
  DogSetText(textQuestionForSecondGame, u"");
  if (engine::Text* t = tip.Get()) {
    DogShow(t->gameObject()->Parent(), true);
    DogShow(t->gameObject(), true);
    t->SetText(std::u16string(kSecondPart));
  }
  DogSetText(linkTip, std::u16string(kSecondPart));
  DogShow(panelQuestion.Get(), false);
  Log(u"开始 " + std::u16string(kSecondPart));
  co_await engine::Seconds(kBetweenParts);
  if (engine::Text* t = tip.Get()) DogShow(t->gameObject()->Parent(), false);
  DogShow(panelQuestion.Get(), true);
  if (engine::Text* big = textQuestionForSecondGame.Get()) {
    big->font = wordF;
    big->fontSize = kBigLabelSize;
  }
  // The switch of labels is made once here; from now on SecondQuestion writes the words into the
  // first child, while part one wrote into the second.
  if (engine::GameObject* bar = _bottomSubtitle.Get()) {
    bar->SetActive(true);
    // Its plain label instead of the rich one.
    if (bar->ChildCount() > 0) bar->Child(0)->SetActive(true);
    if (bar->ChildCount() > 1) bar->Child(1)->SetActive(false);
  }
  SecondQuestion();
}

// ---- part two ---------------------------------------------------------------------------------

void Game_dog::SecondQuestion() {
  HZuvo& facade = HZuvo::Me();
  // Rebuilt for each question. Entry i has to belong to btnAnswerDog[i], because the naming below
  // and SoundCycle pair the two lists by index.
  _wordAnswerForSecondGame.clear();
  for (size_t i = 0; i < btnAnswerDog.size(); ++i) {
    DogButton* b = btnAnswerDog[i].Get();
    if (!b) continue;
    engine::GameObject* button = b->gameObject();
    // Part one uses four buttons and part two only two, so buttons 2 and 3 are hidden, together
    // with their parent where there is one.
    if (i >= static_cast<size_t>(_secondGameAnswerCount)) {
      DogShow(button->Parent() ? button->Parent() : button, false);
      continue;
    }
    if (i < answerText.size())
      DogShow(answerText[i] ? answerText[i]->gameObject() : nullptr, false);
    engine::GameObject* speaker = button->Find(kAnswerAudio);
    if (!speaker) continue;
    speaker->SetActive(true);
    if (auto* icon = speaker->GetComponent<engine::Image>()) icon->SetEnabled(true);
    engine::Text* label = DogTextIn(speaker, true);
    if (!label) continue;
    label->gameObject()->SetActive(true);
    _wordAnswerForSecondGame.emplace_back(label);
  }
  if (engine::GameObject* w = wordAnim.Get()) engine::Destroy(w);
  rightAnswer = QuestionStr.substr(0, 1);
  if (engine::Text* big = textQuestionForSecondGame.Get()) {
    big->SetText(rightAnswer);
    big->fontSize = rightAnswer.size() >= 2 ? kBigLabelSizeLong : kBigLabelSize;
  }
  ResetButtons();
  // Part two gives the buttons another touch area than part one, and ResetButtons doesn't restore
  // the old one.
  for (const auto& b : btnAnswerDog)
    if (DogButton* button = b.Get())
      if (auto* box = button->gameObject()->GetComponent<engine::BoxCollider2D>()) {
        box->size = kPartTwoCollider;
        box->offset = kPartTwoOffset;
      }
  if (engine::GameObject* bar = _bottomSubtitle.Get())
    if (engine::Text* plain =
            bar->ChildCount() > 0 ? bar->Child(0)->GetComponent<engine::Text>() : nullptr)
      plain->SetText(std::u16string(TextTrim::Both(facade.GetConfigByWord(rightAnswer).zuCi)));
  _options = HZuvoExtension::Zuvo_RandomMyself(
      facade.GenerateAllOptionsAndShuffle(rightAnswer, _secondGameAnswerCount));
  for (size_t i = 0; i < _wordAnswerForSecondGame.size(); ++i) {
    const std::u16string option = i < _options.size() ? _options.substr(i, 1) : u"";
    // The new name also removes a wrong marker left from the previous question, which would make
    // SoundCycle skip this option.
    if (i < btnAnswerDog.size())
      if (DogButton* b = btnAnswerDog[i].Get()) b->gameObject()->SetName(option);
    engine::Text* label = _wordAnswerForSecondGame[i].Get();
    if (!label) continue;
    // The name keeps the character while the text shows only its pinyin; SoundCycle needs the
    // character to find the clip.
    label->gameObject()->SetName(option);
    label->SetText(facade.GetPinYinByWord(option));
    label->font = pyF;
    label->fontSize = kPartTwoLabelSize;
  }
  // Started after the naming above, since the cycle takes both the option and the wrong marker
  // from the names.
  StartCoroutine(SoundCycle(), "Game_dog.SoundCycle");
  for (const auto& l : _wordAnswerForSecondGame)
    if (engine::Text* label = l.Get())
      if (engine::GameObject* parent = label->gameObject()->Parent())
        engine::TweenScale(parent, 1.0f, 0.5f).SetLink(this);
  Log(std::u16string(kSecondPart) + u" 题目[" + rightAnswer + u"] 选项[" + DogJoin(_options) +
      u"]");
}

engine::Task Game_dog::SoundCycle() {
  HZuvo& facade = HZuvo::Me();
  const size_t count = _wordAnswerForSecondGame.size();
  // Goes round the options until none is left: with two labels `at` runs 0, 1, 0, 1. With no
  // labels the task ends at once.
  for (size_t at = 0; count > 0; at = (at + 1) % count) {
    // The labels whose button took a wrong tap are left out.
    bool any = false;
    // This check ends the task when every button is marked wrong. Otherwise the loop would skip
    // from one to the next without ever reaching the wait, and the main thread would hang.
    for (size_t i = 0; i < count && !any; ++i) {
      DogButton* b = i < btnAnswerDog.size() ? btnAnswerDog[i].Get() : nullptr;
      any = b && b->gameObject()->Name().find(DogButton::kWrong) == std::u16string::npos;
    }
    if (!any) co_return;
    DogButton* button = at < btnAnswerDog.size() ? btnAnswerDog[at].Get() : nullptr;
    engine::Text* label = _wordAnswerForSecondGame[at].Get();
    if (!button || !label ||
        button->gameObject()->Name().find(DogButton::kWrong) != std::u16string::npos)
      continue;
    engine::GameObject* speaker = label->gameObject()->Parent();
    engine::GameObject* fillObject = speaker ? speaker->Find(kOptionVoice) : nullptr;
    engine::Image* fill = fillObject ? fillObject->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* mark = label->gameObject()->Find(kOptionMark);
    const std::u16string option = label->gameObject()->Name();
    std::shared_ptr<engine::AudioClip> clip =
        facade.GetAudioByType(option, MyAudioType::ZuCi, UserType::CurrentLink);
    const float length = clip ? clip->Length() : 0;
    DogShow(fillObject, true);
    DogFill(fill, length, this);
    facade.PlayLouderAudioByType(clip);
    if (mark) {
      mark->SetActive(true);
      if (auto* pointer = mark->GetComponent<engine::TweenAnimation>()) pointer->Restart();
    }
    Log(u"读选项[" + option + u"]");
    // Held as Refs because the objects may be destroyed during the wait, after which the plain
    // pointers must not be used.
    engine::Ref<engine::GameObject> heldFill(fillObject);
    engine::Ref<engine::GameObject> heldMark(mark);
    // With a clip of 1.2 s the next option starts after 1.53 s. A missing clip leaves just the
    // 0.33 s gap.
    co_await engine::Seconds(length + kOptionGap);
    DogShow(heldMark.Get(), false);
    if (engine::GameObject* f = heldFill.Get()) {
      f->SetActive(false);
      DogUnfill(f->GetComponent<engine::Image>());
    }
  }
}

// Does the same clean-up that SoundCycle does after its wait, but for every label, which matters
// when that task is stopped before it gets there.
void Game_dog::ResetAnswerForSecondPart() {
  for (const auto& l : _wordAnswerForSecondGame) {
    engine::Text* label = l.Get();
    if (!label) continue;
    DogShow(label->gameObject()->Find(kOptionMark), false);
    engine::GameObject* speaker = label->gameObject()->Parent();
    if (engine::GameObject* f = speaker ? speaker->Find(kOptionVoice) : nullptr) {
      f->SetActive(false);
      DogUnfill(f->GetComponent<engine::Image>());
    }
  }
}

// `word` is compared with the label's text, which is the pinyin, and not with the character in its
// name. An empty `word` only brings the sizes back to 1.
void Game_dog::StopAllOptionsAnimation(std::u16string_view word) {
  for (const auto& l : _wordAnswerForSecondGame) {
    engine::Text* label = l.Get();
    engine::GameObject* parent = label ? label->gameObject()->Parent() : nullptr;
    if (!parent) continue;
    engine::TweenManager::Current().Kill(engine::TweenId(parent));
    engine::TweenScale(parent, 1.0f, 0.5f).SetLink(this);
    if (!word.empty() && label->text == word)
      HZuvoExtension::Zuvo_DoLoop(engine::TweenScale(parent, 1.5f, 1)).SetLink(this);
  }
}

// ---- the end ----------------------------------------------------------------------------------

float Game_dog::GameOver() {
  // A second call changes nothing, so the end show and its report can't be started twice from
  // here.
  if (_over) return 1;
  _over = true;
  CancelInvokes();
  // The plate is moved out of the panel before the panel is hidden, or it would disappear with it.
  if (engine::GameObject* p = plate.Get()) p->SetParent(gameObject(), true);
  DogShow(panel.Get(), false);
  DogShow(gameObject()->Find(kDogChild), true);
  if (engine::Animator* a = animDog.Get()) a->SetBool("iseat", true);
  if (engine::GameObject* p = plate.Get()) {
    engine::TweenScale(p, 0.0f, 1).SetLink(this);
    // The target's local position is used as it stands, so targetPos has to share the plate's new
    // parent space, that of the game's object.
    if (engine::GameObject* to = targetPos.Get())
      engine::TweenLocalMove(p, to->LocalPosition(), 1).SetLink(this);
  }
  Log(u"小狗吃饭");
  StartCoroutine(EndShow(), "Game_dog.EndShow");
  // The value covers the plate's shrinking and moving; EndShow takes 1 + 2 = 3 s before the game
  // is removed.
  return 1;
}

engine::Task Game_dog::EndShow() {
  co_await engine::Seconds(1);
  if (engine::Animator* a = animDog.Get()) a->SetBool("isrun", true);
  Log(u"小狗跑走");
  co_await engine::Seconds(2);
  // Uninstall stops the tasks and destroys the game's object first, so by the time the driver is
  // told, Exists already returns false. The call after it uses no member.
  Uninstall();
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::GameXiaoFuXi_Finish);
}

}  // namespace zuvo
