/*
 * Provides the plain libcurl side of the network benches: blocking GETs in a row on one easy
 * handle, a set of transfers advanced by one multi call at a time, and a multipart upload advanced
 * once per sixtieth of a second. Response bodies are dropped in all three. The two free functions
 * release their handles before returning, while RawMulti keeps its own until it is destroyed.
 */
#include "RawCurl.h"

#include <curl/curl.h>

#include <chrono>
#include <thread>

namespace netbench {

namespace {
size_t Discard(char*, size_t size, size_t count, void*) {
  // Reporting the full size tells libcurl that the data was taken; any other count would abort the
  // transfer.
  return size * count;
}
}  // namespace

int SequentialGets(const std::string& url, int count) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  int ok = 0;
  for (int i = 0; i < count; ++i) {
    long status = 0;
    if (curl_easy_perform(easy) == CURLE_OK) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      // Adds 1 only for a completed transfer with status 200, so replies of 200, 404 and 200 give
      // 2.
      ok += status == 200;
    }
  }
  curl_easy_cleanup(easy);
  return ok;
}

RawMulti::RawMulti(const std::string& url, int count) {
  multi_ = curl_multi_init();
  for (int i = 0; i < count; ++i) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only attaches the transfer; nothing is sent before the first Perform.
    curl_multi_add_handle(multi_, easy);
    easies_.push_back(easy);
  }
}

RawMulti::~RawMulti() {
  for (CURL* easy : easies_) {
    // Each easy handle is detached before it is freed, and the multi handle goes last.
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
  }
  curl_multi_cleanup(multi_);
}

int RawMulti::Perform() {
  int running = 0;
  curl_multi_perform(multi_, &running);
  return running;
}

int UploadAtSixtyFps(const std::string& url, const std::string& bytes) {
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // An empty value removes the header, so libcurl does not hold the body back for a 100 Continue
  // reply.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_mime* mime = curl_mime_init(easy);
  curl_mimepart* part = curl_mime_addpart(mime);
  curl_mime_name(part, "document");
  // libcurl copies the bytes here, so the megabyte is duplicated on each call.
  curl_mime_data(part, bytes.data(), bytes.size());
  curl_mime_filename(part, "report.bin");
  curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  curl_multi_add_handle(multi, easy);
  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  auto next = Clock::now();
  int frames = 0;
  int running = 1;
  // Ends when no transfer is running, or after 6000 frames (100 s).
  while (running > 0 && frames < 6000) {
    curl_multi_perform(multi, &running);
    ++frames;
    next += frame;
    std::this_thread::sleep_until(next);
  }
  curl_multi_remove_handle(multi, easy);
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  return frames;
}

}  // namespace netbench
