#pragma once
// The facade fixture with a null display routing injected input, a fresh event system and a
// desktop device whose calls the test reads.
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "tests/core/FacadeFixture.h"

namespace zuvotest {

class DeviceTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::Screen::Reset();
    engine::RegisterRenderTypes();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = engine::Screen::kReferenceWidth;
    o.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, o);
    auto owned = std::make_unique<engine::DesktopDeviceServices>();
    device = owned.get();
    engine::DeviceServices::Install(std::move(owned));
  }
  void EngineGoes() override {
    engine::Display::Uninstall();
    FacadeTest::EngineGoes();
  }
  void EngineCame() override {
    FacadeTest::EngineCame();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = engine::Screen::kReferenceWidth;
    o.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, o);
  }
  void TearDown() override {
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DeviceServices::Install(nullptr);
    FacadeTest::TearDown();
  }
  // The back key (Escape) pressed and released in the next frame.
  void Back() {
    engine::Input::Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
    engine::Input::Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
    Step();
  }

  engine::DesktopDeviceServices* device = nullptr;
};

}  // namespace zuvotest
