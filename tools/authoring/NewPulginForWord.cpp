/*
 * Drives the word layout workbench: it holds the chosen character asset, rebuilds its strokes and
 * fruits as scene objects and steps through a list of characters. Update notices a change of asset
 * by its name and clears what the tools built for the previous one. CreatCheckOneByOne fills
 * `_allStrokes`, which the sprite methods and DelCheckOneByOne then work on. CheckOneByOne is a
 * coroutine that repeats this build for the listed characters and waits for a key after each one
 * shown. Objects can vanish during such waits, so the coroutines hold engine::Ref and test it
 * again.
 */
#include "tools/authoring/NewPulginForWord.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataWordBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/Input.h"
#include "tools/authoring/Workbench.h"
#include "tools/authoring/WorkbenchPanel.h"

namespace zuvo::tools {

// CurrentFont can hold any engine asset; one of another type gives null here, as an empty slot
// does.
std::shared_ptr<DataWordBase> NewPulginForWord::Asset() const {
  return std::dynamic_pointer_cast<DataWordBase>(CurrentFont);
}

// An empty or unknown character leaves the current asset in place. After a successful drop the old
// tools' output is removed by the next Update, not here.
void NewPulginForWord::DropCharacter(const std::u16string& character) {
  if (character.empty()) return;
  std::shared_ptr<DataWordBase> asset = HZuvo::Me().GetSOByWord(character);
  if (!asset) {
    engine::Log::Warning(u"[NewPulginForWord] 找不到字资源：" + character);
    return;
  }
  CurrentFont = asset;
}

std::u16string NewPulginForWord::PrefabNames() const {
  std::u16string out;
  for (const auto& ref : AllPrefabsName) {
    if (!out.empty()) out += u"、";
    const std::string& path = ref.Path();
    const size_t slash = path.rfind('/');
    out += ref.IsNone()
               ? u"无"
               : engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return out;
}

namespace {

void WordFrontLog(const std::u16string& text) {
  engine::Log::Info(u"[NewPulginForWord] " + text);
}

std::u16string WordFrontNumber(size_t n) {
  return engine::ToUtf16(std::to_string(n));
}

// The last segment of a content path.
std::u16string WordFrontLeafName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
}

// The fruits of the walk's strokes (every child of each stroke with a sprite renderer).
std::vector<engine::SpriteRenderer*> WordFrontFruits(engine::GameObject* stroke) {
  // Takes at most one renderer from each child, so a fruit's place in the list can differ from its
  // child index when a child has none.
  std::vector<engine::SpriteRenderer*> out;
  if (!stroke) return out;
  for (const auto& child : stroke->Children())
    if (child)
      if (auto* r = child->GetComponentInChildren<engine::SpriteRenderer>(true)) out.push_back(r);
  return out;
}

}  // namespace

void NewPulginForWord::CreatWhiteStroke() {
  // The camera moves only when the tool reports success, so a failed build leaves the view as it
  // was.
  if (whiteStrokeTool.CreatWhiteStroke(Asset(), CurrentScale, DefaultScale))
    FrameCameraOn(whiteStrokeTool.canvas.Get());
}

void NewPulginForWord::WhiteStrokeDataApply() {
  whiteStrokeTool.WhiteStrokeDataApply(Asset(), CurrentScale);
}

void NewPulginForWord::DelWhiteStroke() {
  whiteStrokeTool.DelWhiteStroke();
}

void NewPulginForWord::DelCheckOneByOne() {
  // A stroke destroyed elsewhere gives null from its Ref and is passed over; the list is emptied
  // either way.
  for (auto& ref : _allStrokes)
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
  _allStrokes.clear();
}

void NewPulginForWord::CreatCheckOneByOne() {
  // Runs before the checks below, so a missing asset or parent leaves an empty view instead of the
  // previous character.
  DelCheckOneByOne();
  std::shared_ptr<DataWordBase> asset = Asset();
  engine::GameObject* parent = spawningParent.Get();
  if (!asset || !parent) return;
  // The stroke scale comes from the first slot's template; without one the strokes show at
  // scale 1 and take their names from the stroke list.
  std::shared_ptr<engine::Template> first;
  if (!asset->GOSOForStroke.empty()) first = asset->GOSOForStroke[0].Get<engine::Template>();
  engine::Vec3 scale{1, 1, 1};
  // One flat list over all characters of the asset's name, so index i below counts strokes across
  // the whole name.
  std::vector<std::u16string> strokeNames;
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(asset->Name()))
    for (auto& n : HZuvo::Me().GetWordStrokes(c)) strokeNames.push_back(std::move(n));
  if (first && first->Root())
    scale = first->Root()->LocalScale();
  else
    WordFrontLog(asset->Name() + u"：第一笔没有水果模板，按缩放1、笔顺表的笔画名显示");
  for (size_t i = 0; i < asset->ConfigStrokeTran.size(); ++i) {
    // The name comes from the slot's template, else from the stroke list, else from the position.
    // With no template at i = 2 and two listed names, the stroke is called "3".
    std::u16string name;
    if (i < asset->GOSOForStroke.size() && !asset->GOSOForStroke[i].IsNone())
      name = WordFrontLeafName(asset->GOSOForStroke[i].Path());
    else if (i < strokeNames.size())
      name = strokeNames[i];
    else
      name = WordFrontNumber(i + 1);
    engine::GameObject* stroke = engine::GameObject::Create(name, parent);
    stroke->SetLocalScale(scale);
    stroke->SetLocalPosition(asset->ConfigStrokeTran[i].LocalPosition);
    _allStrokes.emplace_back(stroke);
    if (i >= asset->ConfigFruitTran.size()) {
      WordFrontLog(asset->Name() + u"：第" + WordFrontNumber(i + 1) + u"笔没有水果位置");
      // The stroke object is already in `_allStrokes`, so it stays as an empty stroke and is
      // removed with the others.
      continue;
    }
    const auto& fruits = asset->ConfigFruitTran[i].fruitConfigTrans;
    for (size_t n = 0; n < fruits.size(); ++n) {
      engine::GameObject* model = fruitModel.Get();
      // Without a model an empty object still takes the fruit's place, so positions and number
      // labels can be seen.
      engine::GameObject* fruit = model ? engine::Instantiate(model, stroke, false)
                                        : engine::GameObject::Create(u"", stroke);
      if (!fruit) continue;
      // Instances are switched on explicitly, so the model itself may be kept inactive in the
      // scene.
      fruit->SetActive(true);
      fruit->SetName(WordFrontNumber(n));
      fruit->SetPosition(fruits[n].LocalPosition);
      fruit->SetLocalScale(fruits[n].LocalScale);
      if (engine::GameObject* labelModel = textIndex.Get()) {
        engine::GameObject* number = engine::Instantiate(labelModel, fruit, false);
        if (number) {
          number->SetActive(true);
          number->SetName(u"textIndex");
          number->SetLocalPosition({0, 0, 0});
          if (auto* t = number->GetComponent<engine::TextMesh>()) t->text = WordFrontNumber(n);
        }
      }
    }
  }
  FrameCameraOn(parent);
}

