#pragma once
// What the engine knows of a component type: its name, how to make one, and its serialised fields.
// A type describes its fields once, in `static void Describe(engine::FieldList<T>& f)`:
//     f.Field("speed", &Mover::speed);
//     f.Field("target", &Mover::target);   // Ref<GameObject> or Ref<SomeComponent>
// That one list serves scene and template loading, Instantiate (copy, with references into the
// copied tree remapped) and the authoring tools. Types used in scene files are registered by name
// (ComponentType::Register<T>("Name")); a type only added from code registers itself on first use.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Utf.h"

namespace engine {

class Component;
class GameObject;

// Maps objects of a source tree to their copies (Instantiate) or file ids to objects (loading).
struct RefContext {
  // Loading: file id -> object or component created from it.
  std::map<int64_t, Object*> ids;
  // Loading: reference fields resolved after the whole tree exists.
  std::vector<std::function<void()>> pending;
  std::string file;  // for messages
  std::vector<std::string> errors;
};

// A JSON number as T when it is one and fits (finite, in T's range); false otherwise. Content
// numbers go through these: converting an out-of-range double is undefined behaviour.
bool ReadFloat(const nlohmann::json& j, float& out);
template <class T>
bool ReadNumber(const nlohmann::json& j, T& out) {
  static_assert(std::is_arithmetic_v<T>);
  if (j.is_number_integer() || j.is_number_unsigned()) {
    if (j.is_number_unsigned()) {
      uint64_t v = j.get<uint64_t>();
      if constexpr (std::is_integral_v<T>)
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
    } else {
      int64_t v = j.get<int64_t>();
      if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
          if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
              v > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return false;
        } else {
          if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<T>::max()) return false;
        }
      }
      out = static_cast<T>(v);
    }
    return true;
  }
  if (!j.is_number_float()) return false;
  double v = j.get<double>();
  if (!std::isfinite(v)) return false;
  if constexpr (std::is_integral_v<T>) {
    if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) &&
          v < static_cast<double>(std::numeric_limits<T>::max())))
      return false;
  } else {
    if (v < -static_cast<double>(std::numeric_limits<T>::max()) ||
        v > static_cast<double>(std::numeric_limits<T>::max()))
      return false;
  }
  out = static_cast<T>(v);
  return true;
}

// How one field type is read, written and remapped. Specialise for new value types.
template <class T, class Enable = void>
struct FieldTraits {
  // Plain: copying the value is the whole copy (no references to remap), so Instantiate copies
  // it in the first pass; a type without this flag is copied and remapped once the tree exists.
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, T& out, RefContext&) {
    out = j.get<T>();
    return true;
  }
  static nlohmann::json Write(const T& v) { return nlohmann::json(v); }
  static void Remap(T&, RefContext&) {}
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, T& out, RefContext&) { return ReadNumber(j, out); }
  static nlohmann::json Write(const T& v) { return nlohmann::json(v); }
  static void Remap(T&, RefContext&) {}
};

template <>
struct FieldTraits<std::u16string> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, std::u16string& out, RefContext&) {
    if (!j.is_string()) return false;
    out = ToUtf16(j.get<std::string>());
    return true;
  }
  static nlohmann::json Write(const std::u16string& v) { return ToUtf8(v); }
  static void Remap(std::u16string&, RefContext&) {}
};

nlohmann::json WriteVec(const float* v, int n);
bool ReadVec(const nlohmann::json& j, float* v, int n);

