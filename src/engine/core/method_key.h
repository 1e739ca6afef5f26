#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace engine {

/// A pointer to a member function of any class, in a form that can be stored and compared.
class MethodKey {
 public:
  MethodKey() = default;

  template <class T, class Signature>
  explicit MethodKey(Signature T::*method) : bits_(std::bit_cast<Bits>(method)) {}

  /// `Method` is the type that the key was made from.
  template <class Method>
  Method As() const {
    return std::bit_cast<Method>(bits_);
  }

  bool operator==(const MethodKey&) const = default;

 private:
  using Bits = std::array<std::byte, sizeof(void (MethodKey::*)())>;
  Bits bits_{};
};

}  // namespace engine
