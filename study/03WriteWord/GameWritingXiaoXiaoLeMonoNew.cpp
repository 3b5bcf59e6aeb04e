/*
 * Runs the tracing match for one character. Awake picks the word, loads its pictures and raises
 * the init event; strokes are grouped into screens and fruits are laid along them. A press goes
 * through OnFruitDown and a release through OnFruitUp, where a passed stroke sends its fruits to
 * the ring and moves `_currentStroke` on. After a screen's last stroke the strokes fly to the
 * frame, the ring bursts, and AfterCurrentScreen_Finish opens the next screen or ends the match.
 * Controller events and delayed calls link these steps, so `_currentStroke` and
 * `_currentScreenIndex` have to advance in step.
 */
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"

#include <algorithm>
#include <cmath>
#include "study/03WriteWord/MatchChildren.h"

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataGameXXL.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "data/WordGroupScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/03WriteWord/CheckIfInBoxArea.h"
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"
#include "study/03WriteWord/XXLFruitRing_zandor_20260817.h"
#include "study/03WriteWord/XXLReviewControllerMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using engine::GameObject;

// An object can be marked for destruction and still be reachable, so a null check alone would let
// a dying fruit be repainted, tweened or counted.
bool MatchAlive(const GameObject* g) {
  return g && !g->IsDestroyPending();
}

bool Has(std::u16string_view name, std::u16string_view part) {
  return name.find(part) != std::u16string_view::npos;
}

std::u16string Number(int n) {
  return engine::ToUtf16(std::to_string(n));
}

}  // namespace

void GameWritingXiaoXiaoLeMonoNew::Describe(engine::FieldList<GameWritingXiaoXiaoLeMonoNew>& f) {
  // `countDown` is inherited, so its member pointer has the base class's type; the cast turns it
  // into a pointer to a member of this class, like the other fields.
  f.Field("countDown", static_cast<engine::Ref<engine::GameObject> GameWritingXiaoXiaoLeMonoNew::*>(
                           &GameWritingXiaoXiaoLeBase::countDown))
      .Field("boxArea", &GameWritingXiaoXiaoLeMonoNew::boxArea)
      .Field("fruitModel", &GameWritingXiaoXiaoLeMonoNew::fruitModel)
      .Field("waterSplash", &GameWritingXiaoXiaoLeMonoNew::waterSplash)
      .Field("grid", &GameWritingXiaoXiaoLeMonoNew::grid)
      .Field("fruitStartPar", &GameWritingXiaoXiaoLeMonoNew::fruitStartPar)
      .Field("fruitEndPar", &GameWritingXiaoXiaoLeMonoNew::fruitEndPar)
      .Field("remainingText", &GameWritingXiaoXiaoLeMonoNew::remainingText);
}

FlowLineGameWriting& GameWritingXiaoXiaoLeMonoNew::Controller() const {
  return FlowLineGameWriting::Instance();
}

// ---- screens --------------------------------------------------------------------------------

std::vector<int> GameWritingXiaoXiaoLeMonoNew::ScreensFromWordGroup(std::u16string_view wordGroup,
                                                                    int strokeCount) {
  return WordGroupScreens(wordGroup, strokeCount);
}

// `_allScreenIntList` holds running ends, not sizes: {3, 5} means strokes 0 to 2 on screen 0 and
// strokes 3 to 4 on screen 1. An index out of range gives the last end, and an empty list gives 0.
int GameWritingXiaoXiaoLeMonoNew::ScreenEnd(int screen) const {
  if (screen < 0 || screen >= static_cast<int>(_allScreenIntList.size()))
    return _allScreenIntList.empty() ? 0 : _allScreenIntList.back();
  return _allScreenIntList[static_cast<size_t>(screen)];
}

// ---- wake -----------------------------------------------------------------------------------

bool GameWritingXiaoXiaoLeMonoNew::HasFruitLayout(std::u16string_view word) {
  HZuvo& facade = HZuvo::Me();
  std::shared_ptr<DataWordBase> so = facade.GetSOByWord(word);
  const size_t strokes = facade.GetWordStrokes(word).size();
  // Fruits and stroke scales are read by stroke index, so both lists must reach at least the
  // stroke count. Extra entries are accepted; a word with no strokes is not.
  return so && !so->ConfigFruitTran.empty() && strokes > 0 &&
         so->ConfigFruitTran.size() >= strokes && so->ConfigStrokeTran.size() >= strokes;
}

