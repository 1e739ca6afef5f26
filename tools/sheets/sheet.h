#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/workshop/studio/contact_sheet.h"

namespace sheets {

/// One contact sheet, which is written to `name`.png. Defining one adds it to the list:
///
///     const Sheet kHero("hero", [] { return art::studio::Turnaround("cast/hero"); });
struct Sheet {
  std::string name;
  std::function<engine::Image()> draw;

  Sheet(std::string name, std::function<engine::Image()> draw)
      : name(std::move(name)), draw(std::move(draw)) {
    All().push_back(*this);
  }

  static std::vector<Sheet>& All() {
    static std::vector<Sheet> all;
    return all;
  }
};

}  // namespace sheets