template <>
struct FieldTraits<Vec2> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, Vec2& o, RefContext&) { return ReadVec(j, &o.x, 2); }
  static nlohmann::json Write(const Vec2& v) { return WriteVec(&v.x, 2); }
  static void Remap(Vec2&, RefContext&) {}
};
template <>
struct FieldTraits<Vec3> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, Vec3& o, RefContext&) { return ReadVec(j, &o.x, 3); }
  static nlohmann::json Write(const Vec3& v) { return WriteVec(&v.x, 3); }
  static void Remap(Vec3&, RefContext&) {}
};
template <>
struct FieldTraits<Color> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, Color& o, RefContext&);  // [r,g,b,a] or "#RRGGBB[AA]"
  static nlohmann::json Write(const Color& v) { return WriteVec(&v.r, 4); }
  static void Remap(Color&, RefContext&) {}
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, E& o, RefContext&) {
    int v = 0;
    if (!j.is_number_integer() || !ReadNumber(j, v)) return false;
    o = static_cast<E>(v);
    return true;
  }
  static nlohmann::json Write(const E& v) { return static_cast<int>(v); }
  static void Remap(E&, RefContext&) {}
};

Object* ResolveRefId(const nlohmann::json& j, RefContext& ctx, bool& ok);
// `o` as a game object, or null (GameObject is incomplete here).
GameObject* AsGameObject(Object* o);
template <class U>
U* FirstComponent(GameObject* g);  // defined in GameObject.h

template <class U>
struct FieldTraits<Ref<U>> {
  // {"ref": id} names an object or component of the same file; null leaves it unset.
  static bool Read(const nlohmann::json& j, Ref<U>& out, RefContext& ctx) {
    if (j.is_null()) return true;
    if (!j.is_object() || !j.contains("ref")) return false;
    nlohmann::json id = j["ref"];
    Ref<U>* target = &out;
    ctx.pending.push_back([target, id, &ctx] {
      bool ok = true;
      Object* o = ResolveRefId(id, ctx, ok);
      target->Reset(Pick(o));
      if (o && !target->Get())
        ctx.errors.push_back("reference " + id.dump() + " is not of the field's type");
    });
    return true;
  }
  static nlohmann::json Write(const Ref<U>& v) {
    return v.Get() ? nlohmann::json{{"ref", v.Get()->InstanceId()}} : nlohmann::json();
  }
  static void Remap(Ref<U>& r, RefContext&) {
    if (U* copy = CopyOf(r)) r.Reset(copy);
  }
  // Instantiate: the source's target, or its copy when the target is inside the copied tree.
  static void CopyRemapped(Ref<U>& dst, const Ref<U>& src) {
    if (U* copy = CopyOf(src))
      dst.Reset(copy);
    else
      dst = src;
  }
  // The same while the tree is still being copied: false when the target may be an object not
  // copied yet (it is live and has no copy so far), which the pass after the copy settles.
  static bool TryCopyRemapped(Ref<U>& dst, const Ref<U>& src) {
    Object* o = src.Lifeline_() ? src.Lifeline_()->object : nullptr;
    if (o && !o->cloneTarget_) return false;
    if (o)
      dst.Reset(static_cast<U*>(o->cloneTarget_));
    else
      dst = src;
    return true;
  }
  // Objects of the tree being copied carry their copy for the duration of the copy; a copy has
  // its original's type, so the cast needs no lookup.
  static U* CopyOf(const Ref<U>& r) {
    Object* o = r.Lifeline_() ? r.Lifeline_()->object : nullptr;
    if (!o || !o->cloneTarget_) return nullptr;
    return static_cast<U*>(o->cloneTarget_);
  }
  static U* Pick(Object* o);
};

// A field type whose copy needs no remapping.
template <class M>
concept PlainField = requires {
  requires FieldTraits<M>::kPlain;
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr bool kPlain = PlainField<T>;
  static bool Read(const nlohmann::json& j, std::vector<T>& out, RefContext& ctx) {
    if (!j.is_array()) return false;
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!FieldTraits<T>::Read(j[i], out[i], ctx)) return false;
    return true;
  }
  static nlohmann::json Write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& e : v) a.push_back(FieldTraits<T>::Write(e));
    return a;
  }
  static void Remap(std::vector<T>& v, RefContext& ctx) {
    for (auto& e : v) FieldTraits<T>::Remap(e, ctx);
  }
};

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, RefContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