void GameWritingXiaoXiaoLeMonoNew::Awake() {
  FlowLineGameWriting& writing = Controller();
  // Registered before the init event below, which is raised on the controller and needs to find
  // this match there.
  writing.RegisterXXL(this);
  HZuvo& facade = HZuvo::Me();
  DashboardMono& dashboard = facade.Dashboard();
  // With words queued, the first UTF-16 unit is played and the rest is shown as remaining: "山水火"
  // plays "山" and shows "水火". With an empty queue the saved current word is used, and only then is
  // the music started.
  if (dashboard.xxlRemaningWords.empty()) {
    _currentWord = HPrefs::Me().CurrentWord();
    _playMusic = true;  // the source is enabled after the wake
  } else {
    _currentWord = dashboard.xxlRemaningWords.substr(0, 1);
    if (engine::Text* rest = remainingText.Get()) rest->text = dashboard.xxlRemaningWords.substr(1);
  }
  currentSO = facade.GetSOByWord(_currentWord);
  // In the batch review the review's object takes the character as its name ("下一个" reads it).
  if (facade.IsInXXLReviewScene())
    if (XXLReviewControllerMono* review = XXLReviewControllerMono::OnStudyScene())
      review->gameObject()->SetName(_currentWord);
  if (!HasFruitLayout(_currentWord)) {
    IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(_currentWord, u"", true) +
                       u"没有水果配置，跳过消消乐复习");
    // Ends on the next frame: the driver is still making this link.
    HZuvoExtension::MyInvoke(
        this, [] { FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_EndOfGame); }, 0);
    return;
  }
  // Missing picture data is logged but does not stop the match: the methods that paint fruits
  // check this pointer and leave the sprites as they are.
  allfruitImageData = facade.MyLoad<DataGameXXL>(kFruitData, UserType::CurrentLink);
  if (!allfruitImageData)
    engine::Log::Error("[GameWritingXiaoXiaoLeMonoNew] no fruit pictures at " +
                       engine::ToUtf8(kFruitData));
  // `currentSO` is not null here, because HasFruitLayout has just accepted the same word. The
  // remainder keeps the starting colour group in range whatever the number of entries, and gives
  // the same word the same first colour each time.
  _currentFruitIndex =
      static_cast<int>(currentSO->GOSOForStroke.size() % FRUIT_COLOR_GROUP_COUNT_20260527);
  // The order matters: CreateExplosionEffectWithoutDestroy indexes this list with the colour group
  // number, so the entries have to follow the order of the groups in the picture data.
  if (DataGameXXL* d = allfruitImageData.get())
    fruitExplosionParticles = {d->orangeParticles, d->purpleParticles, d->redParticles,
                               d->GreenParticles,  d->blueParticles,   d->yellowParticles};
  writing.OnCall(EnumGameXXL::XXL_Init);
  // An init without stroke data reports at once, and the report drops the controller: look it
  // up again rather than through the reference taken above.
  if (!FlowLineGameWriting::HasInstance() || Controller().xxl.Get() != this) return;
  // The grid is laid over the stroke frame in world space. The remaining-words text then goes 100
  // local units to its right, so it must be placed after the grid has moved.
  GameObject* g = grid.Get();
  if (GameObject* frame = Controller().StrokeFrameParentGO.Get(); g && frame)
    g->SetPosition(frame->Position());
  if (engine::Text* rest = remainingText.Get(); rest && g)
    rest->gameObject()->SetLocalPosition({g->LocalPosition().x + 100, g->LocalPosition().y, 0});
}

void GameWritingXiaoXiaoLeMonoNew::Start() {
  // Set only when the word came from the saved setting, so a run through queued words does not
  // start the music here.
  if (!_playMusic) return;
  if (auto* music = gameObject()->GetComponent<engine::AudioSource>()) music->Play();
}

// ---- strokes, screens and fruits ------------------------------------------------------------

std::vector<engine::Ref<engine::Image>> GameWritingXiaoXiaoLeMonoNew::CreateAllDragableStroke() {
  FlowLineGameWriting& writing = Controller();
  std::vector<engine::Ref<engine::Image>> list = writing.GetImageGOList(gameObject(), currentSO);
  // Order comes before the split into screens: the ends in `_allScreenIntList` are positions in
  // this list, so an unsorted list would put strokes on the wrong screens.
  writing.ArrangeGOListInOrder(list, currentSO);
  writing.SetFillInfoForAllStrokes(list, _currentWord);
  _allScreenIntList =
      ScreensFromWordGroup(currentSO ? currentSO->WordGroup : u"", static_cast<int>(list.size()));
  int from = 0;
  for (size_t k = 0; k < _allScreenIntList.size(); ++k) {
    GameObject* screen = GameObject::Create(u"第" + Number(static_cast<int>(k)) + u"屏");
    screen->SetParent(gameObject(), true);
    // Recorded straight after the parent is set, before the box or a wide phone changes it.
    // Keeping the world scale while reparenting can make this local scale differ from 1, so it
    // cannot be assumed later.
    _screenDesignScale[screen->InstanceId()] = screen->LocalScale().x;
    for (int i = from; i < _allScreenIntList[k] && i < static_cast<int>(list.size()); ++i) {
      engine::Image* image = list[static_cast<size_t>(i)].Get();
      if (!image) continue;
      // The world placement is kept, so a stroke stays where the character puts it; the screen is
      // centred on its strokes once they are all attached.
      image->gameObject()->SetParent(screen, true);
      image->gameObject()->SetTag(kFruitTag);
      image->color = HZuvo::GetColorByBg();
      // Starts empty; DoRightAction fills it to 1 when the stroke is passed.
      image->fillAmount = 0;
    }
    HZuvoExtension::Zuvo_CenterOnChildren(screen);
    // The next screen starts where this one ended: with ends {3, 5} the second pass takes strokes
    // 3 and 4.
    from = _allScreenIntList[k];
  }
  return list;
}

