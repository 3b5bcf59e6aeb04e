/*
 * Registers the image's inherited and own fields under their names.
 */
#include "services/MyImage.h"

namespace zuvo {

void MyImage::Describe(engine::FieldList<MyImage>& f) {
  DescribeGraphic(f);
  // The casts turn pointers to the base's members into the MyImage type that the list takes.
  f.Field("sprite", static_cast<std::shared_ptr<engine::Sprite> MyImage::*>(&engine::Image::sprite))
      .Field("imageType", static_cast<engine::Image::Type MyImage::*>(&engine::Image::type))
      .Field("preserveAspect", static_cast<bool MyImage::*>(&engine::Image::preserveAspect))
      .Field("fillAmount", static_cast<float MyImage::*>(&engine::Image::fillAmount))
      .Field("marks", &MyImage::marks);
}

}  // namespace zuvo
