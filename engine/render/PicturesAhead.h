#pragma once
// Pictures a scene names, decoded on the scene loader's thread while the scene file is read, so
// that the frame which builds the scene finds them decoded: a home screen names a dozen pictures
// and decoding them there took most of that frame.
//
// The loader does not know which of the document's strings are pictures; it tries each string
// the way a sprite field would read it: "path" (a .png/.jpg picture), "sheet#sprite" (the sheet's
// picture) and "图片/NAME[@size]" (the pictures pack's sheet). A scene's "aheadTemplates" lists
// templates its code loads while the scene is built; their strings are read the same way, as are
// those of the assets the load's caller names (a template, a data asset and the templates its
// strings name: the current word's, or a picture by its key). What it decodes is on offer to Bitmap::Load of the same file
// until the token it returned is dropped (the end of the frame after the scene's activation); a
// picture nobody asks for is freed with the token. Holds at most 96 MB at once.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Bitmap;

class PicturesAhead {
 public:
  // Installs Decode as the scene loader's ahead work (once; the render types do it).
  static void Install();
  // Loader thread: decodes the pictures `document`'s strings name under `root`.
  static std::shared_ptr<void> Decode(const nlohmann::json& document,
                                      const std::filesystem::path& root,
                                      const std::vector<std::string>& aheadAssets = {});
  // The same for assets only (templates, data assets), on a thread of its own: for a screen
  // that will build them on a tap (a page behind a button). Hold the handle until they are built;
  // a picture asked for before its decode is done is decoded again where it is asked for.
  // Dropping the handle waits for a decode still running.
  static std::shared_ptr<void> DecodeInBackground(const std::filesystem::path& root,
                                                  std::vector<std::string> assets);
  // The picture decoded ahead from `file`, taken off offer; null when there is none.
  static std::shared_ptr<Bitmap> Take(const std::filesystem::path& file);
  // Pictures on offer now (tests).
  static size_t OnOffer();
};

}  // namespace engine