// A non-plain field of a copy: assigned from the source, then its references remapped.
template <class M>
void CopyRemappedField(M& dst, const M& src, RefContext& ctx) {
  if constexpr (requires { FieldTraits<M>::CopyRemapped(dst, src); }) {
    FieldTraits<M>::CopyRemapped(dst, src);
  } else {
    dst = src;
    FieldTraits<M>::Remap(dst, ctx);
  }
}

// The first copy pass of a non-plain field: done now when every reference in it is settled
// (none, or targets already copied or outside the live world); false leaves it to the second.
template <class M>
bool TryCopyRemappedField(M& dst, const M& src) {
  if constexpr (requires { FieldTraits<M>::TryCopyRemapped(dst, src); })
    return FieldTraits<M>::TryCopyRemapped(dst, src);
  else
    return false;
}

// A type's field list. Describe runs once to list the fields (names, readers, writers), and
// Instantiate runs it again for every copy in one of two copy modes, so a copy is one call per
// component with the member assignments inlined rather than a function object per field.
template <class T>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldInfo>& out) : out_(&out) {}
  // Copy mode: every field while the tree is being copied (the references whose targets are
  // copied already, see TryCopyRemappedField), or the non-plain ones with their references
  // remapped once the whole copy exists.
  FieldList(T& dst, const T& src, RefContext* remap) : dst_(&dst), src_(&src), remap_(remap) {}

  template <class M>
  FieldList& Field(std::string_view name, M T::*member) {
    if (dst_) [[likely]] {
      if constexpr (PlainField<M>) {
        if (!remap_) dst_->*member = src_->*member;
      } else {
        if (remap_)
          CopyRemappedField(dst_->*member, src_->*member, *remap_);
        else if (!TryCopyRemappedField(dst_->*member, src_->*member))
          unsettled_ = true;
      }
      return *this;
    }
    if constexpr (!PlainField<M>) hasRemapped_ = true;
    FieldInfo f;
    f.name = std::string(name);
    f.read = [member](Component& c, const nlohmann::json& j, RefContext& ctx) {
      try {
        return FieldTraits<M>::Read(j, static_cast<T&>(c).*member, ctx);
      } catch (const nlohmann::json::exception&) {
        return false;
      }
    };
    f.write = [member](const Component& c) {
      return FieldTraits<M>::Write(static_cast<const T&>(c).*member);
    };
    out_->push_back(std::move(f));
    return *this;
  }
  // Listing mode: whether a field may need the second copy pass.
  bool HasRemapped() const { return hasRemapped_; }
  // First copy pass: whether a field was left for the second.
  bool Unsettled() const { return unsettled_; }

 private:
  std::vector<FieldInfo>* out_ = nullptr;
  T* dst_ = nullptr;
  const T* src_ = nullptr;
  RefContext* remap_ = nullptr;
  bool hasRemapped_ = false;
  bool unsettled_ = false;
};

template <class T>
concept Describable = requires(FieldList<T>& f) {
  T::Describe(f);
};

class ComponentType {
 public:
  using Factory = Component* (*)();
  // Copies a source component's fields onto a fresh one of the same type (see FieldList); true
  // when the first pass left a field for the second.
  using Copier = bool (*)(Component& dst, const Component& src, RefContext* remap);

