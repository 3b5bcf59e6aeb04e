#pragma once
// The facade over the app's own content pack, virtual audio and a screenshot folder of its own:
// for tests that lay out the pack's templates at the checked screen sizes. A test registers the
// component types its template needs in RegisterTypes.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "core/HZuvo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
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
