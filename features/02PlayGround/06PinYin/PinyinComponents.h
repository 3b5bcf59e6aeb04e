#pragma once
// Registers the pinyin page's components with their fields and bound methods.
namespace zuvo::PinyinComponents {
void Register();
}
