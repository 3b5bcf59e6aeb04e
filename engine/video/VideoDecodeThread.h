#pragma once
// Decodes one clip on a thread of its own, a few frames ahead of the player, into a small queue
// that the main thread reads. The thread makes the frames' bitmaps itself, one when it needs one
// and none is free, up to the number it is given (so the main thread never allocates or clears
// a frame's memory): it decodes into a free one, queues it, and waits when none is free;
// at the end of the file it either rewinds (looping: the frames of the next pass carry the next
// lap number) or finishes. Nothing of the scene is touched from the thread, and a bitmap is only
// ever used by one side at a time; destroying the object stops and joins the thread, and the
// bitmaps are let go on the main thread.
//
// Main thread: Peek at the oldest queued frame, Take it (swapped into the caller's frame, whose
// bitmap becomes free again: the frame is decoded straight into the bitmap that is drawn, never
// copied) or Drop it. WaitForFrame blocks until a frame is queued or the stream has finished or
// failed, with a limit so that a stalled decoder cannot hold the app.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoder.h"

namespace engine {

class VideoDecodeThread {
 public:
  enum class State { Opening, Running, Finished, Failed };

  // The bitmaps the thread decodes into: `count` at most (one shown, one being decoded, the
  // rest queued), at least three or the thread fails; drawn through `slot` when it is set.
  struct Frames {
    int width = 0;
    int height = 0;
    int count = 4;
    std::shared_ptr<const TextureSlot> slot;
  };

  // Starts at once; frames of the first pass are numbered `firstLap`.
  VideoDecodeThread(std::filesystem::path file, Frames frames, bool loop, int firstLap = 0);
  ~VideoDecodeThread();
  VideoDecodeThread(const VideoDecodeThread&) = delete;
  VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

  State GetState() const;
  std::string Error() const;
  // What the file is; valid once the state has left Opening (zero before).
  VideoInfo Info() const;
  void SetLoop(bool loop) { loop_ = loop; }

  const VideoFrame* Peek();
  // Swaps the oldest frame into `out` and gives the bitmap `out` held back to the thread.
  void Take(VideoFrame& out);
  void Drop();
  // True when a frame is queued or the state is Finished or Failed; false after `limit`.
  bool WaitForFrame(std::chrono::milliseconds limit);
  // One past the index of the last frame of pass `lap`, once that pass has ended.
  bool LapEnd(int lap, int64_t& end) const;

 private:
  void Run();
  // A free bitmap, or a new one while fewer than the limit exist; null when stopped or failed.
  std::shared_ptr<Bitmap> FreeBitmap();

  std::filesystem::path file_;
  Frames frames_;  // count: lowered when memory runs out (under the mutex)
  const int firstLap_;
  int lap_ = 0;  // the thread's pass
  std::atomic<bool> loop_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;   // the thread: room in the queue, or stop
  std::condition_variable ready_;  // the main thread: a frame, or the end
  std::deque<VideoFrame> queue_;
  std::vector<std::shared_ptr<Bitmap>> all_;    // every bitmap made, released on the main thread
  std::vector<std::shared_ptr<Bitmap>> spare_;  // free to decode into
  std::map<int, int64_t> lapEnds_;
  State state_ = State::Opening;
  std::string error_;
  VideoInfo info_;
  std::thread thread_;
};

}  // namespace engine
