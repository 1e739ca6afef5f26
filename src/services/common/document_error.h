#pragma once

#include <stdexcept>

namespace Zanth {

/// A text is not JSON, or does not fit the record that it was read into.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Zanth