void GameWritingXiaoXiaoLeMonoNew::CreateAllFruit(
    const std::vector<engine::Ref<engine::Image>>& strokes) {
  GameObject* model = fruitModel.Get();
  if (!model || !currentSO) {
    engine::Log::Error("[GameWritingXiaoXiaoLeMonoNew] no fruit model: no fruits");
    return;
  }
  GameObject* self = gameObject();
  for (size_t j = 0; j < strokes.size() && j < currentSO->ConfigFruitTran.size(); ++j) {
    engine::Image* stroke = strokes[j].Get();
    if (!stroke) continue;
    const auto& entries = currentSO->ConfigFruitTran[j].fruitConfigTrans;
    float strokeScale =
        j < currentSO->ConfigStrokeTran.size() ? currentSO->ConfigStrokeTran[j].LocalScale.x : 1.f;
    // A scale of zero would make the division below blow up, so it counts as 1.
    if (std::fabs(strokeScale) < 0.000001f) strokeScale = 1;
    for (size_t b = 0; b < entries.size(); ++b) {
      GameObject* fruit = engine::Instantiate(model, stroke->gameObject());
      if (!fruit) continue;
      fruit->SetActive(true);
      // The name carries data that is parsed later: stroke index, dash, fruit index, then the end
      // marks. On stroke 2 with three fruits the names are "2-0_start", "2-1" and "2-2_end"; a
      // lone fruit is "2-0_start_end".
      std::u16string name = Number(static_cast<int>(j)) + u"-" + Number(static_cast<int>(b));
      if (b == 0) name += u"_start";
      if (b + 1 == entries.size()) name += u"_end";
      fruit->SetName(name);
      GameObject* marker = b == 0 ? fruitStartPar.Get() : nullptr;
      // A lone fruit is both first and last and keeps the start marker only.
      if (b + 1 == entries.size() && b != 0) marker = fruitEndPar.Get();
      if (marker) {
        // Hidden until its stroke is the current one (OpenFruitHintOnCurrentStroke).
        if (GameObject* m = engine::Instantiate(marker, fruit)) m->SetLocalPosition({0, 0, 0});
      }
      // The fruit is a child of the stroke, so the stroke's configured scale is divided out: an
      // entry of 0.5 on a stroke of 1.5 gives 0.5 * 3.3 / 1.5 = 1.1.
      float s = entries[b].LocalScale.x * 3.3f / strokeScale;
      fruit->SetLocalScale({s, s, s});
      // Kept as the resting size. Hover tweens and the ring's scale are worked out from it, so
      // changing the fruit's scale here without this entry would make it shrink back to a wrong
      // size.
      _fruitInitialScale[fruit->InstanceId()] = {s, s, s};
      // The pack's places are in 100-pixel units of the character's frame, the frame this
      // component's canvas units make.
      fruit->SetPosition(self->TransformPoint(entries[b].LocalPosition * 100.f));
      engine::Vec3 p = fruit->LocalPosition();
      // Flattened onto the stroke's plane after the world placement, which can leave a local
      // depth.
      fruit->SetLocalPosition({p.x, p.y, 0});
      ChangeImageForTheFruit(fruit, _currentFruitIndex, kResting);
    }
  }
}

void GameWritingXiaoXiaoLeMonoNew::OpenAndPlaceCurrentScreenParentGO(engine::Image* stroke) {
  if (!stroke) return;
  GameObject* screen = stroke->gameObject()->Parent();
  if (!screen) return;
  screen->SetActive(true);
  screen->SetLocalPosition({80, 0, 0});
  // Scales go in hundredths of the screen's scale as made (100 there): a wide phone shows it at 80.
  const float design = ScreenDesignScale(screen);
  // Computed from the recorded scale rather than the current one, so opening the same screen twice
  // gives 80 again and not 64.
  if (HZuvo::Me().IsWidePhone()) {
    const float wide = design * 0.8f;
    screen->SetLocalScale({wide, wide, wide});
  }
  if (CheckIfInBoxArea* box = boxArea.Get()) {
    box->designScale = design;
    box->gameObject()->SetActive(true);
    // The design scale and the target are handed over before the sizing coroutine starts.
    box->target.Reset(screen);
    box->StartCoroutine(box->SizeIntoThisBox(engine::Ref<GameObject>(screen)), "SizeIntoThisBox");
  }
  ColourFrameStroke(_currentStroke, HZuvo::GetColorByBg());
  OpenFruitHintOnCurrentStroke();
}

float GameWritingXiaoXiaoLeMonoNew::ScreenDesignScale(const GameObject* screen) const {
  auto it = _screenDesignScale.find(screen->InstanceId());
  // A screen that was not recorded, or was recorded with a scale of zero or less, falls back to
  // its present local scale.
  return it != _screenDesignScale.end() && it->second > 0 ? it->second : screen->LocalScale().x;
}

engine::Image* GameWritingXiaoXiaoLeMonoNew::StrokeImage(int index) const {
  const auto& list = Controller().DragableStrokeGOList;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  engine::Image* image = list[static_cast<size_t>(index)].Get();
  // Strokes that flew to the frame are destroyed later, so a valid index can still yield null and
  // callers have to check.
  return image && MatchAlive(image->gameObject()) ? image : nullptr;
}

GameObject* GameWritingXiaoXiaoLeMonoNew::FrameStroke(int index) const {
  GameObject* frame = Controller().StrokeFrameParentGO.Get();
  if (!frame || index < 0 || index >= static_cast<int>(frame->ChildCount())) return nullptr;
  return frame->Child(static_cast<size_t>(index));
}

void GameWritingXiaoXiaoLeMonoNew::ColourFrameStroke(int index, engine::Color color) {
  if (GameObject* g = FrameStroke(index))
    if (auto* image = g->GetComponent<engine::Image>()) image->color = color;
}

// Read afresh from the stroke's children on each call, so the result follows fruits that were
// destroyed or moved elsewhere. A missing stroke gives an empty list.
std::vector<GameObject*> GameWritingXiaoXiaoLeMonoNew::FruitsOfStroke(int stroke) const {
  std::vector<GameObject*> fruits;
  if (engine::Image* image = StrokeImage(stroke))
    for (GameObject* child : ChildrenOf(image->gameObject()))
      if (MatchAlive(child)) fruits.push_back(child);
  return fruits;
}

// Takes the digits before the first dash: "2-0_start" gives 2. A name without a dash, or with
// something other than a number before it, gives -1, which matches no stroke.
int GameWritingXiaoXiaoLeMonoNew::StrokeIndexOfFruit(std::u16string_view name) {
  size_t dash = name.find(u'-');
  if (dash == std::u16string_view::npos) return -1;
  auto d = WordGroupDigits(name.substr(0, dash));
  return d ? *d : -1;
}

void GameWritingXiaoXiaoLeMonoNew::OpenFruitHintOnCurrentStroke() {
  std::vector<GameObject*> fruits = FruitsOfStroke(_currentStroke);
  if (fruits.empty()) return;
  // Relies on the children standing in the order CreateAllFruit made them, so front and back are
  // the marked fruits. With one fruit both are the same object, and switching its marker on twice
  // does no harm.
  for (GameObject* f : {fruits.front(), fruits.back()})
    if (f->ChildCount() > 0)
      if (GameObject* marker = f->Child(0)) marker->SetActive(true);
}

