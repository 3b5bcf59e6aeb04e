/*
 * Runs a video player through a chain of events, logging each with the engine's frame number.
 * Start subscribes and asks for preparation, OnPrepared turns frame events on and plays, the first
 * OnFrame hides the cover and turns them off, and OnEnd or OnError sets done_.
 */
#include "app/VideoDemo.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

namespace {
std::string FrameText() {
  return "frame " + std::to_string(engine::Engine::Current().Time().FrameCount());
}
void Say(const std::string& what) {
  engine::Log::Info("[VideoDemo] " + FrameText() + ": " + what);
}
}  // namespace

void VideoDemo::Describe(engine::FieldList<VideoDemo>& f) {
  f.Field("player", &VideoDemo::player);
  f.Field("cover", &VideoDemo::cover);
}

void VideoDemo::Start() {
  engine::VideoPlayer* p = player.Get();
  if (!p) {
    engine::Log::Error("[VideoDemo] no video player");
    // Without a player no event will ever come, so whoever polls Done() must not be left waiting.
    done_ = true;
    return;
  }
  // The listeners hold the demo weakly: the player may outlive it.
  engine::Ref<VideoDemo> self(this);
  p->prepareCompleted.AddListener([self] {
    if (auto* d = self.Get()) d->OnPrepared();
  });
  p->loopPointReached.AddListener([self] {
    if (auto* d = self.Get()) d->OnEnd();
  });
  p->errorReceived.AddListener([self](const std::string& m) {
    if (auto* d = self.Get()) d->OnError(m);
  });
  // Comes after the subscriptions, so a result reported at once is still heard.
  p->Prepare();
  Say("preparing");
}

void VideoDemo::OnPrepared() {
  engine::VideoPlayer* p = player.Get();
  if (!p) return;
  char facts[96];
  std::snprintf(facts, sizeof facts, "%dx%d, %.0f fps, %.3f s", p->clip->Width(), p->clip->Height(),
                p->clip->FrameRate(), p->Length());
  Say(std::string("prepared (") + facts + ")");
  // Frame events and their listener are set up before Play so the first frame is not missed. The
  // id is kept for OnFrame to remove the listener.
  p->sendFrameReadyEvents = true;
  engine::Ref<VideoDemo> self(this);
  frameListener_ = p->frameReady.AddListener([self](int frame) {
    if (auto* d = self.Get()) d->OnFrame(frame);
  });
  p->Play();
}

void VideoDemo::OnFrame(int frame) {
  Say("first frame " + std::to_string(frame) + " shown");
  // The cover goes only once a frame is there to replace it.
  if (engine::GameObject* c = cover.Get()) c->SetActive(false);
  if (engine::VideoPlayer* p = player.Get()) {
    p->sendFrameReadyEvents = false;
    p->frameReady.RemoveListener(frameListener_);
  }
}

void VideoDemo::OnEnd() {
  engine::VideoPlayer* p = player.Get();
  char facts[64];
  // Frame -1 and time 0.000 in the log mean the player was already gone.
  std::snprintf(facts, sizeof facts, "frame %lld held, time %.3f s",
                p ? static_cast<long long>(p->Frame()) : -1LL, p ? p->Time() : 0.0);
  Say(std::string("end (") + facts + ")");
  done_ = true;
}

void VideoDemo::OnError(const std::string& message) {
  Say("error: " + message);
  done_ = true;
}

}  // namespace zuvo
