#pragma once
// One lighthouse of the classical home's road: shows picture 0 while its number is above the
// reference lighthouse's, else picture 1, and reports presses to the page's controller (a press
// makes it the clicked lighthouse; a release opens it unless the road is being dragged).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

class StartSceneOnEveryLightHouse : public engine::Component,
                                    public engine::PointerDownHandler,
                                    public engine::PointerUpHandler {
 public:
  static void Register();
  void CheckMyself(std::u16string_view task);
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace zuvo