// ---- sprites --------------------------------------------------------------------------------

std::u16string GameWritingXiaoXiaoLeMonoNew::GroupNameOf(GameObject* fruit) const {
  auto* renderer = fruit ? fruit->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer || !renderer->sprite) return {};
  std::u16string name = engine::ToUtf16(renderer->sprite->SpriteName());
  size_t first = name.find(u'-');
  if (first == std::u16string::npos) return {};
  size_t second = name.find(u'-', first + 1);
  return name.substr(first + 1,
                     second == std::u16string::npos ? std::u16string::npos : second - first - 1);
}

void GameWritingXiaoXiaoLeMonoNew::SetFruitSprite(GameObject* fruit,
                                                  std::shared_ptr<engine::Sprite> sprite) {
  if (!MatchAlive(fruit) || !sprite) return;
  if (auto* renderer = fruit->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

// Changes the face but keeps the colour: the group comes from the sprite the fruit wears now.
// ChangeImageForTheFruit is the one that sets the colour, so it has to run first on a new fruit.
void GameWritingXiaoXiaoLeMonoNew::ChangeOwnImageForTheFruit(GameObject* fruit, int entry) {
  if (!allfruitImageData || !MatchAlive(fruit)) return;
  SetFruitSprite(fruit, allfruitImageData->GetSpriteByFruitName(GroupNameOf(fruit), entry));
}

void GameWritingXiaoXiaoLeMonoNew::ChangeImageForTheFruit(GameObject* fruit, int group, int entry) {
  if (!allfruitImageData || !MatchAlive(fruit)) return;
  SetFruitSprite(fruit, allfruitImageData->GetSpriteFromFruitColorGroup(group, entry));
}

// Finds the group whose resting sprite has the given part in its name. The first hit wins, and an
// unknown name gives 0 rather than an error value, so callers can use the result as an index.
int GameWritingXiaoXiaoLeMonoNew::GetFruitGroupIndex(std::u16string_view groupName) const {
  if (!allfruitImageData || groupName.empty()) return 0;
  for (int g = 0; g < FRUIT_COLOR_GROUP_COUNT_20260527; ++g) {
    auto list = allfruitImageData->GetListByIndex(g);
    if (list.size() > kResting && list[kResting] &&
        Has(engine::ToUtf16(list[kResting]->SpriteName()), groupName))
      return g;
  }
  return 0;
}

int GameWritingXiaoXiaoLeMonoNew::GetAudioIndexOfSlectedFruit() {
  // Steps before reading and wraps at the end of the array, so successive fruits and hint steps
  // play through the notes as one repeating tune.
  _indexInAudioIndexArray =
      (_indexInAudioIndexArray + 1) % static_cast<int>(std::size(_audioIndex));
  return _audioIndex[_indexInAudioIndexArray];
}

void GameWritingXiaoXiaoLeMonoNew::PlayNote() {
  ++_notesPlayed;
  HZuvo::Me().PlayAudioBySO(3, GetAudioIndexOfSlectedFruit(), gameObject(), 1);
}

// ---- hover ----------------------------------------------------------------------------------

engine::Vec3 GameWritingXiaoXiaoLeMonoNew::GetFruitBaseScale_zandor_20260901(GameObject* fruit) {
  auto it = _fruitInitialScale.find(fruit->InstanceId());
  if (it != _fruitInitialScale.end()) return it->second;
  // A fruit not made by CreateAllFruit has its scale recorded at first sight, so the first call
  // must come while it is at rest.
  return _fruitInitialScale[fruit->InstanceId()] = fruit->LocalScale();
}

void GameWritingXiaoXiaoLeMonoNew::EnlargeFruitOnEnter_zandor_20260901(GameObject* fruit) {
  if (!MatchAlive(fruit)) return;
  double now = engine::Engine::Current().Time().UnscaledTimeSeconds();
  auto last = _fruitLastClickTime.find(fruit->InstanceId());
  // Presses on the same fruit within 0.08 s are dropped, so a jittering finger does not restart
  // the tween over and over. Unscaled time keeps this working when game time is slowed or stopped.
  if (last != _fruitLastClickTime.end() && now - last->second < 0.08) return;
  _fruitLastClickTime[fruit->InstanceId()] = now;
  // A shrink still running would pull against the new tween on the same scale, so it is ended
  // first.
  engine::TweenManager::Current().Kill(engine::TweenId(fruit));
  _enlargedFruits_zandor_20260901[fruit->InstanceId()].Reset(fruit);
  // The target comes from the resting size, not the present one, so repeated entries do not make
  // the fruit grow further each time.
  engine::Vec3 base = GetFruitBaseScale_zandor_20260901(fruit);
  engine::TweenScale(
      fruit, {base.x * FRUIT_HOVER_SCALE_X_20260901, base.y * FRUIT_HOVER_SCALE_Y_20260901, base.z},
      FRUIT_HOVER_ENLARGE_SEC_20260901)
      .SetEase(engine::Ease::OutQuad);
}

void GameWritingXiaoXiaoLeMonoNew::ShrinkFruitOnExit_zandor_20260901(GameObject* fruit) {
  if (!fruit) return;
  // A fruit that is not enlarged is left alone, so the pointer leaving and the finger lifting can
  // both ask for the same shrink. The entry goes before the life check, which also clears out
  // dying fruits.
  auto it = _enlargedFruits_zandor_20260901.find(fruit->InstanceId());
  if (it == _enlargedFruits_zandor_20260901.end()) return;
  _enlargedFruits_zandor_20260901.erase(it);
  if (!MatchAlive(fruit)) return;
  engine::TweenManager::Current().Kill(engine::TweenId(fruit));
  engine::TweenScale(fruit, GetFruitBaseScale_zandor_20260901(fruit),
                     FRUIT_HOVER_SHRINK_SEC_20260901)
      .SetEase(engine::Ease::OutQuad);
}

void GameWritingXiaoXiaoLeMonoNew::RestoreAllEnlargedFruits_zandor_20260901() {
  // Copied first, because the shrink erases from the map and would invalidate an iterator running
  // over it.
  std::vector<engine::Ref<GameObject>> enlarged;
  for (auto& [id, ref] : _enlargedFruits_zandor_20260901) enlarged.push_back(ref);
  for (auto& ref : enlarged) {
    if (GameObject* g = ref.Get()) {
      ShrinkFruitOnExit_zandor_20260901(g);
    }
  }
  // Fruits gone meanwhile leave the set too.
  std::erase_if(_enlargedFruits_zandor_20260901, [](const auto& e) { return !e.second.Get(); });
}

// ---- tracing --------------------------------------------------------------------------------

void GameWritingXiaoXiaoLeMonoNew::KillHintSequence() {
  if (_sequence.IsActive()) _sequence.Kill(true);
}

// Handles one fruit under the finger. The order counts: the hint is stopped first, then the fruit
// grows, then repeats are filtered out, and only a new fruit plays a note and is judged against
// the current stroke.
void GameWritingXiaoXiaoLeMonoNew::OnFruitDown() {
  GameWritingXXLOnEveryFruitNew* piece = clickedFruit.Get();
  if (!piece) return;
  GameObject* fruit = piece->gameObject();
  if (HZuvoTimer* t = _myTimer.Get()) t->StopOnce();
  if (_sequence.IsPlaying()) {
    _sequence.Kill(true);
    // The hint may be cut off while a fruit has its eyes open, so the faces are set back by hand.
    for (GameObject* f : FruitsOfStroke(_currentStroke)) ChangeOwnImageForTheFruit(f, kResting);
  }
  EnlargeFruitOnEnter_zandor_20260901(fruit);
  // A fruit already touched in this attempt still grows again but gives no note and no second
  // count, so rubbing one fruit cannot reach the pass mark.
  for (auto& seen : _listOfClickedFruit)
    if (seen.Get() == piece) return;
  _listOfClickedFruit.emplace_back(piece);
  PlayNote();
  const std::u16string& name = fruit->Name();
  int j = StrokeIndexOfFruit(name);
  // Only the very first fruit of an attempt can open it. Starting on another stroke or in the
  // middle leaves the flag false for the whole attempt, even if the start fruit is touched
  // afterwards; on a special device a start in the middle is accepted.
  if (j == _currentStroke && _listOfClickedFruit.size() == 1) {
    if (Has(name, u"start")) {
      _clickedFruitContainsFirst = true;
    } else if (HZuvo::Me().IsSpecialXXLDevice_zandor_20260428()) {
      _clickedFruitContainsFirst = true;
      if (!_xxlLooseLogged_zandor_20260429) {
        _xxlLooseLogged_zandor_20260429 = true;
        HZuvo::Me().AddOpListIntoCloud(u"消消乐放宽");
      }
    }
  }
  if (j != _currentStroke || !_clickedFruitContainsFirst) {
    ChangeOwnImageForTheFruit(fruit, kTouchedElsewhere);
    return;
  }
  if (Has(name, u"end")) _clickedFruitContainsLast = true;
  ++_openEyesCount;
  ChangeOwnImageForTheFruit(fruit, kEyesOpen);
  // This set is emptied by DoRightAction and not by a failed attempt, so a fruit may be here from
  // an earlier try while `_openEyesCount` starts again from 0.
  for (auto& seen : _openEyesFruitsInCurrentStroke)
    if (seen.Get() == piece) return;
  _openEyesFruitsInCurrentStroke.emplace_back(piece);
}

void GameWritingXiaoXiaoLeMonoNew::OnFruitUp() {
  RestoreAllEnlargedFruits_zandor_20260901();
  const size_t onStroke = FruitsOfStroke(_currentStroke).size();
  // Passes when the attempt opened correctly and reached at least half of the fruits: 5 fruits
  // need 3, since 2.5 <= 3, and 4 fruits need 2. The last fruit is not required.
  _isRight = _clickedFruitContainsFirst &&
             static_cast<float>(onStroke) * 0.5f <= static_cast<float>(_openEyesCount);
  // Faces are reset for all touched fruits, including those of other strokes, before the list that
  // names them is cleared.
  for (auto& piece : _listOfClickedFruit)
    if (GameWritingXXLOnEveryFruitNew* p = piece.Get())
      ChangeOwnImageForTheFruit(p->gameObject(), kResting);
  _listOfClickedFruit.clear();
  engine::Log::Info(u"[GameWritingXiaoXiaoLeMonoNew] " + _currentWord + u" 第" +
                    Number(_currentStroke + 1) + u"笔 " + (_isRight ? u"对" : u"错") + u" (" +
                    Number(_openEyesCount) + u"/" + Number(static_cast<int>(onStroke)) + u")");
  if (_isRight) {
    DoRightAction();
  } else {
    DoWrongAction();
  }
  // Reset after the action so the next press starts a new attempt, and the hint timer stopped by
  // OnFruitDown runs again.
  _clickedFruitContainsLast = false;
  _isRight = false;
  _clickedFruitContainsFirst = false;
  _openEyesCount = 0;
  if (HZuvoTimer* t = _myTimer.Get()) t->StartOnce();
}

void GameWritingXiaoXiaoLeMonoNew::DoRightAction() {
  ColourFrameStroke(_currentStroke, HZuvo::GetWordFrameColor());
  std::vector<GameObject*> fruits = FruitsOfStroke(_currentStroke);
  size_t touched = 0;
  for (auto& p : _openEyesFruitsInCurrentStroke)
    if (p.Get()) ++touched;
  // The fruit list is taken before the ring gets the stroke. The flag picks the sound: having
  // touched every fruit, counted over earlier failed tries too, sounds different from a partial
  // pass.
  AbsorbStrokeIntoRing_zandor_20260817(fruits, !fruits.empty() && touched == fruits.size());
  _openEyesFruitsInCurrentStroke.clear();
  if (engine::Image* image = StrokeImage(_currentStroke)) {
    engine::TweenProperty(
        engine::Ref<engine::Image>(image), [](engine::Image& i) { return i.fillAmount; },
        [](engine::Image& i, float v) { i.fillAmount = v; }, 1.f, 0.4f);
    Controller().OnCall(EnumWriting_Common::ShowStrokeName, u"", image);
  }
  // With a screen end of 3, strokes 0 and 1 move on to the next stroke, while stroke 2 closes the
  // screen. There `_currentStroke` stays on the last stroke, because the flight still needs it and
  // AfterCurrentScreen_Finish advances it.
  if (_currentStroke < ScreenEnd(_currentScreenIndex) - 1) {
    ++_currentStroke;
    ColourFrameStroke(_currentStroke, HZuvo::GetColorByBg());
    OpenFruitHintOnCurrentStroke();
  } else {
    // Waits as long as the fill tween above, so the stroke is seen full before the screen is
    // cleared.
    HZuvoExtension::MyInvoke(
        this, [] { FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_AfterCurrentScreen); },
        0.4f);
  }
}

void GameWritingXiaoXiaoLeMonoNew::DoWrongAction() {
  HZuvo::Me().PlayWrong();
  // Brings back the markers that were hidden when touched, then plays the hint at once instead of
  // waiting for the timer.
  OpenFruitHintOnCurrentStroke();
  KillHintSequence();
  SmartTip();
}

// ---- hint -----------------------------------------------------------------------------------

void GameWritingXiaoXiaoLeMonoNew::CreateSmartTip() {
  // Any earlier timer is removed first, so calling this twice does not leave two hints running.
  // The weak binding lets a tick arrive after the match is gone.
  DestroySmartTip();
  _myTimer = HZuvo::Me().CreateAndBeginTimer(
      engine::WeakBind(this, [](GameWritingXiaoXiaoLeMonoNew& self) { self.SmartTip(); }),
      gameObject(), nullptr, 0, 6, 199);
}

void GameWritingXiaoXiaoLeMonoNew::DestroySmartTip() {
  if (HZuvoTimer* t = _myTimer.Get()) t->CancelThenDestroy();
  _myTimer.Reset();
}

// Plays the current stroke from first fruit to last: each opens its eyes with a note for 0.15 s,
// then rests for 0.03 s, so 5 fruits take 0.9 s. The steps recheck both the match and the fruit,
// since either can go away while the hint runs.
void GameWritingXiaoXiaoLeMonoNew::SmartTip() {
  KillHintSequence();
  engine::Ref<GameWritingXiaoXiaoLeMonoNew> self(this);
  engine::Sequence seq = engine::Sequence::Create();
  for (GameObject* fruit : FruitsOfStroke(_currentStroke)) {
    if (!MatchAlive(fruit)) break;
    engine::Ref<GameObject> f(fruit);
    seq.AppendCallback([self, f] {
      GameWritingXiaoXiaoLeMonoNew* me = self.Get();
      if (!me || !f.Get()) return;
      me->ChangeOwnImageForTheFruit(f.Get(), kEyesOpen);
      me->PlayNote();
    });
    seq.AppendInterval(0.15f);
    seq.AppendCallback([self, f] {
      if (GameWritingXiaoXiaoLeMonoNew* me = self.Get(); me && f.Get())
        me->ChangeOwnImageForTheFruit(f.Get(), kResting);
    });
    seq.AppendInterval(0.03f);
  }
  seq.SetLink(this);
  _sequence = seq;
}

// ---- ring and screens -----------------------------------------------------------------------

XXLFruitRing_zandor_20260817* GameWritingXiaoXiaoLeMonoNew::Ring_zandor_20260817() {
  // Made at the first absorbed stroke and kept. ExplodeRingAndClear reads the stored handle
  // directly, so finishing a screen does not create a ring just to empty it.
  if (XXLFruitRing_zandor_20260817* ring = _ring_zandor_20260817.Get()) return ring;
  _ring_zandor_20260817.Reset(
      XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(gameObject()));
  return _ring_zandor_20260817.Get();
}

void GameWritingXiaoXiaoLeMonoNew::AbsorbStrokeIntoRing_zandor_20260817(
    const std::vector<GameObject*>& fruits, bool allTouched) {
  if (fruits.empty()) return;
  HZuvo& facade = HZuvo::Me();
  if (allTouched) {
    facade.PlayAudioBySO(SFX_ALL_WRITTEN_GROUP_20260903, SFX_ALL_WRITTEN_INDEX_20260903,
                         gameObject(), 1);
  } else {
    facade.PlayAudioBySO(SFX_PARTIAL_GROUP_20260903, SFX_PARTIAL_INDEX_20260903, gameObject(), 1);
  }
  // The first absorbed stroke keeps the colour chosen at wake; each later one moves to the next
  // group, wrapping at the last.
  const bool later = _absorbedStrokeCount_zandor_20260818 > 0;
  if (later) _currentFruitIndex = (_currentFruitIndex + 1) % FRUIT_COLOR_GROUP_COUNT_20260527;
  ++_absorbedStrokeCount_zandor_20260818;
  std::vector<GameObject*> collected;
  for (GameObject* f : fruits) {
    if (!MatchAlive(f)) continue;
    // The mark makes the fruit refuse further touches. It goes at the end, so the stroke index at
    // the front of the name can still be read.
    f->SetName(f->Name() + u"*");
    collected.push_back(f);
  }
  XXLFruitRing_zandor_20260817* ring = Ring_zandor_20260817();
  if (!ring || collected.empty()) return;
  GameObject* first = collected.front();
  float current = first->LocalScale().x;
  float initial = GetFruitBaseScale_zandor_20260901(first).x;
  // The fruit may still be enlarged, because its shrink tween has only just begun. The factor
  // takes that out: resting size 1 and present size 1.25 give 0.8, so the ring gets the world
  // scale of a fruit at rest.
  float factor = std::fabs(current) < 0.000001f ? 1.f : initial / current;
  ring->SetCleanBaseWorldScale_zandor_20260818(first->LossyScale().x * factor);
  ring->AbsorbStroke_zandor_20260817(collected);
  if (!later) return;
  // The group is copied now, because `_currentFruitIndex` may have moved on by the time the
  // delayed call runs. The new colour appears 35% of the way through the flight to the ring.
  const int group = _currentFruitIndex;
  std::vector<engine::Ref<GameObject>> held(collected.begin(), collected.end());
  engine::Ref<GameWritingXiaoXiaoLeMonoNew> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self, held, group] {
        GameWritingXiaoXiaoLeMonoNew* me = self.Get();
        if (!me) return;
        for (const auto& f : held)
          if (GameObject* g = f.Get()) me->ChangeImageForTheFruit(g, group, kResting);
      },
      ring->FlyInDuration_zandor_20260818() * 0.35f);
}

