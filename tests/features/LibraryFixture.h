#pragma once
// What every test of the character library needs before its template can be made: the
// component types it names and the content folders it reads (cards, atlas pictures, fonts),
// copied into the test's own content root.
#include <filesystem>

#include "engine/core/ComponentType.h"
#include "features/FeaturesComponents.h"
#include "services/MyToggle.h"

namespace zuvotest {

inline void PrepareLibraryContent(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  engine::ComponentType::Register<zuvo::MyToggle>("MyToggle");
  zuvo::FeaturesComponents::Register();
  const fs::path content = ZUVO_CONTENT_DIR;
  for (const char* folder : {"字卡", "图集", "fonts"}) {
    fs::create_directories(root / folder);
    fs::copy(content / folder, root / folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

}  // namespace zuvotest
