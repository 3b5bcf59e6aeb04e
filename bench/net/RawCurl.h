#pragma once
// Baselines in plain libcurl, in their own file so nothing of them is inlined into the engine's
// side of a benchmark.
#include <string>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace netbench {

// `count` blocking GETs one after another on one reused easy handle; the number that got 200.
int SequentialGets(const std::string& url, int count);

// A multi handle with `count` GETs in flight.
class RawMulti {
 public:
  RawMulti(const std::string& url, int count);
  ~RawMulti();
  // One curl_multi_perform; the number of transfers still running.
  int Perform();

 private:
  CURLM* multi_ = nullptr;
  std::vector<CURL*> easies_;
};

// A multipart POST of `bytes` polled once per 1/60 s frame with libcurl's default upload buffer;
// the frames it took.
int UploadAtSixtyFps(const std::string& url, const std::string& bytes);

}  // namespace netbench