void NewPulginForWord::OpenStrokesAll() {
  // `normal` is read from the first fruit of the first stroke and is what the fruits end up with.
  std::shared_ptr<engine::Sprite> normal;
  if (!_allStrokes.empty())
    if (auto fruits = WordFrontFruits(_allStrokes.front().Get()); !fruits.empty())
      normal = fruits.front()->sprite;
  for (auto& ref : _allStrokes)
    for (engine::SpriteRenderer* r : WordFrontFruits(ref.Get())) {
      r->sprite = highlightSprite;
      r->sprite = normal;
    }
}

engine::Task NewPulginForWord::OpenStrokes() {
  std::shared_ptr<engine::Sprite> normal;
  if (!_allStrokes.empty())
    if (auto fruits = WordFrontFruits(_allStrokes.front().Get()); !fruits.empty())
      normal = fruits.front()->sprite;
  // Iterates over a copy, because a rebuild during one of the waits clears and refills
  // `_allStrokes`.
  const std::vector<engine::Ref<engine::GameObject>> strokes = _allStrokes;
  engine::Ref<NewPulginForWord> self(this);
  auto keyDown = [self] { return self && self->IsOk(); };
  for (const auto& ref : strokes) {
    if (!ref) continue;
    ref.Get()->SetActive(true);
    // Held as Refs rather than raw pointers, since a fruit can be destroyed while the coroutine is
    // suspended; hence the tests before and after the pause.
    std::vector<engine::Ref<engine::SpriteRenderer>> fruits;
    for (engine::SpriteRenderer* r : WordFrontFruits(ref.Get())) fruits.emplace_back(r);
    for (const auto& fruit : fruits) {
      if (!fruit || !self) continue;
      fruit.Get()->sprite = highlightSprite;
      co_await engine::Seconds(self->_changeInterval);
      if (fruit) fruit.Get()->sprite = normal;
    }
    co_await engine::Until(keyDown);
    if (ref) ref.Get()->SetActive(false);
  }
}

