#pragma once
// Base of everything that lives in a scene (game objects and components) and of the weak handle
// `Ref<T>`. An object and all Refs to it share a small lifeline; destroying the object clears it,
// so every Ref then tests as absent. A Ref also tells "destroyed" from "never set".
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/SmallBlocks.h"

namespace engine {

class Object;

struct Lifeline {
  Object* object = nullptr;
};

// Lifelines are small: they come from a free list, not the heap. Safe from any thread (templates
// are parsed off the main thread): each thread keeps its own list.
std::shared_ptr<Lifeline> NewLifeline(Object* object);
// A process-unique id; any thread.
uint64_t NextInstanceId();

class Object {
 public:
  Object() : id_(NextInstanceId()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (lifeline_) lifeline_->object = nullptr;
  }
  // Objects and components come from the small-block lists (the size is the dynamic type's:
  // the destructor is virtual).
  static void* operator new(size_t bytes) { return blocks::Allocate(bytes); }
  static void operator delete(void* p, size_t bytes) noexcept { blocks::Release(p, bytes); }
  static void* operator new(size_t bytes, std::align_val_t a) { return ::operator new(bytes, a); }
  static void operator delete(void* p, size_t, std::align_val_t a) noexcept {
    ::operator delete(p, a);
  }

  uint64_t InstanceId() const { return id_; }
  // Made with the first Ref to the object (most objects of a copied template never get one); an
  // object is used by one thread at a time, so this needs no lock.
  const std::shared_ptr<Lifeline>& Life() const {
    if (!lifeline_) [[unlikely]]
      lifeline_ = NewLifeline(severed_ ? nullptr : const_cast<Object*>(this));
    return lifeline_;
  }
  // True once Destroy() was called on it (or an ancestor); it still exists until the frame ends.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class World;
  friend class GameObject;
  // Cut every Ref before the memory goes (children and components die in the same sweep).
  void Sever() {
    severed_ = true;
    if (lifeline_) lifeline_->object = nullptr;
  }
  // Set only while a tree containing this object is being copied: its copy.
  Object* cloneTarget_ = nullptr;
  friend class PrototypeBuilder;
  template <class, class>
  friend struct FieldTraits;

 private:
  mutable std::shared_ptr<Lifeline> lifeline_;
  uint64_t id_;

 protected:
  // Last, so a derived class's first small fields share the padding after them.
  bool destroyPending_ = false;
  bool severed_ = false;  // a lifeline made after this points at nothing
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : life_(other.Lifeline_()), ptr_(other.Raw()) {}

  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  bool IsSet() const { return life_ != nullptr; }  // ever pointed at something
  bool IsDestroyed() const { return life_ && life_->object == nullptr; }  // pointed, now gone
  void Reset(T* object = nullptr) {
    if (object) {
      life_ = static_cast<const Object*>(object)->Life();
      ptr_ = object;
    } else {
      life_.reset();
      ptr_ = nullptr;
    }
  }
  // Two Refs are equal when they were set to the same object (alive or not) or are both unset.
  bool operator==(const Ref& o) const { return life_ == o.life_; }
  bool operator==(const T* o) const { return Get() == o; }

  // For the field machinery: the raw pointer even when the object is gone.
  T* Raw() const { return ptr_; }
  const std::shared_ptr<engine::Lifeline>& Lifeline_() const { return life_; }

 private:
  std::shared_ptr<engine::Lifeline> life_;
  T* ptr_ = nullptr;
};

// A Ref that was set to an object of another static type, e.g. from a component lookup.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
  Ref<T> out;
  if (auto* p = dynamic_cast<T*>(from.Get())) out.Reset(p);
  return out;
}

}  // namespace engine
