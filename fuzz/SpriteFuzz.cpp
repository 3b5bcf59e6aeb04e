// Sprite side files (NAME.sprite.json) and sprite sheets (NAME.sheet.json) beside a picture, in a
// content root of the fuzzer's own.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Set once in LLVMFuzzerInitialize and read by every input. The process id in the folder name
// keeps parallel runs from writing over each other.
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  root = std::filesystem::temp_directory_path() / ("zuvo-fuzz-sprite-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "ui");
  std::string error;
  auto b = engine::Bitmap::Create(8, 8);
  b->SavePng(root / "ui" / "atlas.png", error);
  b->SavePng(root / "ui" / "panel.png", error);
  // This replaces the content root that TheEngine set, so "ui/atlas" and "ui/panel" refer to the
  // scratch folder.
  fuzzsupport::TheEngine().Assets().SetRoot(root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Assets& assets = fuzzsupport::TheEngine().Assets();
  std::string_view bytes = fuzzsupport::Bytes(data, size);
  // The stream is a temporary that closes at the end of the statement, so the bytes are written
  // out before Load runs.
  std::ofstream(root / "ui" / "atlas.sheet.json", std::ios::binary | std::ios::trunc) << bytes;
  std::ofstream(root / "ui" / "panel.sprite.json", std::ios::binary | std::ios::trunc) << bytes;
  if (auto sheet = assets.Load<engine::SpriteSheet>("ui/atlas"))
    for (auto& s : sheet->Sprites()) (void)s->TextureRect();
  (void)assets.Load<engine::Sprite>("ui/panel");
  (void)engine::Sprite::Find(assets, "ui/atlas#a");
  // The sheet's handle ended with the if above, so this function no longer holds it when unused
  // assets are dropped.
  assets.UnloadUnused();
  return 0;
}
