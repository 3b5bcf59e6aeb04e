/*
 * Makes the render and UI component types known to ComponentType under their text names, and sets
 * up the decoding of pictures ahead of a scene. Everything happens in one function that does its
 * work on the first call and returns at once on later ones. A component type added to this list
 * needs its header included above, since Register is a template instantiated with the class
 * itself.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/AspectRatioFitter.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/LayoutElement.h"
#include "engine/render/ui/Mask.h"
#include "engine/render/ui/RawImage.h"
#include "engine/render/ui/RectMask2D.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/ScrollRect.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/ToggleGroup.h"
#include "engine/render/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterRenderTypes() {
  static bool done = false;
  // Repeated calls are harmless, so several start-up paths may each call this. The flag is a plain
  // bool with no lock, so the first call must not overlap another on a different thread.
  if (done) return;
  done = true;
  // Install readies SDL's image library on the calling thread and hands PicturesAhead::Decode to
  // SceneManager. It has to run before a loader thread decodes pictures, so call this function
  // before the first scene load that should find its pictures decoded.
  PicturesAhead::Install();
  // The name is given as text apart from the type, so renaming a C++ class leaves its registered
  // name as it was until the string is changed too.
  ComponentType::Register<Camera>("Camera");
  ComponentType::Register<SpriteRenderer>("SpriteRenderer");
  ComponentType::Register<LineRenderer>("LineRenderer");
  ComponentType::Register<TextMesh>("TextMesh");
  ComponentType::Register<HitShape2D>("HitShape2D");
  ComponentType::Register<RectTransform>("RectTransform");
  ComponentType::Register<Canvas>("Canvas");
  ComponentType::Register<CanvasScaler>("CanvasScaler");
  ComponentType::Register<CanvasGroup>("CanvasGroup");
  ComponentType::Register<RectMask2D>("RectMask2D");
  ComponentType::Register<Image>("Image");
  ComponentType::Register<RawImage>("RawImage");
  ComponentType::Register<Text>("Text");
  ComponentType::Register<Mask>("Mask");
  ComponentType::Register<Shadow>("Shadow");
  ComponentType::Register<Button>("Button");
  ComponentType::Register<Toggle>("Toggle");
  ComponentType::Register<ToggleGroup>("ToggleGroup");
  ComponentType::Register<Slider>("Slider");
  ComponentType::Register<ScrollRect>("ScrollRect");
  ComponentType::Register<InputField>("InputField");
  ComponentType::Register<EventTrigger>("EventTrigger");
  ComponentType::Register<LayoutElement>("LayoutElement");
  ComponentType::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentType::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentType::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentType::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentType::Register<AspectRatioFitter>("AspectRatioFitter");
}

}  // namespace engine