GameObject* GameWritingXiaoXiaoLeMonoNew::SetNewParentForFlyingStroke() {
  // Found again by name, so the strokes of later screens share the holder made for the first one.
  // A dying holder is passed over.
  for (GameObject* child : ChildrenOf(gameObject()))
    if (child && child->Name() == u"飞走的白笔画" && MatchAlive(child)) return child;
  GameObject* flying = GameObject::Create(u"飞走的白笔画");
  flying->SetParent(gameObject(), false);
  if (GameObject* frame = Controller().StrokeFrameParentGO.Get()) {
    flying->SetPosition(frame->Position());
    flying->SetLocalScale(frame->LocalScale());
  }
  return flying;
}

void GameWritingXiaoXiaoLeMonoNew::FlyIntoLeftCornerByGroup() {
  GameObject* flying = SetNewParentForFlyingStroke();
  // Only this screen's strokes fly: with ends {3, 5} and screen 1, that is from 3 up to and
  // including `_currentStroke`, which still names the last stroke passed.
  const int from = _currentScreenIndex > 0 ? ScreenEnd(_currentScreenIndex - 1) : 0;
  for (int i = from; i <= _currentStroke; ++i) {
    engine::Image* image = StrokeImage(i);
    GameObject* target = FrameStroke(i);
    if (!image || !target) continue;
    GameObject* g = image->gameObject();
    g->SetParent(flying, true);
    engine::TweenMove(g, target->Position(), 0.6f).SetEase(engine::Ease::InOutQuad);
    engine::Ref<GameObject> life(g);
    // The frame stroke's size on screen, whatever the two parents' scales.
    engine::Vec3 want = target->LossyScale(), under = flying->LossyScale();
    // The local scale is the wanted world scale over the holder's: 0.5 under a holder of 2 gives
    // 0.25. An axis where the holder is zero uses the wanted value as it is.
    engine::Vec3 to{under.x != 0 ? want.x / under.x : want.x, under.y != 0 ? want.y / under.y : want.y,
                    under.z != 0 ? want.z / under.z : want.z};
    engine::TweenScale(g, to, 0.6f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([life] {
          if (GameObject* o = life.Get()) engine::Destroy(o);
        });
  }
  // The flights last 0.6 s, so the ring bursts 0.2 s after the strokes have landed.
  HZuvoExtension::MyInvoke(this,
                           engine::WeakBind(this,
                                            [](GameWritingXiaoXiaoLeMonoNew& self) {
                                              self.ExplodeRingAndClear_zandor_20260817([] {
                                                FlowLineGameWriting::Instance().OnCall(
                                                    EnumGameXXL::XXL_AfterCurrentScreen_Finish);
                                              });
                                            }),
                           0.8f);
}

void GameWritingXiaoXiaoLeMonoNew::ExplodeRingAndClear_zandor_20260817(std::function<void()> done) {
  XXLFruitRing_zandor_20260817* ring = _ring_zandor_20260817.Get();
  // With no ring, or an empty one, `done` still runs at once: it raises the event that leads to
  // the next screen, and the match would stand still without it.
  if (!ring) {
    if (done) done();
    return;
  }
  std::vector<GameObject*> fruits = ring->GetAllFruits_zandor_20260817();
  if (fruits.empty()) {
    ring->ClearRing_zandor_20260817();
    if (done) done();
    return;
  }
  // Equals the length of the sequence built below: one stagger for each fruit plus the closing
  // 0.25 s. The logo show gets the same time, and the callback inserted at this moment sends the
  // logo home as the sequence ends.
  const float fade = static_cast<float>(fruits.size()) * RING_EXPLODE_STAGGER_20260817 + 0.25f;
  const bool lastScreen = _allScreenIntList.empty() ||
                          _currentScreenIndex >= static_cast<int>(_allScreenIntList.size()) - 1;
  engine::Ref<FlowLineStudySceneMono> scene = FlowLineGeneral::Instance().studySceneMono;
  if (lastScreen)
    if (FlowLineStudySceneMono* s = scene.Get()) s->PlayZuvoLogoExplosionShow_zandor_20260818(fade);
  engine::Ref<GameWritingXiaoXiaoLeMonoNew> self(this);
  const float centreX = ring->Center_zandor_20260817().x;
  engine::Sequence seq = engine::Sequence::Create();
  for (GameObject* fruit : fruits) {
    engine::Ref<GameObject> f(fruit);
    seq.AppendCallback([self, f, centreX] {
      GameWritingXiaoXiaoLeMonoNew* me = self.Get();
      GameObject* g = f.Get();
      if (!me || !MatchAlive(g)) return;
      me->CreateExplosionEffectWithoutDestroy(g);
      // Fruits left of the ring's centre make the sound, so the bursts are not all heard on top of
      // each other.
      if (g->Position().x < centreX) HZuvo::Me().PlayAudioBySO(13, 18, me->gameObject(), 1);
      // Hidden, not destroyed: the ring still holds these fruits until it is cleared after the
      // last burst.
      g->SetActive(false);
    });
    seq.AppendInterval(RING_EXPLODE_STAGGER_20260817);
  }
  seq.AppendInterval(0.25f);
  if (lastScreen)
    seq.InsertCallback(fade, [scene] {
      if (FlowLineStudySceneMono* s = scene.Get()) s->ReturnZuvoLogoHomeNow_zandor_20260818();
    });
  seq.OnComplete([self, done] {
    if (GameWritingXiaoXiaoLeMonoNew* me = self.Get())
      if (XXLFruitRing_zandor_20260817* r = me->_ring_zandor_20260817.Get())
        r->ClearRing_zandor_20260817();
    if (done) done();
  });
  seq.SetLink(this);
}

void GameWritingXiaoXiaoLeMonoNew::AfterCurrentScreen_Finish() {
  // Both counters move here: with ends {3, 5}, screen 0 and stroke 2 become screen 1 and stroke 3.
  // After the last screen the stroke index is left alone and the closing event is raised instead.
  ++_currentScreenIndex;
  if (_currentScreenIndex >= static_cast<int>(_allScreenIntList.size())) {
    Controller().OnCall(EnumGameXXL::XXL_AfterTheLastFruitGroup);
    return;
  }
  ++_currentStroke;
  OpenAndPlaceCurrentScreenParentGO(StrokeImage(_currentStroke));
}

void GameWritingXiaoXiaoLeMonoNew::CreateExplosionEffectWithoutDestroy(GameObject* fruit) {
  if (!MatchAlive(fruit) || !fruit->GetComponent<engine::SpriteRenderer>()) return;
  int group = std::min(GetFruitGroupIndex(GroupNameOf(fruit)),
                       static_cast<int>(fruitExplosionParticles.size()) - 1);
  const auto& particles = fruitExplosionParticles[static_cast<size_t>(group)];
  if (!particles || !particles->Root()) return;
  // The burst hangs under the match rather than the fruit, so hiding or destroying the fruit right
  // afterwards does not cut it short. It removes itself after 2 s.
  GameObject* burst = engine::Instantiate(particles->Root(), gameObject());
  if (!burst) return;
  burst->SetPosition(fruit->Position());
  engine::Destroy(burst, 2);
}

void GameWritingXiaoXiaoLeMonoNew::ChangeFruitImage() {
  const auto& list = Controller().DragableStrokeGOList;
  if (list.empty() || !list.back().Get()) return;
  std::u16string groupName;
  if (engine::Image* current = StrokeImage(_currentStroke))
    if (auto* r = current->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
      groupName = GroupNameOf(r->gameObject());
  _currentFruitIndex = (_currentFruitIndex + 1) % FRUIT_COLOR_GROUP_COUNT_20260527;
  if (allfruitImageData) {
    auto resting = allfruitImageData->GetListByIndex(_currentFruitIndex);
    if (resting.size() > kResting && resting[kResting] &&
        engine::ToUtf16(resting[kResting]->SpriteName()) == groupName)
      _currentFruitIndex = (_currentFruitIndex + 1) % FRUIT_COLOR_GROUP_COUNT_20260527;
  }
  // Repaints the fruits still under their strokes with the new group and the resting face; strokes
  // already destroyed are skipped.
  for (const auto& ref : list)
    if (engine::Image* image = ref.Get())
      for (GameObject* fruit : ChildrenOf(image->gameObject()))
        ChangeImageForTheFruit(fruit, _currentFruitIndex, kResting);
}

// ---- dormant effects ------------------------------------------------------------------------

void GameWritingXiaoXiaoLeMonoNew::DoAllFruitsOpenEyesEffect(
    const std::vector<GameObject*>& fruits) {
  for (GameObject* f : fruits) {
    if (!MatchAlive(f)) continue;
    // Marked first, so a finger cannot pick a fruit while it is jumping.
    f->SetName(f->Name() + u"*");
    CreateExplosionEffectWithoutDestroy(f);
    if (auto* piece = f->GetComponent<GameWritingXXLOnEveryFruitNew>()) piece->JumpIntoWater();
  }
}

void GameWritingXiaoXiaoLeMonoNew::PlayFruitExplosionParticle(GameObject* fruit) {
  if (!MatchAlive(fruit)) return;
  // The burst comes first because it reads its place and colour group from the fruit.
  CreateExplosionEffectWithoutDestroy(fruit);
  engine::Destroy(fruit);
}

void GameWritingXiaoXiaoLeMonoNew::StartFruitFallEffect(GameObject* fruit) {
  if (!MatchAlive(fruit)) return;
  engine::Ref<GameObject> life(fruit);
  engine::Vec3 p = fruit->Position();
  // Falls 1000 units in 1.5 s while turning 1080 degrees, three full turns in the same time; the
  // end of the fall destroys the fruit.
  engine::TweenMove(fruit, {p.x, p.y - 1000, p.z}, 1.5f)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([life] {
        if (GameObject* g = life.Get()) engine::Destroy(g);
      });
  engine::TweenLocalRotate(fruit, {0, 0, 1080}, 1.5f, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear);
}

}  // namespace zuvo
