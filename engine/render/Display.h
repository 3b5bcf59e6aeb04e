#pragma once
// Connects an engine to a picture and to input: picks the backend, keeps Screen's size, polls
// window events into Input at the start of each frame, routes pointer events, draws every frame
// in the Render phase and writes screenshots. One display at a time; installing another replaces
// it. The app calls Install once after making its engine; tests install the Null or Software kind.
// A display removes its hooks when it goes, and goes when its engine does.
//
//   Window    a real window (falls back to Headless when no display can be opened)
//   Headless  offscreen: SDL's OpenGL renderer through the offscreen video driver where it starts,
//             else the software renderer (headlessBackend chooses)
//   Software  the software renderer, always: byte-identical pictures (golden images)
//   Null      no pixels: unit tests and CPU measurements
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenCheck.h"

namespace engine {

class Bitmap;
class Engine;

enum class DisplayMode { Window, Headless, Software, Null };

struct DisplayOptions {
  DisplayMode mode = DisplayMode::Window;
  // Headless only: try the OpenGL path first (false: software only).
  bool preferOpenGl = true;
  int width = 1104;
  int height = 621;
  std::string title = "zuvo";
  // Screenshots go here as "frame-NNNNNN.png" (empty: none unless asked for).
  std::filesystem::path screenshotDir;
  // Where screenshots asked for by name or by a script go when screenshotDir is empty (made on
  // first use; empty: the working directory).
  std::filesystem::path requestedDir;
  // Every N-th frame is saved (0: only when asked, and the last frame at Uninstall).
  int every = 0;
  // When set, each screenshot saved from a drawn frame (asked for, or every N-th) is looked at by
  // ScreenCheck and its findings are appended here, one a line, with the scene and the picture's
  // name. The final screenshot at Uninstall is not looked at: objects may be gone by then. A
  // control off the screen is written only if it still stands there, unmoved, in the next drawn
  // frame: a dialog rising into place or a card flying in is on its way, not misplaced.
  std::filesystem::path screenCheckFile;
  // Offscreen only: every frame is laid out (and checked), but its pixels are drawn only when
  // something reads them: a screenshot, a capture. A run that looks at layout alone then costs a
  // fraction of drawing every frame at a tablet's size; each picture taken is the same.
  bool drawOnlyWhenRead = false;
};

class Display {
 public:
  // Never fails: a display that cannot start falls back to the next kind and logs why.
  static Display* Install(Engine& engine, DisplayOptions options);
  static Display* Current();
  // Writes the final screenshot when a directory was given and waits until every screenshot is
  // on the disk, removes the hooks, closes the window.
  static void Uninstall();
  ~Display();

  RenderBackend& Backend() { return *backend_; }
  const DisplayOptions& Options() const { return options_; }
  DisplayMode Mode() const { return mode_; }
  // The draw list of the last frame drawn.
  const DrawList& LastFrame() const { return list_; }
  FrameRenderer& Renderer() { return renderer_; }

  // Builds and draws a frame now (normally the Render hook does it).
  void RenderNow();
  // Pixels of the last frame drawn (with drawOnlyWhenRead, the frame as it stands, drawn now);
  // null on the Null backend.
  std::shared_ptr<Bitmap> Capture();
  // The last frame drawn as JPEG bytes in memory, each side divided by `divisor` (integer
  // division), no file written. For the frame now being built, call it from a task after
  // co_await EndOfFrame(). Empty (logged) on the Null backend or a failure.
  std::string CaptureJpeg(int divisor = 3, int quality = 60);
  // PNG, or JPEG for ".jpg"/".jpeg" with `jpegQuality`, written now; false (logged) when nothing
  // was written.
  bool SaveScreenshot(const std::filesystem::path& file, int jpegQuality = 85);
  // The last frame drawn, captured now, encoded and written by the engine's FileWorker (PNG, or
  // JPEG for ".jpg"/".jpeg"); false (logged) when there are no pixels. A failed write is logged
  // when its outcome comes back in a later frame.
  bool QueueScreenshot(const std::filesystem::path& file, int jpegQuality = 85);
  // Queues the current frame into the screenshot directory under its frame number.
  bool SaveFrameScreenshot();
  // Saves this frame once it is drawn, as `name` (default "frame-NNNNNN.png") in the screenshot
  // directory, else in requestedDir, else the working directory. Written off the main thread.
  void RequestScreenshot(std::string name = {});
  // Screenshots on the disk so far (a queued one counts once its write came back).
  int ScreenshotsWritten() const { return *written_; }
  // Waits until every queued screenshot is on the disk (a script that reads one next).
  void FlushScreenshots();
  // Findings the screen check wrote so far (see screenCheckFile).
  int ScreenFindings() const { return screenFindings_; }
  int FramesDrawn() const { return frames_; }
  // Frames whose pixels were drawn (every frame unless drawOnlyWhenRead).
  int FramesRasterized() const { return rasterized_; }

 private:
  Display() = default;
  void Start(Engine& engine, DisplayOptions options);
  void OnInput();
  void OnRender();
  void CheckScreen(const std::string& shot);
  // Lays the frame out; draws it too when `draw`.
  void BuildFrame(bool draw);
  // Writes the off-screen findings held from the frame before that this frame repeats.
  void ConfirmOffScreen();
  void WriteFindings(const std::string& scene, const std::string& shot,
                     const std::vector<ScreenFinding>& findings);
  std::unique_ptr<RenderBackend> MakeBackend(DisplayMode mode);

  Engine* engine_ = nullptr;
  DisplayOptions options_;
  DisplayMode mode_ = DisplayMode::Null;
  std::unique_ptr<RenderBackend> backend_;
  FrameRenderer renderer_;
  DrawList list_;
  int inputHook_ = 0;
  int layoutHook_ = 0;
  int renderHook_ = 0;
  int shutdownHook_ = 0;
  std::shared_ptr<int> written_ = std::make_shared<int>(0);
  int screenFindings_ = 0;
  int frames_ = 0;
  int rasterized_ = 0;
  // The backend's pixels are older than the last frame laid out (drawOnlyWhenRead).
  bool stale_ = false;
  int64_t lastSavedFrame_ = -1;
  std::vector<std::string> requested_;
  // Off-screen findings of the last checked frame, waiting for the next one.
  struct HeldFinding {
    std::string scene, shot;
    ScreenFinding finding;
  };
  std::vector<HeldFinding> held_;
};

}  // namespace engine
