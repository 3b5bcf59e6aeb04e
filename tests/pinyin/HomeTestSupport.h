#pragma once
// Set-up of the course home tests: the real "00HomePage" from the content folder on the Null
// display at the reference size, a recording host, desktop device services, pointer input, and
// helpers to seed the save document, tap objects and drag the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LessonTestSupport.h"
#include "PinyinTestSupport.h"
#include "RecordingPinYinHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "pinyin/AppSave.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/HomePageController.h"
#include "pinyin/LessonController.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/SnapScrollList.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin::testing {

class HomeTest : public ::testing::Test {
 protected:
  using Carousel = FeatureShowcaseCarouselMono;

  HomeTest() {
    engine::Log::SetEchoToStdout(false);
    engine::Screen::Reset();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Animator::Register();
    RegisterComponents();
    engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine.Scenes().RegisterScenesInContent();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    engine::Display::Install(engine, o);
    auto services = std::make_unique<engine::DesktopDeviceServices>();
    device = services.get();
    engine::DeviceServices::Install(std::move(services));
    Carousel::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
    LessonController::ClearPendingLesson_zandor_20260619();
  }
  ~HomeTest() override {
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DeviceServices::Install(nullptr);
    Carousel::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
    LessonController::ClearPendingLesson_zandor_20260619();
    engine::Screen::Reset();
  }

  void Step(int frames = 1) { engine.StepFrames(frames); }
  void StepSeconds(double s) { engine.StepSeconds(s); }

  // The save document (made on first use; it lives across the home's loads).
  UserData& Data() { return *AppSave::Data(); }
  // Lessons 0 .. count-1 finished.
  void Finish(int count, int stars = 3) {
    for (int i = 0; i < count; ++i)
      Data().lessonRecords.push_back(
          {Carousel::ResolveCanonicalLessonIdByIndex_zandor_20260609(i), stars, 60, 1});
  }
  // Loads the course home and lets it settle (start, the drag surface, the first scroll).
  void LoadHome() {
    ASSERT_TRUE(engine.Scenes().LoadNow(u"00HomePage"));
    Step(6);
  }

  HomePageController* Home() const { return HomePageController::Instance(); }
  Carousel* TheCarousel() const { return FindFirstInScenes<Carousel>(); }
  engine::CarouselScroller* Surface() const {
    return TheCarousel()->advancedScroller->DragSurface();
  }
  engine::GameObject* Card(int i) const {
    return engine::GameObject::FindInScenes(u"Canvas/Root/Carousel/Scroller/Content/" +
                                            engine::ToUtf16(std::to_string(i)));
  }
  engine::GameObject* PlayButton() const { return TheCarousel()->playButton.Get(); }
  std::u16string TextOf(const engine::Ref<engine::Text>& t) const { return t ? t->text : u"?"; }

  // A tap at the centre of the object at `path` (or of `object`), released in the next frame.
  void Tap(engine::GameObject* object) {
    ASSERT_TRUE(object);
    engine::Vec2 at;
    ASSERT_TRUE(engine::InputScript::ScreenPointOf(PathOf(object), at));
    TapAt(at);
  }
  void TapAt(engine::Vec2 screen) {
    engine::Input::Inject(engine::InputEvent::Down(screen));
    Step();
    engine::Input::Inject(engine::InputEvent::Up(screen));
    Step();
  }
  // A drag across the cards' row by `dx` screen pixels over `frames` frames, then the release.
  void Drag(float dx, int frames, engine::Vec2 from = {1500, 621}) {
    engine::Input::Inject(engine::InputEvent::Down(from));
    Step();
    for (int i = 1; i <= frames; ++i) {
      engine::Input::Inject(engine::InputEvent::Move({from.x + dx * i / frames, from.y}));
      Step();
    }
    engine::Input::Inject(engine::InputEvent::Up({from.x + dx, from.y}));
    Step();
  }
  static std::u16string PathOf(engine::GameObject* g) {
    std::u16string path = g->Name();
    for (engine::GameObject* p = g->Parent(); p; p = p->Parent()) path = p->Name() + u"/" + path;
    return path;
  }
  int CorrectSounds() const { return host.Count("PlaySystemSound 14/6"); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& m : log.Lines())
      if (m.text.find(part) != std::string::npos) ++n;
    return n;
  }

  RecordingPinYinHost host;
  ZuvoPinYinHostBridge_zandor_20260608::ScopedHost scoped{&host};
  ScopedCourseContent content;
  engine::Engine engine;
  engine::DesktopDeviceServices* device = nullptr;
  LogCatcher log;
};

}  // namespace zuvo::pinyin::testing