  const std::string& Name() const { return name_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  std::unique_ptr<Component> Create() const;
  std::type_index TypeId() const { return typeId_; }
  // Which hooks the type overrides (World's bits); -1 until its first instance is seen.
  int HookMask() const { return hookMask_; }
  void SetHookMask(int mask) const { hookMask_ = mask; }
  // Instantiate: a fresh instance and its fields copied from `src`. `unsettled` tells whether a
  // field waits for CopyRemapped once every copy of the tree exists (a reference to an object
  // not copied yet).
  Component* NewCopy(const Component& src, bool& unsettled) const;
  // Whether any field may need the second pass.
  bool HasRemappedFields() const { return hasRemapped_; }
  void CopyRemapped(Component& dst, const Component& src, RefContext& ctx) const {
    copier_(dst, src, &ctx);
  }

  // Registers T under `name` for scene files (idempotent). Returns the type.
  template <class T>
  static const ComponentType& Register(std::string name);
  // The type of T, registering it under its C++ name on first use.
  template <class T>
  static const ComponentType& Of();
  static const ComponentType* Find(std::string_view name);
  static std::vector<const ComponentType*> All();

 private:
  // `explicitName`: a registration by name wins over the C++ name a type got from code.
  static ComponentType& Make(std::type_index id, std::string name, Factory factory, Copier copier,
                             std::function<bool(std::vector<FieldInfo>&)> describe,
                             bool explicitName);
  template <class T>
  static const ComponentType& Make(std::string name, bool explicitName);
  static std::string Demangle(const char* mangled);

  std::string name_;
  std::type_index typeId_ = typeid(void);
  Factory factory_ = nullptr;
  Copier copier_ = nullptr;
  bool hasRemapped_ = false;
  std::vector<FieldInfo> fields_;
  mutable int hookMask_ = -1;
};

// `new T()` (value-initialised: zeroed, then constructed). The compiler zeroes inline with
// `rep stos`, whose start-up cost was most of a small component's construction; a small one is
// zeroed here with a row of 16-byte stores, a bigger one by the C library's memset.
void ZeroBytes(void* p, size_t n);
template <size_t N>
void ZeroSmall(void* p) {
  static_assert(N >= 16 && N <= 512);
  using Bytes16 = long long __attribute__((vector_size(16)));
  char* at = static_cast<char*>(p);
  const Bytes16 zero = {0, 0};
#pragma GCC unroll 32
  for (size_t i = 0; i + 16 <= N; i += 16) std::memcpy(at + i, &zero, 16);
  if constexpr (N % 16 != 0) std::memcpy(at + N - 16, &zero, 16);
}
template <class T>
Component* NewZeroed() {
  if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ||
                std::is_trivially_default_constructible_v<T>) {
    return new T();
  } else {
    void* p = T::operator new(sizeof(T));
    if constexpr (sizeof(T) <= 512)
      ZeroSmall<sizeof(T)>(p);
    else
      ZeroBytes(p, sizeof(T));
    try {
      return ::new (p) T;
    } catch (...) {
      T::operator delete(p, sizeof(T));
      throw;
    }
  }
}

template <class T>
const ComponentType& ComponentType::Make(std::string name, bool explicitName) {
  return Make(
      typeid(T), std::move(name), []() -> Component* { return NewZeroed<T>(); },
      [](Component& dst, const Component& src, RefContext* remap) {
        if constexpr (Describable<T>) {
          FieldList<T> list(static_cast<T&>(dst), static_cast<const T&>(src), remap);
          T::Describe(list);
          return list.Unsettled();
        }
        return false;
      },
      [](std::vector<FieldInfo>& out) {
        if constexpr (Describable<T>) {
          FieldList<T> list(out);
          T::Describe(list);
          return list.HasRemapped();
        }
        return false;
      },
      explicitName);
}

template <class T>
const ComponentType& ComponentType::Register(std::string name) {
  return Make<T>(std::move(name), true);
}

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType* type = &Make<T>(Demangle(typeid(T).name()), false);
  return *type;
}

template <class U>
U* FieldTraits<Ref<U>>::Pick(Object* o) {
  if (!o) return nullptr;
  if (auto* u = dynamic_cast<U*>(o)) return u;
  // An object id given for a component field means that object's first component of the type.
  if constexpr (!std::is_same_v<U, GameObject>) {
    if (GameObject* g = AsGameObject(o)) return FirstComponent<U>(g);
  }
  return nullptr;
}

}  // namespace engine
