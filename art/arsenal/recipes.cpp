/*
 * Offers two recipes per gun id, counting from 1: held and bare. The lambdas copy the id, so they
 * don't depend on the loop variable's lifetime.
 */
#include <fmt/format.h>

#include "art/arsenal/held.h"
#include "art/workshop/shelf.h"

namespace art {

void Stock(Shelf& shelf) {
  for (int id = 1; id <= arsenal::kGunCount; ++id) {
    shelf.Add(fmt::format("gun_{}", id), [id](const std::filesystem::path& path) {
      engine::SaveModel(arsenal::Held(arsenal::MakeGun(id)), path);
    });
    shelf.Add(fmt::format("bare_gun_{}", id), [id](const std::filesystem::path& path) {
      engine::SaveModel(arsenal::Bare(arsenal::MakeGun(id)), path);
    });
  }
}

}  // namespace art
