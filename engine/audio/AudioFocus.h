#pragma once
// The platform's audio focus: the app asks for it while in front and gives it back when sent to
// the background; another app may take it meanwhile. The desktop has no such arbiter: requests
// are granted (unless a test sets otherwise) and the platform layer reports a loss with
// NotifyChange. Listeners hear every change of HasFocus. Main thread only.
#include <functional>
#include <vector>

namespace engine {

class AudioFocus {
 public:
  using Listener = std::function<void(bool hasFocus)>;

  // True when granted.
  bool Request();
  void Abandon();
  bool HasFocus() const { return hasFocus_; }
  int RequestCount() const { return requests_; }
  int AbandonCount() const { return abandons_; }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // ---- the platform's side (and tests) ----
  void SetGrantRequests(bool grant) { grant_ = grant; }
  // Another app took the focus (false) or gave it back (true).
  void NotifyChange(bool hasFocus);

 private:
  void Set(bool hasFocus);

  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  bool hasFocus_ = false;
  bool grant_ = true;
  int requests_ = 0;
  int abandons_ = 0;
};

}  // namespace engine
