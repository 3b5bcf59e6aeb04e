#pragma once
// The facade fixture for dialogs, panels, effects and the scene road: a content root of the test's
// own (ContentTest) holding a copy of the app's dialog templates, shared panels, particle effects
// and system sounds, the dialog components registered, and a canvas in the scene. Stand-in
// scenes are written by the test (WriteScene: a canvas, or none). A null display routes injected
// input and a desktop device records its calls.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "core/DialogueBox.h"
#include "services/DialogueBoxOnParentControl.h"
#include "core/Note.h"
#include "tests/core/ContentFixture.h"

namespace zuvotest {

class DialogTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::RegisterRenderTypes();
    engine::ParticleSystem::Register();
    engine::ComponentType::Register<zuvo::DialogueBox>("DialogueBox");
    engine::ComponentType::Register<zuvo::DialogueBoxOnParentControl>("DialogueBoxOnParentControl");
    engine::ComponentType::Register<zuvo::Note>("Note");
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = engine::Screen::kReferenceWidth;
    display.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, display);
    auto owned = std::make_unique<engine::DesktopDeviceServices>();
    device = owned.get();
    engine::DeviceServices::Install(std::move(owned));
    namespace fs = std::filesystem;
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder : {"02弹框", "跨场景的资源", "FX", "音频/系统音效"}) {
      fs::create_directories(root / folder);
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const char* file :
         {"FX-星星爆炸.prefab.json", "SO/预制体：粒子特效.json", "SO/音频：系统音效.json",
          "Table/正文表.txt", "SO/所有关卡.json", "Table/关卡名.txt"}) {
      fs::create_directories((root / file).parent_path());
      fs::copy_file(content / file, root / file, fs::copy_options::overwrite_existing);
    }
    canvas = MakeCanvas();
  }
  void EngineGoes() override {
    engine::Display::Uninstall();
    ContentTest::EngineGoes();
  }
  void EngineCame() override {
    ContentTest::EngineCame();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = engine::Screen::kReferenceWidth;
    display.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, display);
  }
  void TearDown() override {
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DeviceServices::Install(nullptr);
    ContentTest::TearDown();
  }
  // The back key (Escape) pressed and released in the next frame.
  void Back() {
    engine::Input::Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    engine::Input::Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
    Step();
  }
  int SentToBackground() const { return device->CountOf("MoveTaskToBack"); }

  static engine::GameObject* MakeCanvas() {
    auto* g = engine::GameObject::Create(u"Canvas");
    g->SetTag(u"Canvas");
    g->SetLayer(5);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>();
    g->AddComponent<engine::CanvasScaler>();
    return g;
  }
  // A scene of that name: a canvas tagged "Canvas" (or no canvas), registered at once.
  void WriteScene(std::string_view name, bool withCanvas = true) {
    std::string objects = withCanvas
                              ? R"([{"name": "Canvas", "tag": "Canvas", "layer": 5, "components": [
                  {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]}])"
                              : "[]";
    Write("scenes/" + std::string(name) + ".json", R"({"objects": )" + objects + "}");
    engine.Scenes().RegisterScenesInContent();
  }
  // Loads a scene through the facade and lets the frame end.
  void Enter(std::u16string_view name) {
    Facade().MyLoadScene(name);
    Step();
  }

  // The box's right / left button pressed from code.
  static void PressRight(zuvo::DialogueBox* box) {
    ASSERT_TRUE(box && box->btnRight.Get());
    box->btnRight->Press();
  }
  static void PressLeft(zuvo::DialogueBox* box) {
    ASSERT_TRUE(box && box->btnLeft.Get());
    box->btnLeft->Press();
  }
  // Direct children of the canvas named `name` (not on their way out).
  int CountOnCanvas(std::u16string_view name) const {
    int n = 0;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    if (!c) return 0;
    for (size_t i = 0; i < c->ChildCount(); ++i)
      if (c->Child(i)->Name() == name && !c->Child(i)->IsDestroyPending()) ++n;
    return n;
  }

  engine::Ref<engine::GameObject> canvas;
  engine::DesktopDeviceServices* device = nullptr;
};

}  // namespace zuvotest
