/*
 * Steps an engine by hand and checks which clip frame, event and picture each engine frame yields.
 * The fixture builds the engine over a temporary asset folder, and MakePlayer hooks listeners that
 * write events, stamped with the engine's frame count, and shown frame numbers into two lists.
 * Tests start a player, step by 1/60 s and compare those lists with numbers worked out from the
 * clip's length and rate. FrameNumberIn reads the number drawn in the picture itself, so a counter
 * that ran apart from the pixels would fail.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The fixture clip: 1280 x 720, 60 fps, 3 s; each frame shows its number as ten blocks along the
// top edge (block k white when bit k is set).
int FrameNumberIn(const Bitmap& b) {
  int n = 0;
  for (int bit = 0; bit < 10; ++bit) {
    // Samples the middle of each block, at 1/16 of the height. The position is proportional, so
    // the same reader works on the 1280-wide clip (bit 0 at x = 64, y = 45), on the 320-wide one
    // and on a screen capture of 640 x 360.
    uint32_t p = b.Pixel(bit * b.Width() / 10 + b.Width() / 20, b.Height() / 16);
    // A threshold rather than an exact white, since lossy coding and scaling shift the colours.
    // Frame 100 is 64 + 32 + 4, so blocks 2, 5 and 6 are white.
    if (((p >> 16) & 0xFF) > 128) n |= 1 << bit;
  }
  return n;
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Screen::Reset();
    RegisterRenderTypes();
    // The process id keeps test processes that run side by side out of each other's folder, which
    // TearDown deletes whole.
    root = fs::temp_directory_path() / ("video-test-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // Both files share the stem "clip". Loading the asset "clip" gives the WebM one, as the vp9
    // check shows; the MP4 is opened by its path.
    for (const char* name : {"clip.webm", "clip.mp4"})
      fs::copy_file(fs::path(ZUVO_SOURCE_DIR "/tests/fixtures/extras") / name, root / name,
                    fs::copy_options::overwrite_existing);
    engine.Assets().SetRoot(root);
  }
  void TearDown() override {
    // Runs after each test, also after those that installed no display.
    Display::Uninstall();
    fs::remove_all(root);
  }

  // Returns an active player that has not started, with the recording listeners attached. A null
  // clip is allowed and is how the missing-clip error is provoked. Listeners a test adds later
  // come on top of these.
  VideoPlayer* MakePlayer(std::shared_ptr<VideoClip> clip) {
    auto* g = GameObject::Create(u"video");
    // Fields first, then the hooks: as a scene file would have it.
    g->SetActive(false);
    auto* p = g->AddComponent<VideoPlayer>();
    // Must be off before SetActive(true), or activation would start the clip before the listeners
    // below exist.
    p->playOnAwake = false;
    p->clip = std::move(clip);
    g->SetActive(true);
    p->prepareCompleted.AddListener([this] { Note("prepared"); });
    p->loopPointReached.AddListener([this] { Note("end"); });
    p->errorReceived.AddListener([this](const std::string& m) { Note("error: " + m); });
    p->frameReady.AddListener([this](int f) { frames.push_back(f); });
    return p;
  }
  void Note(const std::string& what) {
    // The frame count makes the moment part of the compared text: "end @61" fails if the end comes
    // one engine frame early or late.
    events.push_back(what + " @" + std::to_string(engine.Time().FrameCount()));
  }
  std::shared_ptr<VideoClip> Clip() { return engine.Assets().Load<VideoClip>("clip"); }

  Engine engine;
  fs::path root;
  std::vector<std::string> events;
  std::vector<int> frames;
};

TEST_F(VideoPlayerTest, TheClipIsReadWhenItLoads) {
  auto clip = Clip();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Width(), 1280);
  EXPECT_EQ(clip->Height(), 720);
  EXPECT_DOUBLE_EQ(clip->FrameRate(), 60);
  EXPECT_NEAR(clip->Length(), 3.0, 1e-9);
  EXPECT_EQ(clip->FrameCount(), 180);
  EXPECT_EQ(clip->Codec(), "vp9");
  EXPECT_FALSE(clip->HasSound());
}

// The step is 1/60 s of real time, equal to one clip frame. A scale of 0 stops scaled time, so the
// second pass succeeds only if the player runs on unscaled time.
TEST_F(VideoPlayerTest, PlaysEveryFrameOnceAndEndsOnceAtThreeSecondsWhateverTheTimeScale) {
  const float scales[] = {1, 0};
  for (float scale : scales) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    events.clear();
    frames.clear();
    engine.Time().SetTimeScale(scale);
    VideoPlayer* p = MakePlayer(Clip());
    // As the splash does it: frame events on and play once prepared.
    p->prepareCompleted.AddListener([p] {
      // Frame events are switched on inside the prepared listener, yet frame 0 is still expected
      // in the list: the first frame has to be reported after this listener has run.
      p->sendFrameReadyEvents = true;
      p->Play();
    });
    p->Prepare();
    EXPECT_TRUE(events.empty()) << "prepared is never reported inside Prepare";
    EXPECT_FALSE(p->IsPrepared());
    // Prepare reports on the next step, hence the count plus one. It is relative because the
    // second pass uses the same engine, whose count has moved on.
    int64_t start = engine.Time().FrameCount() + 1;
    engine.Step(1.0 / 60);
    ASSERT_EQ(events, (std::vector<std::string>{"prepared @" + std::to_string(start)}));
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(frames, (std::vector<int>{0})) << "the first frame in the same frame";
    ASSERT_TRUE(p->Texture());
    EXPECT_EQ(FrameNumberIn(*p->Texture()), 0);

    // Frame 0 was shown at step `start`, so step start + n shows frame n, at n / 60 s.
    for (int i = 0; i < 100; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(p->Frame(), 100);
    EXPECT_EQ(FrameNumberIn(*p->Texture()), 100) << "the picture is the frame it claims";
    EXPECT_NEAR(p->Time(), 100 / 60.0, 1e-9);

    // That makes 250 steps after the first, 70 beyond the end, enough to expose a second end event
    // or a clock that keeps running.
    for (int i = 0; i < 150; ++i) engine.Step(1.0 / 60);
    ASSERT_EQ(events.size(), 2u);
    // Frame 179 is shown at start + 179 and lasts until 180 / 60 = 3.0 s, so the end falls one
    // step later, at start + 180.
    EXPECT_EQ(events[1], "end @" + std::to_string(start + 180))
        << "the first frame with time >= 3.0";
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_GE(p->Time(), 3.0 - 1e-9);
    EXPECT_LT(p->Time(), 3.0 + 1 / 60.0);
    ASSERT_EQ(frames.size(), 180u);
    for (int i = 0; i < 180; ++i) ASSERT_EQ(frames[i], i);
    EXPECT_EQ(p->Frame(), 179);
    EXPECT_EQ(FrameNumberIn(*p->Texture()), 179) << "the last frame stays";
    // Destroyed at once rather than at the end of a step, so the next pass begins without this
    // player.
    DestroyImmediate(p->gameObject());
  }
}

TEST_F(VideoPlayerTest, AnMp4ClipPlaysAtItsOwnFrameRate) {
  // H.264, 320 x 180, 30 fps, 1 s: a frame of the clip lasts two engine frames.
  std::string why;
  // Opened by path, because the asset name "clip" leads to the WebM file.
  auto clip = VideoClip::Open(root / "clip.mp4", why);
  ASSERT_TRUE(clip) << why;
  EXPECT_EQ(clip->Codec(), "h264");
  EXPECT_EQ(clip->FrameCount(), 30);
  VideoPlayer* p = MakePlayer(clip);
  p->Play();
  engine.Step(1.0 / 60);
  EXPECT_EQ(p->Frame(), 0);
  // 21 steps after the first the time is 0.35 s, and 0.35 * 30 = 10.5, so frame 10 is showing and
  // is halfway through.
  engine.StepFrames(21);
  EXPECT_EQ(p->Frame(), 10);
  EXPECT_EQ(FrameNumberIn(*p->Texture()), 10);
  // 60 steps after the first is 1.0 s, the clip's length. The first step was engine frame 1, so
  // the end is stamped 61.
  engine.StepFrames(39);
  EXPECT_EQ(events.back(), "end @61");
  EXPECT_EQ(p->Frame(), 29);
}

TEST_F(VideoPlayerTest, PlayOnAwakeAndLooping) {
  // Built by hand, because MakePlayer turns playOnAwake off and this test needs its default. The
  // listener is added before activation so that it is there from the start.
  auto* g = GameObject::Create(u"video");
  g->SetActive(false);
  auto* p = g->AddComponent<VideoPlayer>();
  p->clip = Clip();
  p->isLooping = true;
  int ends = 0;
  p->loopPointReached.AddListener([&] { ++ends; });
  g->SetActive(true);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(p->IsPlaying());
  EXPECT_EQ(p->Frame(), 0);
  // Time reaches 3.0 s, which in a looping player is both the end of one pass and frame 0 of the
  // next: one event, no extra frame between.
  engine.StepFrames(180);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(p->IsPlaying());
  EXPECT_EQ(p->Frame(), 0) << "the next pass starts at the loop point";
  EXPECT_EQ(FrameNumberIn(*p->Texture()), 0);
  // 380 steps after the first; two passes take 360, which leaves frame 20 of the third.
  engine.StepFrames(200);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(p->Frame(), 20);
  EXPECT_EQ(FrameNumberIn(*p->Texture()), 20);
  // Changed in the middle of a pass, it counts when that pass ends, at step 540. The 40 steps left
  // over must not move the picture from frame 179.
  p->isLooping = false;
  engine.StepFrames(200);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_EQ(p->Frame(), 179);
}

TEST_F(VideoPlayerTest, NotWaitingForTheDecoderSkipsOrHoldsButEndsOnTime) {
  // As in a window: the player never blocks. The decoder's pace decides which frames are shown,
  // not when the clip ends (skipping) or that every frame is shown (holding).
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip on drop" : "hold for late frames");
    events.clear();
    frames.clear();
    VideoPlayer* p = MakePlayer(Clip());
    // Without waiting, results depend on the real speed of the decoder thread, so this test sleeps
    // between steps and bounds its loops instead of expecting exact step numbers for the start.
    p->decodeWait = VideoPlayer::DecodeWait::Never;
    p->skipOnDrop = skip;
    p->sendFrameReadyEvents = true;
    p->Play();
    // Gives preparation at least five seconds of real time, then the assertion below fails instead
    // of the test hanging.
    for (int i = 0; i < 500 && !p->IsPlaying(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      engine.Step(1.0 / 60);
    }
    ASSERT_TRUE(p->IsPlaying());
    int64_t start = engine.Time().FrameCount();
    // Frames come at the engine's pace, which the decoder may not keep up with.
    for (int i = 0; i < 5000 && p->IsPlaying(); ++i) {
      // A clip frame is asked for about every half millisecond instead of every 16.7, to put the
      // decoder under pressure.
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      engine.Step(1.0 / 60);
    }
    ASSERT_FALSE(p->IsPlaying());
    ASSERT_EQ(events.size(), 2u);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 0);
    // Strictly rising numbers mean that no frame is reported twice and none goes back; gaps are
    // allowed here.
    for (size_t i = 1; i < frames.size(); ++i) ASSERT_LT(frames[i - 1], frames[i]);
    // Skipping keeps the clock and may lose pictures, so the end is exact and the frame count is
    // open. Holding keeps the pictures and may stretch the clock, so it is the other way round.
    if (skip) {
      EXPECT_EQ(events[1], "end @" + std::to_string(start + 180)) << "on time, frames or not";
    } else {
      EXPECT_EQ(frames.size(), 180u) << "every frame, late or not";
    }
    DestroyImmediate(p->gameObject());
  }
}

TEST_F(VideoPlayerTest, BadClipsReportAnErrorWithinAFrameAndNeverHang) {
  // A picture given a video's name, and a clip cut in half.
  {
    auto png = Bitmap::Create(64, 64);
    std::string error;
    ASSERT_TRUE(png->SavePng(root / "picture.webm", error)) << error;
    auto size = fs::file_size(root / "clip.webm");
    std::ifstream in(root / "clip.webm", std::ios::binary);
    std::string half(size / 2, '\0');
    in.read(half.data(), std::streamsize(half.size()));
    // The temporary stream is closed, and so flushed, at the end of this statement, before the
    // file is opened as a clip.
    std::ofstream(root / "half.webm", std::ios::binary) << half;
  }
  std::string why;
  EXPECT_FALSE(VideoClip::Open(root / "picture.webm", why));
  EXPECT_NE(why.find("not a WebM or MP4 file"), std::string::npos) << why;
  EXPECT_FALSE(engine.Assets().Load<VideoClip>("picture")) << "the asset does not load";

  // No clip (which is also what a scene with the picture for a clip gets).
  VideoPlayer* none = MakePlayer(nullptr);
  // The error has to wait for the next step, like the prepared event, so a caller may attach
  // listeners after Play.
  none->Play();
  EXPECT_TRUE(events.empty());
  engine.Step(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"error: no clip @1"}));
  EXPECT_FALSE(none->IsPlaying());

  // A clip whose file went away after it loaded.
  events.clear();
  // A separate copy, since the later checks still need clip.webm.
  fs::copy_file(root / "clip.webm", root / "gone.webm");
  auto gone = engine.Assets().Load<VideoClip>("gone");
  ASSERT_TRUE(gone);
  fs::remove(root / "gone.webm");
  MakePlayer(gone)->Play();
  engine.Step(1.0 / 60);
  ASSERT_EQ(events.size(), 1u);
  // rfind with position 0 tests for a prefix, which leaves the rest of the message free.
  EXPECT_EQ(events[0].rfind("error: no file", 0), 0u) << events[0];

  // Half a file plays to its last good frame and ends there, once.
  events.clear();
  auto half = engine.Assets().Load<VideoClip>("half");
  ASSERT_TRUE(half) << "its header is whole";
  VideoPlayer* p = MakePlayer(half);
  p->Play();
  int64_t start = engine.Time().FrameCount() + 1;
  // More than the 180 steps a whole clip needs, so a player that waited for the lost half would be
  // caught.
  engine.StepFrames(240);
  ASSERT_EQ(events.size(), 2u) << ::testing::PrintToString(events);
  EXPECT_EQ(events[0], "prepared @" + std::to_string(start));
  // The cut falls at half the bytes, not half the frames, so the last frame is only bounded and
  // then used to work out the end.
  int64_t last = p->Frame();
  EXPECT_GT(last, 10);
  EXPECT_LT(last, 170);
  EXPECT_EQ(FrameNumberIn(*p->Texture()), last) << "a good frame is held";
  // The last good frame appears at start + last and lasts one step. With last = 90 the end would
  // come at start + 91, not at the 180 the header promises.
  EXPECT_EQ(events[1], "end @" + std::to_string(start + last + 1))
      << "when its last good frame's time is over";
  EXPECT_FALSE(p->IsPlaying());
}

TEST_F(VideoPlayerTest, CoverFillsTheScreenCroppingWhatOverflows) {
  VideoPlayer* p = MakePlayer(Clip());
  p->Play();
  engine.Step(1.0 / 60);
  struct Row {
    const char* name;
    float w, h;
    Rect source, target;
  };
  // Cover scales by the larger of w / 1280 and h / 720 and crops the source evenly. For 1024 x 768
  // that is 768 / 720 = 1.0667, so 1024 / 1.0667 = 960 source pixels are visible, starting at
  // (1280 - 960) / 2 = 160.
  const Row rows[] = {
      {"the reference screen has the clip's aspect",
       2208,
       1242,
       {0, 0, 1280, 720},
       {0, 0, 2208, 1242}},
      {"a 4:3 pad crops the sides", 1024, 768, {160, 0, 960, 720}, {0, 0, 1024, 768}},
      {"a tall phone crops more", 1080, 2340, {473.8462f, 0, 332.3077f, 720}, {0, 0, 1080, 2340}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rect s, t;
    p->Placement(row.w, row.h, s, t);
    EXPECT_NEAR(s.x, row.source.x, 1e-3);
    EXPECT_NEAR(s.y, row.source.y, 1e-3);
    EXPECT_NEAR(s.width, row.source.width, 1e-3);
    EXPECT_NEAR(s.height, row.source.height, 1e-3);
    EXPECT_EQ(t, row.target);
  }
  // Fitting takes the smaller scale, 0.8: the height becomes 576 and the bars are (768 - 576) / 2
  // = 96 each.
  p->aspectRatio = VideoPlayer::AspectRatio::FitInside;
  Rect s, t;
  p->Placement(1024, 768, s, t);
  EXPECT_EQ(t, (Rect{0, 96, 1024, 576})) << "letterboxed";
}

TEST_F(VideoPlayerTest, DrawnOnTheFarPlaneBehindEverything) {
  DisplayOptions o;
  o.mode = DisplayMode::Null;
  o.width = 1024;
  o.height = 768;
  Display::Install(engine, o);
  auto* cam = GameObject::Create(u"Main Camera");
  cam->SetTag(u"MainCamera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  auto* sprite = GameObject::Create(u"sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create(Bitmap::Create(8, 8));
  sprite->sortingLayerName = "Default";
  // A very low order, so the sprite would come first if the video were sorted among the sprites.
  sprite->sortingOrder = -1000;
  VideoPlayer* p = MakePlayer(Clip());
  p->Play();
  engine.Step(1.0 / 60);
  // Commands are kept in drawing order, so index 0 is what lies furthest back.
  const auto& commands = Display::Current()->LastFrame().Commands();
  ASSERT_EQ(commands.size(), 2u);
  const DrawCommand& video = commands[0];
  EXPECT_EQ(video.bitmap, p->Texture().get());
  EXPECT_EQ((Rect{video.dx, video.dy, video.dw, video.dh}), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ((Rect{video.sx, video.sy, video.sw, video.sh}), (Rect{160, 0, 960, 720}))
      << "whole pixels of the picture";
  p->Stop();
  engine.Step(1.0 / 60);
  EXPECT_EQ(Display::Current()->LastFrame().Commands().size(), 1u) << "stopped: no picture";
}

TEST_F(VideoPlayerTest, TheScreenShowsTheFrameShownThroughOneTextureAcrossLoopsAndRestarts) {
  DisplayOptions o;
  o.mode = DisplayMode::Software;
  o.width = 640;
  o.height = 360;
  Display* d = Display::Install(engine, o);
  // The texture count belongs to this backend, which the software mode is expected to use.
  auto* backend = dynamic_cast<SdlBackend*>(&d->Backend());
  ASSERT_TRUE(backend);
  auto* cam = GameObject::Create(u"Main Camera");
  cam->SetTag(u"MainCamera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  VideoPlayer* p = MakePlayer(Clip());
  p->isLooping = true;
  p->Prepare();
  EXPECT_EQ(backend->TextureCount(), 1u) << "the frames' texture is made while preparing";
  p->Play();

  struct Step {
    const char* name;
    // Steps add up from row to row: 1, 101, 180, 181 and 211 in all, so the fourth row lands on
    // the loop point and shows frame 0.
    int frames;  // engine frames to step first
    int64_t shown;
  };
  const Step steps[] = {
      {"the first frame", 1, 0},         {"a hundred frames on", 100, 100},
      {"the last of the pass", 79, 179}, {"the next pass starts again", 1, 0},
      {"into the next pass", 30, 30},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    engine.StepFrames(s.frames);
    ASSERT_EQ(p->Frame(), s.shown);
    auto screen = d->Capture();
    ASSERT_TRUE(screen);
    EXPECT_EQ(FrameNumberIn(*screen), s.shown) << "the picture on the screen";
    EXPECT_EQ(backend->TextureCount(), 1u) << "one texture for all the frames";
  }
  // Stopped and played again: new frames, and the old texture goes with the old ones.
  p->Stop();
  p->Play();
  // The first step after the restart shows frame 0, so three steps reach frame 2.
  engine.StepFrames(3);
  ASSERT_EQ(p->Frame(), 2);
  EXPECT_EQ(FrameNumberIn(*d->Capture()), 2);
  EXPECT_EQ(backend->TextureCount(), 1u);
}

TEST_F(VideoPlayerTest, ListenersMayStopOrDestroyThePlayerAndDestroyingItMidwayIsSafe) {
  VideoPlayer* p = MakePlayer(Clip());
  Ref<VideoPlayer> ref(p);
  p->sendFrameReadyEvents = true;
  // Destroy is deferred, so the player still completes the current step, shows frame 0 and is gone
  // when the step ends.
  p->prepareCompleted.AddListener([p] { Destroy(p->gameObject()); });
  p->Play();
  engine.Step(1.0 / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(frames, (std::vector<int>{0})) << "shown in the frame it went";
  // The list is shared by all players of the test, so it is emptied before the next one reports.
  frames.clear();

  VideoPlayer* q = MakePlayer(Clip());
  q->sendFrameReadyEvents = true;
  q->frameReady.AddListener([q](int f) {
    // Stops the player from within its own callback. Of the 60 steps that follow Play, those after
    // frame 30 must add nothing to the list.
    if (f == 30) q->Stop();
  });
  q->Play();
  engine.StepFrames(60);
  EXPECT_FALSE(q->IsPlaying());
  EXPECT_FALSE(q->IsPrepared());
  EXPECT_EQ(q->Frame(), -1);
  EXPECT_EQ(frames.back(), 30);
  // Ten steps end at frame 9, short of the listener's stop at 30.
  q->Play();  // prepares again
  engine.StepFrames(10);
  EXPECT_EQ(q->Frame(), 9);

  // Gone while its thread decodes ahead.
  VideoPlayer* r = MakePlayer(Clip());
  r->Play();
  engine.StepFrames(3);
  // Nothing is asserted from here on: the test passes if tearing down a playing player, and then
  // one still preparing, neither crashes nor hangs.
  DestroyImmediate(r->gameObject());
  VideoPlayer* s = MakePlayer(Clip());
  s->Prepare();
  Destroy(s->gameObject());
  engine.StepFrames(2);
}

}  // namespace
