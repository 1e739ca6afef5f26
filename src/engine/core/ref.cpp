/*
 * Gives each Tracked a slot and reuses it after death with a raised generation, so older Refs no
 * longer match.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/failure.h"

namespace engine {
namespace {

// Lets empty Refs be read before any Tracked exists: their generation is 0, which differs from
// this 1.
uint32_t emptySlotGeneration = 1;

struct Slots {
  std::vector<uint32_t> generations{emptySlotGeneration};
  std::vector<uint32_t> free;
};

/// Never destroyed: a static Ref may be read at any point of the program's exit.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

uint32_t* Tracked::generations_ = &emptySlotGeneration;

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slot_ = uint32_t(slots.generations.size());
    slots.generations.push_back(1);
    // Growing the vector may move its storage, so the pointer is taken anew.
    generations_ = slots.generations.data();
  } else {
    slot_ = slots.free.back();
    slots.free.pop_back();
  }
}

Tracked::~Tracked() {
  ++generations_[slot_];
  AllSlots().free.push_back(slot_);
}

void ThrowEmptyRef(const std::type_info& pointer) {
  std::string type = ClassName(pointer);
  // Drops the '*' that ends a pointer type's name.
  type.pop_back();
  throw std::logic_error("followed an empty Ref<" + type + ">");
}

}  // namespace engine
