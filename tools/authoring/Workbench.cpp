/*
 * Boots a workbench and builds its scene in code. RunWorkbench refuses unknown kinds, then hands
 * BootRun closures that configure saving, build the scene and report unsaved marks at the end.
 * BuildWorkbench makes the scene active before the word or blackboard builder fills it, because
 * those builders create their objects without naming a scene. Panel rows and fields reach the
 * tools through Refs, and the panel polls the field getters, so the tools never push text to it.
 * FrameCameraOn is the piece other tools call after a build.
 */
#include "tools/authoring/Workbench.h"

#include <algorithm>
#include <functional>

#include "boot/BootRun.h"
#include "core/HZuvo.h"
#include "data/DataGameXXL.h"
#include "data/DataWordBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "tools/authoring/ConfigResourcesManager.h"
#include "tools/authoring/NewPulginForWord.h"
#include "tools/authoring/PulginForBlackboard.h"
#include "tools/authoring/WordWorkbenchFruit.h"
#include "tools/authoring/WorkbenchHand.h"
#include "tools/authoring/WorkbenchPanel.h"
#include "tools/authoring/WorkbenchSave.h"

namespace zuvo::tools {

namespace {

// Half the screen's height the camera shows at least (the board's frame is 6.21).
constexpr float kWorkbenchMinHalfHeight = 1.2f;
// A fruit's width in pack units.
constexpr float kWorkbenchFruitAcross = 0.22f;

// The size is half the visible height: 1.6 shows 3.2 units from top to bottom. The camera stands
// at z -10, the same depth FrameCameraOn puts it back to, in front of pieces drawn around z 0.
engine::Camera* MakeWorkbenchCamera(float size, engine::Color background) {
  engine::GameObject* go = engine::GameObject::Create(u"Main Camera");
  go->SetTag(u"MainCamera");
  go->SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = size;
  camera->backgroundColor = background;
  return camera;
}

// The rows both workbenches have. Saving captures nothing and looks up the current save step at
// each click; the other two hold the hand by Ref and do nothing once it is gone.
void AddSharedRows(WorkbenchPanel& panel, WorkbenchHand& hand) {
  engine::Ref<WorkbenchHand> handRef(&hand);
  panel.AddOperation(u"保存", [] { WorkbenchSave::Current().SaveAll(); });
  panel.AddOperation(u"复制选中", [handRef] {
    if (handRef) handRef->CopySelected();
  });
  panel.AddOperation(u"删除选中", [handRef] {
    if (handRef) handRef->DeleteSelected();
  });
}

// The word workbench's operation rows (each tool adds its own here).
void AddWordOperations(WorkbenchPanel& panel, NewPulginForWord& word) {
  engine::Ref<NewPulginForWord> self(&word);
  // This helper borrows the panel by reference, which is fine because it is used only within this
  // function. The inner closure outlives the function, so it copies the Ref and the member
  // pointer.
  auto row = [&panel, self](const char16_t* name, void (NewPulginForWord::*op)()) {
    panel.AddOperation(name, [self, op] {
      if (self) (self.Get()->*op)();
    });
  };
  row(u"CreatWhiteStroke", &NewPulginForWord::CreatWhiteStroke);
  row(u"WhiteStrokeDataApply", &NewPulginForWord::WhiteStrokeDataApply);
  row(u"DelWhiteStroke", &NewPulginForWord::DelWhiteStroke);
  row(u"CreatCheckOneByOne", &NewPulginForWord::CreatCheckOneByOne);
  row(u"DelCheckOneByOne", &NewPulginForWord::DelCheckOneByOne);
  row(u"OpenStrokesAll", &NewPulginForWord::OpenStrokesAll);
  // OpenStrokes makes a coroutine that has to be handed to StartCoroutine, so it cannot go through
  // the plain member-call helper above.
  panel.AddOperation(u"OpenStrokes", [self] {
    if (self) self->StartCoroutine(self->OpenStrokes(), "OpenStrokes");
  });
  // The fruit tool's and the stroke-order check's rows.
  WordWorkbenchFruit::Install(word, panel);
}

// The walk's fruit (an orange one) and the playback's highlight (a yellow one), both hidden
// templates beside the workbench.
void MakeWalkFruit(NewPulginForWord& word, const ConfigResourcesManager& manager) {
  engine::GameObject* model = engine::GameObject::Create(u"fruitModel", word.gameObject());
  model->SetActive(false);
  // Drawn a writing match's fruit wide (0.22 units) whatever the sprite's pixels, so that a
  // fruit's stored scale stays one.
  auto* r = model->AddComponent<engine::SpriteRenderer>();
  const auto* orange = manager.List(0);
  // The list may be null or hold fewer than five pictures; the renderer then simply keeps no
  // sprite, and the model is still made.
  if (orange && orange->size() > 4) r->sprite = (*orange)[4];
  r->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  r->size = {kWorkbenchFruitAcross, kWorkbenchFruitAcross};
  r->sortingOrder = 10;
  // With this set, the fruit component's FruitModel returns this object and does not build its own
  // fallback.
  word.fruitModel.Reset(model);
  if (const auto* yellow = manager.List(5); yellow && yellow->size() > 4)
    word.highlightSprite = (*yellow)[4];
}

// Copies the six colour lists from the game asset into the manager. When the asset is missing it
// logs and leaves the lists as they were; the build goes on, and MakeWalkFruit copes with lists
// that are null or too short.
void FillFruitPictures(ConfigResourcesManager& manager) {
  auto xxl = engine::Engine::Current().Assets().Load<DataGameXXL>("SO/Data/消消乐游戏");
  if (!xxl) {
    engine::Log::Warning("[Workbench] 找不到 SO/Data/消消乐游戏：水果没有颜色图");
    return;
  }
  manager.OrangeFruitSprite = xxl->orangeFruitSprite;
  manager.PurpleFruitSprite = xxl->purpleFruitSprite;
  manager.RedFruitSprite = xxl->redFruitSprite;
  manager.GreenFruitSprite = xxl->greenFruitSprite;
  manager.BlueFruitSprite = xxl->blueFruitSprite;
  manager.YellowFruitSprite = xxl->yellowFruitSprite;
}

// Builds from the bottom up: canvas and picture lists first, then the front end with its label and
// templates, then the panel and hand that refer to them, and the starting character last.
bool BuildWordWorkbench(const WorkbenchOptions& options) {
  MakeWorkbenchCamera(1.6f, {0.13f, 0.27f, 0.22f, 1});
  // The drawing parent: one unit a pack unit.
  engine::GameObject* canvasGo = engine::GameObject::Create(u"Canvas2D");
  auto* rt = canvasGo->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({8, 6});
  canvasGo->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvasGo->SetPosition({0, 0, 0});
  engine::GameObject* spawning = engine::GameObject::Create(u"spawningParent");
  engine::GameObject* resources = engine::GameObject::Create(u"ConfigResourcesManager");
  auto* manager = resources->AddComponent<ConfigResourcesManager>();
  // Has to come before MakeWalkFruit, which takes its orange and yellow pictures from these lists.
  FillFruitPictures(*manager);

  engine::GameObject* front = engine::GameObject::Create(u"字布局");
  // With the starting camera showing y from -1.6 to 1.6, a label at 1.25 stands in the upper band,
  // clear of the canvas centre.
  front->SetPosition({0, 1.25f, 0});
  auto* label = front->AddComponent<engine::TextMesh>();
  label->font = "FangZheng_Kaiti_SDF";
  label->fontSize = 100;
  label->characterSize = 0.025f;
  auto* word = front->AddComponent<NewPulginForWord>();
  word->label.Reset(label);
  word->spawningParent.Reset(spawning);
  // The label template put on every fruit (a number above it), kept hidden.
  engine::GameObject* textIndex = engine::GameObject::Create(u"textIndex", front);
  // Inactive, so the template's own number does not show; it is passed on as the model for the
  // numbers on the fruits.
  textIndex->SetActive(false);
  auto* number = textIndex->AddComponent<engine::TextMesh>();
  number->fontSize = 100;
  number->characterSize = 0.012f;
  number->sortingOrder = 20;
  word->textIndex.Reset(textIndex);
  MakeWalkFruit(*word, *manager);
  word->walkOnStart = options.walkSet;
  word->walkList = options.walk;

  WorkbenchPanel* panel = WorkbenchPanel::Create();
  auto* hand = front->AddComponent<WorkbenchHand>();
  // Only what hangs under these two roots can be picked. The front end's object is not among them,
  // so its label and hidden templates stay out of reach of a tap or a delete.
  hand->AddRoot(canvasGo);
  hand->AddRoot(spawning);
  engine::Ref<NewPulginForWord> self(word);
  // The getter is polled by the panel, so the field follows the asset even when something other
  // than typing changed it. It reads as empty while the front end or its asset is missing.
  panel->AddField(
      u"CurrentFont",
      [self]() -> std::u16string {
        if (!self) return {};
        auto asset = self->Asset();
        return asset ? asset->Name() : std::u16string();
      },
      [self](const std::u16string& typed) {
        if (self) self->DropCharacter(typed);
      });
  panel->AddField(
      u"CurrentScale", [self] { return self ? self->CurrentScale : std::u16string(); },
      [self](const std::u16string& typed) {
        if (self) self->CurrentScale = typed;
      });
  panel->AddField(
      u"DefaultScale", [self] { return self ? self->DefaultScale : std::u16string(); },
      [self](const std::u16string& typed) {
        if (self) self->DefaultScale = typed;
      });
  // A list has no setter, which is how the panel knows to show it as plain text instead of an
  // input box.
  panel->AddList(u"AllPrefabsName",
                 [self] { return self ? self->PrefabNames() : std::u16string(); });
  // The order of these calls is the order of the buttons. The twelve word rows and the three
  // shared ones make fifteen, which still fits the panel's first column of eighteen.
  AddWordOperations(*panel, *word);
  AddSharedRows(*panel, *hand);
  // Dropped in last, once the label, the spawning parent, the templates and the fruit hooks are
  // all in place for it to use.
  if (!options.character.empty()) word->DropCharacter(options.character);
  return true;
}

bool BuildBlackboardWorkbench(const WorkbenchOptions& options) {
  // The blackboard links' frame: the board at the origin under a camera 6.21 units high.
  MakeWorkbenchCamera(6.21f, {0.1f, 0.1f, 0.1f, 1});
  engine::GameObject* board = engine::GameObject::Create(u"黑板");
  engine::GameObject* bg = engine::GameObject::Create(u"BG", board);
  auto* bgRenderer = bg->AddComponent<engine::SpriteRenderer>();
  bgRenderer->sprite = engine::Engine::Current().Assets().Load<engine::Sprite>("黑板画/背景/黑板");
  bgRenderer->sortingLayerName = "场景动画";
  bgRenderer->sortingOrder = -100;
  auto* workbench = board->AddComponent<PulginForBlackboard>();
  WorkbenchPanel* panel = WorkbenchPanel::Create();
  auto* hand = board->AddComponent<WorkbenchHand>();
  hand->AddRoot(board);
  // BG already lies under the board, so this does not widen what is searched. Making it a root too
  // is what keeps a tap or drag from taking the background, since the hand never picks a root.
  hand->AddRoot(bg);
  engine::Ref<PulginForBlackboard> self(workbench);
  workbench->AddOperations(*panel);
  panel->AddField(
      u"SO",
      [self]() -> std::u16string {
        if (!self || !self->SO) return {};
        return self->SO->Name();
      },
      [self](const std::u16string& typed) {
        // Empty text is ignored and a name that is not found only logs, so SO keeps its former
        // asset in both cases. The panel's next poll then puts that asset's name back into the
        // unfocused field.
        if (!self || typed.empty()) return;
        if (auto asset = HZuvo::Me().GetSOByWord(typed))
          self->SO = asset;
        else
          engine::Log::Warning(u"[PulginForBlackboard] 找不到字资源：" + typed);
      });
  AddSharedRows(*panel, *hand);
  // The same lookup as the field's setter: an unknown starting character logs a warning and the
  // workbench still opens, without an asset from here.
  if (!options.character.empty()) {
    if (auto asset = HZuvo::Me().GetSOByWord(options.character))
      workbench->SO = asset;
    else
      engine::Log::Warning(u"[PulginForBlackboard] 找不到字资源：" + options.character);
  }
  return true;
}

}  // namespace

bool BuildWorkbench(engine::Engine& engine, const WorkbenchOptions& options) {
  // The kind is settled before a scene is created, so an unknown one leaves the active scene
  // untouched. RunWorkbench tests it as well, but this function can be called on its own.
  const bool word = options.kind == "word";
  if (!word && options.kind != "blackboard") {
    engine::Log::Error("[Workbench] unknown workbench " + options.kind);
    return false;
  }
  engine::World& world = engine.World();
  engine::Scene* scene =
      world.CreateScene(std::u16string(word ? kWordWorkbenchScene : kBlackboardWorkbenchScene));
  world.SetActiveScene(scene);
  // The tools' applies mark their assets for 保存 through the facade's save hook.
  WorkbenchSave::Current().InstallHook();
  engine::Log::Info(u"[Workbench] " +
                    std::u16string(word ? kWordWorkbenchScene : kBlackboardWorkbenchScene));
  return word ? BuildWordWorkbench(options) : BuildBlackboardWorkbench(options);
}

// Gathers one box round the active pictures under `root` and fits the camera to it. A null root, a
// missing camera or a root without pictures leaves the view as it was, so callers may pass an
// empty Ref's pointer. The visiting order does not matter, as only minima and maxima are kept.
void FrameCameraOn(engine::GameObject* root) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !root) return;
  bool any = false;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Depth first over the active objects, without a call per object.
  std::vector<engine::GameObject*> stack{root};
  while (!stack.empty()) {
    engine::GameObject* g = stack.back();
    stack.pop_back();
    // Skipping here also skips the children, so hidden templates do not widen the view.
    if (!g->ActiveInHierarchy()) continue;
    engine::Rect box;
    if (WorkbenchHand::PictureBox(g, box)) {
      // The first box sets the range outright. Growing it from the initial zeros would always pull
      // the origin into the view.
      if (!any) {
        x0 = box.x, x1 = box.x + box.width, y0 = box.y, y1 = box.y + box.height;
        any = true;
      } else {
        x0 = std::min(x0, box.x), x1 = std::max(x1, box.x + box.width);
        y0 = std::min(y0, box.y), y1 = std::max(y1, box.y + box.height);
      }
    }
    for (const auto& child : g->Children())
      if (child) stack.push_back(child.get());
  }
  if (!any) return;
  // The panel covers the sides: the build fills the middle 60% of the width and 80% of the
  // height (the word workbench's label stands in the band above it).
  const float aspect = 2208.0f / 1242.0f;
  // The tightest of three demands wins. A build 4 wide and 2 high needs 2 / 2 / 0.8 = 1.25 for its
  // height and 4 / 2 / (0.6 × 1.778) = 1.875 for its width, so half is 1.875. A build 0.5 square
  // needs about 0.31 and 0.23, so the minimum of 1.2 holds and a tiny stroke is not blown up.
  const float half =
      std::max({(y1 - y0) / 2 / 0.8f, (x1 - x0) / 2 / (0.6f * aspect), kWorkbenchMinHalfHeight});
  camera->SetOrthographicSize(half);
  camera->gameObject()->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, -10});
}

int RunWorkbench(AppOptions app, const WorkbenchOptions& options) {
  // Refused before anything boots, which gives bad options an exit code distinct from the run's
  // own.
  if (options.kind != "word" && options.kind != "blackboard") return 2;
  // A workbench always starts in its own scene.
  app.scene.clear();
  BootRun::Parts parts;
  parts.install = [options](engine::Engine& engine, AppOptions& opts) {
    WorkbenchSave& save = WorkbenchSave::Current();
    save.Configure(opts.contentDir, options.dryRun, options.diffFile);
    return true;
  };
  parts.start = [options](engine::Engine& engine, AppOptions&) {
    return BuildWorkbench(engine, options);
  };
  parts.afterLastFrame = [] {
    // Looks for a save step the engine already has and stays silent when there is none.
    if (auto* save = engine::Engine::Current().FindLocal<WorkbenchSave>()) save->ReportUnsaved();
  };
  BootRun run(std::move(app), std::move(parts));
  return run.Run();
}

}  // namespace zuvo::tools