bool NewPulginForWord::IsOk() const {
  if (!engine::Input::AnyKeyDown()) return false;
  // Without a panel no field can have the focus, so a key press then counts.
  WorkbenchPanel* panel = WorkbenchPanel::Find();
  return !(panel && panel->AnyFieldFocused());
}

engine::Task NewPulginForWord::CheckOneByOne() {
  engine::Ref<NewPulginForWord> self(this);
  // A destroyed workbench also ends the wait, so the coroutine gets to the `!self` test and
  // returns instead of waiting forever.
  auto keyDown = [self] { return !self || self->IsOk(); };
  const std::vector<std::u16string> words = HZuvoExtension::Zuvo_ToArray(_allWords);
  // Counted in characters, not code units.
  size_t start = 0;
  {
    // The walk resumes at the last character shown and starts at 0 when that one is empty or not
    // listed. With kWalkList and 波 as the last word, `start` is 3 and the log reports 16 left.
    const std::u16string last = _lastWord;
    for (size_t i = 0; i < words.size(); ++i)
      if (!last.empty() && words[i] == last) {
        start = i;
        break;
      }
  }
  WordFrontLog(u"还剩下" + WordFrontNumber(words.size() - start) + u"个字");
  for (size_t i = start; i < words.size(); ++i) {
    if (!self) co_return;
    // Stored before the asset lookup, so a character without an asset also counts as the place
    // reached.
    self->_lastWord = words[i];
    std::shared_ptr<DataWordBase> asset = HZuvo::Me().GetSOByWord(words[i]);
    if (!asset) {
      WordFrontLog(u"找不到字资源，跳过：" + words[i]);
      continue;
    }
    self->CurrentFont = asset;
    const std::u16string name = u"当前第 " + WordFrontNumber(i) + u" 个";
    if (engine::GameObject* parent = self->spawningParent.Get()) parent->SetName(name);
    WordFrontLog(name);
    self->CreatCheckOneByOne();
    self->OpenStrokesAll();
    co_await engine::Until(keyDown);
    // Keys pressed during this pause are not looked at, which keeps quick presses from running
    // through several characters.
    co_await engine::Seconds(0.1);
  }
}

void NewPulginForWord::Start() {
  // Counts down because destroying a child immediately shortens the list; the indices still to
  // come stay valid.
  if (engine::GameObject* parent = spawningParent.Get())
    for (size_t i = parent->ChildCount(); i-- > 0;) engine::DestroyImmediate(parent->Child(i));
  _allWords = walkList.empty() ? std::u16string(kWalkList) : walkList;
  auto asset = Asset();
  // Seeds the walk's resume point, so a walk begins at the asset already set if its name is in the
  // list.
  _lastWord = asset ? asset->Name() : std::u16string();
  if (!walkOnStart) return;
  StartCoroutine(CheckOneByOne(), "CheckOneByOne");
  // Read by OpenStrokes as the time a fruit stays highlighted; the walk itself does not use it.
  _changeInterval = 0.05;
}

void NewPulginForWord::Update() {
  // 1. The fruit tool's snapshot.
  AllPrefabsName = templateSnapshot ? templateSnapshot() : std::vector<ContentAssetRef>{};
  // 2. Nothing else without a current asset.
  std::shared_ptr<DataWordBase> asset = Asset();
  if (!asset) return;
  // 3. Another asset dropped in: the scale and everything built go.
  const std::u16string name = asset->Name();
  // The first asset seen is merely remembered. On a change from A to B this frame clears
  // everything including `_beforeFont`, and the next frame stores B, so the reset runs once per
  // change.
  if (_beforeFont.empty()) {
    _beforeFont = name;
  } else if (_beforeFont != name) {
    CurrentScale.clear();
    _beforeFont.clear();
    if (dropTemplateSnapshot) dropTemplateSnapshot();
    whiteStrokeTool.DelWhiteStroke();
    for (const auto& remove : removeBuilt)
      if (remove) remove();
  }
  // 4. The label shows the asset's name, at the top of what the camera frames.
  if (engine::TextMesh* text = label.Get()) {
    if (text->text != name) text->text = name;
    if (engine::Camera* camera = engine::Camera::Main()) {
      // Position and scale follow the camera's half height, so the label keeps its place and
      // apparent size at any zoom. A half height of 3.2 puts it 2.88 above the centre at scale 2.
      const float half = camera->OrthographicSize();
      const engine::Vec3 c = camera->gameObject()->Position();
      gameObject()->SetPosition({c.x, c.y + 0.9f * half, 0});
      const float s = half / 1.6f;
      gameObject()->SetLocalScale({s, s, 1});
    }
  }
}

}  // namespace zuvo::tools
