#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Something that a Ref can point at. It holds a slot for as long as it lives; the slot's
/// generation moves on when it dies, which is how every Ref to it finds out.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  template <class T>
  friend class Ref;

  /// By slot. Slot 0 belongs to empty Refs and never matches them. Plain pointers keep this usable
  /// from any static initialiser or destructor.
  static uint32_t* generations_;
  uint32_t slot_;
};

/// Says what the Ref pointed to, given as `typeid(T*)`, which an incomplete T allows.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

/// Points at an object, a component or an interface of one without owning it, and reads as empty
/// once the target is gone. Following an empty Ref throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U* target) : Ref(target, target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.Get()), slot_(other.slot_), generation_(other.generation_) {}

  /// Points at `part`, which lives exactly as long as `whole`.
  Ref(T* part, const Tracked* whole) {
    if (!part) return;
    target_ = part;
    slot_ = whole->slot_;
    generation_ = Tracked::generations_[slot_];
  }

  /// Null when empty. Not to be kept beyond the frame.
  T* Get() const { return Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }

  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// The same target as another class or interface; empty if it is not one.
  template <class U>
  Ref<U> As() const {
    Ref<U> other;
    other.target_ = dynamic_cast<U*>(Get());
    other.slot_ = slot_;
    other.generation_ = generation_;
    return other;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
