#pragma once
// Looks at one drawn frame the way a child would and lists what is wrong with it: two visible
// texts or touchable controls on top of each other, a visible text under an opaque picture drawn
// after it, a touchable control off the screen. Reads the frame renderer's spans (what each
// graphic and world renderer drew), the draw list and the UI walk of the same frame, so it must
// run in the frame that drew them, before objects are destroyed.
//
// What it looks at (target pixels, y down):
//   text      a UI Text or world TextMesh that shows a word (not only symbols such as a burst's
//             stars or a close button's x): the box of its inked pixels (label pixels with alpha
//             above a quarter), cut by its mask and the screen
//   picture   any other UI graphic or a sprite: the box of what it drew, cut by its mask
//   control   an object with an interactable Selectable or a click handler, raycastable, with
//             something of its own or below it drawn: its rectangle, cut by its mask; its shape
//             is the pixels it and the objects below it drew
// Left out: anything drawn at under 20% alpha, of no size, wholly masked out or wholly off the
// screen (texts and pictures); particles, lines and trails; the toast overlay (a message that
// floats over everything for a moment). A text or control 95% of whose shape lies under opaque
// pictures drawn after it is buried: unseen, it overlaps nothing and is not off the screen.
//
// The rules:
//   overlap     two texts, a text and a control, or two controls that meet: at three or more
//               points of a grid (step at least 0.2% of the screen's height) over their common
//               box both show something (a text anywhere in its ink's box) and no opaque picture
//               drawn between them hides the first. Not a fault: one is the other's ancestor (a
//               label on its own button, a child in its own panel); a text wholly inside a
//               control (its label); either is a backdrop (covers 97% of the screen); a backdrop
//               is drawn between them (a page or dimmer over the other).
//   covered     a text, and a picture drawn after it whose opaque pixels (tint and pixel alpha
//               at least 98%; a mesh never counts) hide at least 5% of the text's ink. Not a
//               fault: the picture is the text's ancestor or descendant; a backdrop lies between
//               them (a modal over the page); the picture belongs to another layer (child of the
//               root canvas) that draws more after it: a page or dialog opened over the text's
//               page. A bare picture of another layer (a background) that hides it is a fault.
//   off-screen  a control less than 75% of whose box (after its mask) lies on the screen, unless
//               it sits in a scroll view or carousel, whose content leaves the screen by design.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"

namespace engine {

class GameObject;
class UiFrame;

struct ScreenBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  bool Empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
  float Area() const { return Empty() ? 0 : Width() * Height(); }
};

struct ScreenFinding {
  enum class Kind { Overlap, Covered, OffScreen };
  Kind kind = Kind::Overlap;
  std::string path;  // the object at fault ("Canvas/面板/标题")
  ScreenBox box;
  std::string otherPath;  // what it meets ("screen" for off-screen)
  ScreenBox otherBox;
};

class ScreenCheck {
 public:
  static std::vector<ScreenFinding> Run(const DrawList& list, const std::vector<DrawnSpan>& spans,
                                        const UiFrame& ui, int width, int height);
  // The frame the current display drew last (it must record spans); empty without one.
  static std::vector<ScreenFinding> RunOnDisplay();
  // "overlap Canvas/a [x,y,w,h] Canvas/b [x,y,w,h]" (whole pixels).
  static std::string Describe(const ScreenFinding& finding);
  static const char* KindName(ScreenFinding::Kind kind);
  // Names from the scene's root down, joined by '/'.
  static std::string PathOf(const GameObject* object);
};

}  // namespace engine
