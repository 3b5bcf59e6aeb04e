#include "engine/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Blocks of every kind of size are whole and separate, including reused ones and blocks made on
// another thread (a template parsed off the main thread is freed on it).
TEST(SmallBlocksTest, BlocksOfEverySizeAreWholeAndReusable) {
  const size_t sizes[] = {1, 15, 16, 17, 100, 511, 512, 513, 4096};
  for (int round = 0; round < 2; ++round) {  // the second round takes blocks off the lists
    std::vector<std::pair<unsigned char*, size_t>> held;
    for (size_t size : sizes)
      for (int i = 0; i < 3; ++i) {
        auto* p = static_cast<unsigned char*>(blocks::Allocate(size));
        std::memset(p, int(held.size() & 0xFF), size);
        held.emplace_back(p, size);
      }
    for (size_t k = 0; k < held.size(); ++k)
      for (size_t b = 0; b < held[k].second; ++b)
        ASSERT_EQ(held[k].first[b], (unsigned char)(k & 0xFF)) << "size " << held[k].second;
    for (auto [p, size] : held) blocks::Release(p, size);
  }
  std::vector<void*> fromWorker;
  std::thread([&fromWorker] {
    for (int i = 0; i < 100; ++i) fromWorker.push_back(blocks::Allocate(48));
  }).join();
  for (void* p : fromWorker) blocks::Release(p, 48);
  void* again = blocks::Allocate(48);
  std::memset(again, 1, 48);
  blocks::Release(again, 48);
  blocks::Release(nullptr, 48);
}

}  // namespace
