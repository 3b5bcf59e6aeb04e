#pragma once
// The facade over the app's own content pack, virtual audio and a screenshot folder of its own:
// for tests that lay out the pack's templates at the checked screen sizes. A test registers the
// component types its template needs in RegisterTypes.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "core/HZuvo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/core/FacadeFixture.h"

namespace zuvotest {

class PackTemplateTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    RegisterTypes();
    char pattern[] = "/tmp/zuvo-pack-template-XXXXXX";
    shots = mkdtemp(pattern);
    Prepare();
  }
  void TearDown() override {
    engine::Display::Uninstall();
    FacadeTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(shots, ec);
  }
  void EngineCame() override {
    FacadeTest::EngineCame();
    Prepare();
  }
  virtual void RegisterTypes() {}

  // The poetry screens' camera (half-height 6.21, at z -10; `tagged`: "MainCamera") and their
  // camera canvas matched on height; the canvas object.
  static engine::GameObject* ScreenCanvas(engine::Camera*& camera, bool tagged) {
    auto* cameraObject = engine::GameObject::Create(u"Main Camera");
    if (tagged) cameraObject->SetTag(u"MainCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.21f);
    auto* canvasObject = engine::GameObject::Create(u"Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera.Reset(camera);
    canvas->planeDistance = 10;
    canvasObject->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    return canvasObject;
  }
  // An element's corners in world units: (left, bottom), (right, top).
  static std::pair<engine::Vec3, engine::Vec3> Box(engine::GameObject* o) {
    engine::Vec3 c[4];
    o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0], c[2]};
  }
  static bool Meet(engine::GameObject* a, engine::GameObject* b) {
    auto [a0, a1] = Box(a);
    auto [b0, b1] = Box(b);
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
  }

  // A software display of `width` x `height` (the one before it uninstalled) drawing only when
  // read, its screenshots and screen check findings in `shots`.
  engine::Display* CheckedDisplay(int width, int height) {
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = width;
    o.height = height;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    o.drawOnlyWhenRead = true;
    return engine::Display::Install(engine, o);
  }
  // Copies the screenshots to ZUVO_KEEP_SHOTS=DIR when it is set, to look at them.
  void KeepShots() const {
    namespace fs = std::filesystem;
    if (const char* keep = std::getenv("ZUVO_KEEP_SHOTS"))
      for (const auto& e : fs::directory_iterator(shots))
        fs::copy(e.path(), fs::path(keep) / e.path().filename(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  }
  // What the screen check wrote to "findings.txt" in the screenshot folder (empty: nothing).
  std::string Findings() const {
    std::ifstream in(shots / "findings.txt");
    std::stringstream findings;
    findings << in.rdbuf();
    return findings.str();
  }

  std::filesystem::path shots;

 private:
  void Prepare() {
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }
};

}  // namespace zuvotest
