/*
 * Owns the single display of the process and ties its backend to an engine's frame loop. Hooks do
 * the work: the input phase refreshes the screen size, late update lays out canvases, and the
 * render phase builds the draw list, rasterises it when someone will look at it, and serves
 * screenshots and screen checks. Pictures are captured here but encoded and written by the
 * engine's file worker, so uninstalling flushes that worker before the display is destroyed. The
 * draw list is only good for the frame that built it, which is why a capture of an undrawn frame
 * builds it again.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/FileWorker.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ScreenCheck.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/input/Input.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/LabelCache.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiFrame.h"

namespace engine {

namespace {
std::unique_ptr<Display>& Slot() {
  static std::unique_ptr<Display> d;
  return d;
}
const char* ModeName(DisplayMode m) {
  switch (m) {
    case DisplayMode::Window:
      return "window";
    case DisplayMode::Headless:
      return "headless";
    case DisplayMode::Software:
      return "software";
    case DisplayMode::Null:
      return "null";
  }
  return "?";
}
}  // namespace

// The old display is removed first, so its last screenshot is queued and its hooks are gone before
// the new one adds its own. The slot is filled before Start, so Current() already answers while
// Start runs.
Display* Display::Install(Engine& engine, DisplayOptions options) {
  Uninstall();
  Slot().reset(new Display());
  Slot()->Start(engine, std::move(options));
  return Slot().get();
}

Display* Display::Current() {
  return Slot().get();
}

void Display::Uninstall() {
  auto& d = Slot();
  if (!d) return;
  // Saves the frame the run ended on unless it was saved already. IsAlive comes first because the
  // rest of the condition reads through engine_. With `every` at 30 and a run ending on frame 47,
  // frame 47 is written too.
  if (Engine::IsAlive(d->engine_) && !d->options_.screenshotDir.empty() && d->frames_ > 0 &&
      d->lastSavedFrame_ != d->engine_->Time().FrameCount())
    d->SaveFrameScreenshot();
  d->FlushScreenshots();
  d.reset();
}

Display::~Display() {
  // Its engine may be gone already (it uninstalls the display as it goes), or not be current.
  if (Engine::IsAlive(engine_)) {
    engine_->RemoveHook(inputHook_);
    engine_->RemoveHook(layoutHook_);
    engine_->RemoveHook(renderHook_);
    engine_->RemoveShutdownHook(shutdownHook_);
  }
}

// Each failure steps down to a simpler backend: window, headless, software, null. Headless tries
// offscreen OpenGL only when options_.preferOpenGl is set. The recursion ends because the null
// backend needs nothing from SDL, and its size is raised to at least 1x1.
std::unique_ptr<RenderBackend> Display::MakeBackend(DisplayMode mode) {
  std::string error;
  int w = options_.width, h = options_.height;
  switch (mode) {
    case DisplayMode::Window:
      if (auto b = SdlBackend::CreateWindow(options_.title, w, h, error)) return b;
      Log::Warning("[Display] no window (" + error + "); running headless");
      return MakeBackend(DisplayMode::Headless);
    case DisplayMode::Headless:
      if (options_.preferOpenGl) {
        if (auto b = SdlBackend::CreateOffscreenGl(w, h, error)) return b;
        Log::Info("[Display] offscreen OpenGL unavailable (" + error + "); using software");
      }
      return MakeBackend(DisplayMode::Software);
    case DisplayMode::Software:
      if (auto b = SdlBackend::CreateSoftware(w, h, error)) return b;
      Log::Error("[Display] software renderer failed (" + error + "); drawing nothing");
      return MakeBackend(DisplayMode::Null);
    case DisplayMode::Null:
      break;
  }
  return std::make_unique<NullBackend>(w > 0 ? w : 1, h > 0 ? h : 1);
}

void Display::Start(Engine& engine, DisplayOptions options) {
  engine_ = &engine;
  options_ = std::move(options);
  RegisterRenderTypes();
  SortingLayers::LoadFrom(engine.Assets());
  FontLibrary::Shared().Configure(engine.Assets().Root());
  backend_ = MakeBackend(options_.mode);
  // mode_ records what was obtained, not what was asked for. A headless request that ended on the
  // software renderer reports Software.
  switch (backend_->Kind()) {
    case BackendKind::Null:
      mode_ = DisplayMode::Null;
      break;
    case BackendKind::Software:
      mode_ = DisplayMode::Software;
      break;
    case BackendKind::OffscreenGl:
      mode_ = DisplayMode::Headless;
      break;
    case BackendKind::Window:
      mode_ = DisplayMode::Window;
      break;
  }
  // The backend's own size is used, since it need not equal the one in the options.
  Screen::SetSize(backend_->Width(), backend_->Height());
  // Spans are gathered only when a check file is set; CheckScreen and ConfirmOffScreen are their
  // readers here.
  renderer_.RecordSpans(!options_.screenCheckFile.empty());
  // Screenshots are encoded on the file worker: the image library starts here, on this thread.
  SdlLibrary::EnsureImage();
  if (!options_.screenshotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.screenshotDir, ec);
    if (ec)
      Log::Error("[Display] cannot create " + options_.screenshotDir.string() + ": " +
                 ec.message());
  }
  // The hooks capture `this`, so their ids are kept for the destructor to remove them while the
  // engine is alive.
  inputHook_ = engine.AddHook(Phase::Input, [this] { OnInput(); });
  layoutHook_ = engine.AddHook(Phase::LateUpdate, [] { Canvas::ForceUpdateCanvases(); });
  renderHook_ = engine.AddHook(Phase::Render, [this] { OnRender(); });
  // The display goes with its engine (last screenshot included), never after it.
  shutdownHook_ = engine.AddShutdownHook([this] {
    // Uninstall acts on whatever display is in the slot, so the test keeps this hook from removing
    // another one. The call destroys this object; nothing may use it afterwards.
    if (Slot().get() == this) Uninstall();
  });
  Log::Info(std::string("[Display] ") + ModeName(mode_) + ": " + backend_->Describe());
}

void Display::OnInput() {
  Screen::SetSize(backend_->Width(), backend_->Height());
  Input::BeginFrame(*engine_, backend_->Kind() == BackendKind::Window);
}

void Display::OnRender() {
  // With `every` at 30 this holds on frames 0, 30, 60 and so on; 0 or less turns it off, and the
  // test before the remainder avoids dividing by zero.
  const bool saveEvery = options_.every > 0 && !options_.screenshotDir.empty() &&
                         engine_->Time().FrameCount() % options_.every == 0;
  // The list is built in any case, as the checks need it. Only the drawing is skipped, when
  // drawOnlyWhenRead is set and no window, periodic save or request needs pixels.
  BuildFrame(!options_.drawOnlyWhenRead || backend_->Kind() == BackendKind::Window || saveEvery ||
             !requested_.empty());
  // Must come after BuildFrame, so held findings are compared with the new list, and before
  // CheckScreen, which would otherwise add this frame's findings and have them confirmed against
  // themselves.
  ConfirmOffScreen();
  if (backend_->Kind() == BackendKind::Window) backend_->Present();
  char frameName[64];
  std::snprintf(frameName, sizeof frameName, "frame-%06lld.png",
                static_cast<long long>(engine_->Time().FrameCount()));
  bool checked = false;
  if (saveEvery) {
    SaveFrameScreenshot();
    CheckScreen(frameName);
    checked = true;
  }
  // Taken out of the member first, so a request added while these are served waits for the next
  // render instead of changing the vector under the loop.
  auto requested = std::move(requested_);
  requested_.clear();
  for (auto& name : requested) {
    // An empty name asks for the frame under its own number. With a screenshot folder the frame is
    // saved and checked at most once, however many such requests there are; without one it becomes
    // an ordinary named request, such as "frame-000042.png".
    if (name.empty()) {
      if (!options_.screenshotDir.empty()) {
        if (lastSavedFrame_ != engine_->Time().FrameCount()) SaveFrameScreenshot();
        if (!checked) CheckScreen(frameName);
        checked = true;
        continue;
      }
      name = frameName;
    }
    std::filesystem::path dir = !options_.screenshotDir.empty() ? options_.screenshotDir
                                : !options_.requestedDir.empty() ? options_.requestedDir
                                                                 : std::filesystem::path(".");
    // Start has already created screenshotDir, so only requestedDir is made here, when it is first
    // needed and on later requests at no harm.
    if (options_.screenshotDir.empty() && !options_.requestedDir.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      if (ec) Log::Error("[Display] cannot create " + dir.string() + ": " + ec.message());
    }
    QueueScreenshot(dir / name);
    CheckScreen(name);
  }
}

void Display::CheckScreen(const std::string& shot) {
  if (options_.screenCheckFile.empty()) return;
  const std::vector<ScreenFinding> findings = ScreenCheck::Run(
      list_, renderer_.Spans(), UiFrame::Shared(), backend_->Width(), backend_->Height());
  if (findings.empty()) return;
  const std::string scene = ToUtf8(engine_->Scenes().ActiveSceneName());
  std::vector<ScreenFinding> now;
  for (const ScreenFinding& f : findings) {
    // An off-screen finding may be an element in motion, so it waits in held_ for the next
    // OnRender. The scene and shot names are stored with it, because both may differ by then.
    if (f.kind == ScreenFinding::Kind::OffScreen)
      held_.push_back({scene, shot, f});
    else
      now.push_back(f);
  }
  WriteFindings(scene, shot, now);
}

void Display::ConfirmOffScreen() {
  if (held_.empty()) return;
  std::vector<HeldFinding> held = std::move(held_);
  held_.clear();
  const std::vector<ScreenFinding> findings = ScreenCheck::Run(
      list_, renderer_.Spans(), UiFrame::Shared(), backend_->Width(), backend_->Height());
  // Boxes match when each edge moved by less than one pixel. An edge going from -40 to -39.5 still
  // matches; one going from -40 to -38 does not, and its finding is dropped.
  auto same = [](const ScreenBox& a, const ScreenBox& b) {
    return std::abs(a.x0 - b.x0) < 1 && std::abs(a.y0 - b.y0) < 1 && std::abs(a.x1 - b.x1) < 1 &&
           std::abs(a.y1 - b.y1) < 1;
  };
  for (const HeldFinding& h : held) {
    const bool still = std::any_of(findings.begin(), findings.end(), [&](const ScreenFinding& f) {
      return f.kind == ScreenFinding::Kind::OffScreen && f.path == h.finding.path &&
             same(f.box, h.finding.box);
    });
    // Written under the scene and shot where it was first seen, not the current ones.
    if (still) WriteFindings(h.scene, h.shot, {h.finding});
  }
}

void Display::WriteFindings(const std::string& scene, const std::string& shot,
                            const std::vector<ScreenFinding>& findings) {
  if (findings.empty()) return;
  // Opened for appending on each call, so findings add up over frames and over runs. If the file
  // cannot be opened, they are not counted in screenFindings_ either.
  std::ofstream out(options_.screenCheckFile, std::ios::app);
  if (!out) {
    Log::Error("[Display] cannot write the screen check to " + options_.screenCheckFile.string());
    return;
  }
  for (const ScreenFinding& f : findings)
    out << scene << " " << shot << " " << ScreenCheck::Describe(f) << "\n";
  screenFindings_ += int(findings.size());
}

// Served by the next OnRender, which may still be in the current frame if that phase has not run
// yet.
void Display::RequestScreenshot(std::string name) {
  requested_.push_back(std::move(name));
}

void Display::RenderNow() {
  BuildFrame(true);
}

// Shared by OnRender and RenderNow, so frames_ counts builds and can run ahead of the engine's
// frame count.
void Display::BuildFrame(bool draw) {
  Screen::SetSize(backend_->Width(), backend_->Height());
  renderer_.Build(list_);
  // The list points at bitmaps that may be gone by the next frame: it is drawn now or never.
  if (draw) {
    backend_->Render(list_, renderer_.ClearColor());
    ++rasterized_;
  }
  // Marks that the backend's pixels do not show this list; Capture checks it and renders first.
  stale_ = !draw;
  ++frames_;
  LabelCache::Shared().Trim(uint64_t(frames_));
}

// Can return null, on a backend without pixels, and callers must check. When the frame was not
// drawn, this also rebuilds list_.
std::shared_ptr<Bitmap> Display::Capture() {
  if (stale_) RenderNow();
  return backend_->ReadPixels();
}

// Capture, shrink and encode each have their own failure; all of them are logged and give an empty
// string.
std::string Display::CaptureJpeg(int divisor, int quality) {
  auto pixels = Capture();
  if (!pixels) {
    Log::Warning("[Display] no pixels to capture on the " + backend_->Describe() + " backend");
    return {};
  }
  auto small = pixels->Shrunk(divisor);
  if (!small) {
    Log::Error("[Display] cannot shrink the frame by " + std::to_string(divisor));
    return {};
  }
  std::string error;
  std::string bytes = small->EncodeJpeg(quality, error);
  if (bytes.empty()) Log::Error("[Display] " + error);
  return bytes;
}

// Encodes and writes on the calling thread, so the result tells whether the file was saved. The
// extension picks the format without regard to case: "shot.JPG" is a JPEG, and an unknown or
// missing one gives a PNG.
bool Display::SaveScreenshot(const std::filesystem::path& file, int jpegQuality) {
  auto pixels = Capture();
  if (!pixels) {
    Log::Warning("[Display] no pixels to save on the " + backend_->Describe() + " backend");
    return false;
  }
  std::string ext = file.extension().string();
  for (auto& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  std::string error;
  bool ok = (ext == ".jpg" || ext == ".jpeg") ? pixels->SaveJpeg(file, jpegQuality, error)
                                              : pixels->SavePng(file, error);
  if (!ok) Log::Error("[Display] " + error);
  return ok;
}

// True means the picture was captured and handed to the worker, not that the file exists. Encoding
// and writing errors reach the log through the callback.
bool Display::QueueScreenshot(const std::filesystem::path& file, int jpegQuality) {
  std::shared_ptr<Bitmap> pixels = Capture();
  if (!pixels) {
    Log::Warning("[Display] no pixels to save on the " + backend_->Describe() + " backend");
    return false;
  }
  std::string ext = file.extension().string();
  for (auto& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  const bool jpeg = ext == ".jpg" || ext == ".jpeg";
  // The capture is a fresh bitmap that only the worker reads from here on.
  std::shared_ptr<const Bitmap> picture = std::move(pixels);
  FileWorker::Make make = [picture, jpeg, jpegQuality](std::string& error) {
    return jpeg ? picture->EncodeJpeg(jpegQuality, error) : picture->EncodePng(error);
  };
  // The callback holds the counter weakly: if the display and its counter are gone when the
  // outcome arrives, lock() gives null and the count is skipped.
  std::weak_ptr<int> written = written_;
  FileWorker::For(*engine_).Write(file, std::move(make),
                                  [written](const FileWorker::Outcome& outcome) {
                                    if (!outcome.ok) {
                                      Log::Error("[Display] " + outcome.error);
                                      return;
                                    }
                                    if (auto count = written.lock()) ++*count;
                                  });
  return true;
}

void Display::FlushScreenshots() {
  if (!Engine::IsAlive(engine_)) return;
  // A null worker means there is none on this engine, so nothing was queued to flush.
  if (FileWorker* worker = engine_->FindLocal<FileWorker>()) worker->Flush();
}

bool Display::SaveFrameScreenshot() {
  if (options_.screenshotDir.empty()) return false;
  char name[64];
  std::snprintf(name, sizeof name, "frame-%06lld.png",
                static_cast<long long>(engine_->Time().FrameCount()));
  if (!QueueScreenshot(options_.screenshotDir / name)) return false;
  // Set only once the picture is queued, so after a failed capture a later request or Uninstall
  // can still try the same frame.
  lastSavedFrame_ = engine_->Time().FrameCount();
  return true;
}

}  // namespace engine
