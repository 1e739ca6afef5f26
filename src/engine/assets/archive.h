#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The bytes of a baked file, compressed and checksummed on disk. One list of calls describes a
/// format in both directions: a new archive takes the values, one read from a file gives them back.
class Archive {
 public:
  Archive() = default;
  /// `kind` is the mark that the file starts with. Throws "missing" or "damaged".
  Archive(const std::filesystem::path& file, std::string_view kind);

  void Save(const std::filesystem::path& file, std::string_view kind) const;

  template <class... Values>
  void operator()(Values&... values) {
    (Transfer(values), ...);
  }

  /// The length of `list`, and then each element through `transfer`.
  template <class T, class Each>
  void List(std::vector<T>& list, Each transfer) {
    list.resize(TransferCount(list.size(), 1));
    for (T& element : list) transfer(element);
  }

 private:
  template <class T>
  void Transfer(T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      TransferBytes(&value, sizeof value);
    } else {
      static_assert(std::is_trivially_copyable_v<typename T::value_type>);
      constexpr size_t kEach = sizeof(typename T::value_type);
      value.resize(TransferCount(value.size(), kEach));
      if (!value.empty()) TransferBytes(value.data(), value.size() * kEach);
    }
  }

  void Transfer(bool& value);
  size_t TransferCount(size_t count, size_t bytesEach);
  void TransferBytes(void* data, size_t size);

  std::string bytes_;
  bool reading_ = false;
  size_t position_ = 0;
};

}  // namespace engine
