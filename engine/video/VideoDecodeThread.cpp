#include "engine/video/VideoDecodeThread.h"

#include <utility>

namespace engine {

VideoDecodeThread::VideoDecodeThread(std::filesystem::path file, Frames frames, bool loop,
                                     int firstLap)
    : file_(std::move(file)),
      frames_(std::move(frames)),
      firstLap_(firstLap),
      lap_(firstLap),
      loop_(loop) {
  thread_ = std::thread([this] { Run(); });
}

VideoDecodeThread::~VideoDecodeThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  queue_.clear();
  spare_.clear();
}

VideoDecodeThread::State VideoDecodeThread::GetState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::string VideoDecodeThread::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

VideoInfo VideoDecodeThread::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

const VideoFrame* VideoDecodeThread::Peek() {
  std::lock_guard lock(mutex_);
  // Frames at the front are only ever removed by the main thread: the pointer stays valid
  // until it takes or drops the frame.
  return queue_.empty() ? nullptr : &queue_.front();
}

void VideoDecodeThread::Take(VideoFrame& out) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    std::swap(out, queue_.front());
    if (queue_.front().bitmap) spare_.push_back(std::move(queue_.front().bitmap));
    queue_.pop_front();
  }
  wake_.notify_all();
}

void VideoDecodeThread::Drop() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    spare_.push_back(std::move(queue_.front().bitmap));
    queue_.pop_front();
  }
  wake_.notify_all();
}

bool VideoDecodeThread::WaitForFrame(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return ready_.wait_for(lock, limit, [this] {
    return !queue_.empty() || state_ == State::Finished || state_ == State::Failed;
  });
}

bool VideoDecodeThread::LapEnd(int lap, int64_t& end) const {
  std::lock_guard lock(mutex_);
  auto it = lapEnds_.find(lap);
  if (it == lapEnds_.end()) return false;
  end = it->second;
  return true;
}

std::shared_ptr<Bitmap> VideoDecodeThread::FreeBitmap() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock,
             [this] { return stop_ || !spare_.empty() || all_.size() < size_t(frames_.count); });
  if (stop_) return nullptr;
  if (!spare_.empty()) {
    auto b = std::move(spare_.back());
    spare_.pop_back();
    return b;
  }
  lock.unlock();
  // Made outside the lock: the main thread's Peek and Take never wait for an allocation.
  auto b = Bitmap::Create(frames_.width, frames_.height);
  if (b) {
    b->SetOpaque(true);  // decoded frames have no alpha
    b->SetTextureSlot(frames_.slot);
  }
  lock.lock();
  if (b) {
    all_.push_back(b);
    return b;
  }
  if (all_.size() < 3) {
    error_ = "no memory for the clip's frames";
    state_ = State::Failed;
    lock.unlock();
    ready_.notify_all();
    return nullptr;
  }
  // Enough to go on with: wait for one of those.
  frames_.count = int(all_.size());
  lock.unlock();
  return FreeBitmap();
}

void VideoDecodeThread::Run() {
  VideoDecoder decoder;
  std::string error;
  bool opened = decoder.Open(file_, error);
  {
    std::lock_guard lock(mutex_);
    if (opened) {
      info_ = decoder.Info();
      state_ = State::Running;
    } else {
      error_ = error;
      state_ = State::Failed;
    }
  }
  ready_.notify_all();
  if (!opened) return;

  int64_t decodedThisLap = 0;
  int64_t lastIndex = -1;
  VideoFrame frame;
  while (!stop_) {
    if (!frame.bitmap) {
      frame.bitmap = FreeBitmap();
      if (!frame.bitmap) break;
    }
    VideoDecoder::Result result = decoder.Next(frame, error);
    if (result == VideoDecoder::Result::Frame) {
      frame.lap = lap_;
      lastIndex = frame.index;
      ++decodedThisLap;
      {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(frame));
      }
      frame = {};
      ready_.notify_all();
      continue;
    }
    // End of a pass (or a decoder that gave up): where this pass ends is known now. The bitmap in
    // hand stays for the next pass, or goes back to the free ones below.
    bool again =
        result == VideoDecoder::Result::End && loop_ && decodedThisLap > 0 && decoder.Rewind();
    {
      std::lock_guard lock(mutex_);
      lapEnds_[lap_] = lastIndex + 1;
      if (decodedThisLap == 0 && lap_ == firstLap_) {
        error_ = result == VideoDecoder::Result::Error ? error : "no frame could be decoded";
        state_ = State::Failed;
      } else if (!again) {
        state_ = State::Finished;
      }
    }
    ready_.notify_all();
    if (!again) break;
    ++lap_;
    decodedThisLap = 0;
    lastIndex = -1;
  }
  if (frame.bitmap) {
    std::lock_guard lock(mutex_);
    spare_.push_back(std::move(frame.bitmap));
  }
}

}  // namespace engine
