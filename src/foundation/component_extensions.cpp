/*
 * Keeps a table from a component's class and a method's name to the task or routine behind it.
 * `NameMethod` has to fill an entry before `Reinvoke` or `RestartRoutine` can use that name; both
 * then pass the method found to the component itself.
 */
#include "foundation/component_extensions.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include <fmt/format.h>

namespace game::ComponentExtensions {
namespace {

std::map<std::pair<std::type_index, std::string>, std::variant<Task, RoutineTask>> methods;

template <class Method>
Method Named(const engine::Component& component, std::string_view name) {
  // Matches the exact class: a name given to a base class is not found for a class derived from
  // it.
  const auto found = methods.find({typeid(component), std::string(name)});
  if (found == methods.end()) throw std::invalid_argument(fmt::format("no method \"{}\"", name));
  // Throws `std::bad_variant_access` if the name holds the other kind of method.
  return std::get<Method>(found->second);
}

}  // namespace

void NameMethod(const std::type_info& componentClass, std::string name,
                std::variant<Task, RoutineTask> method) {
  // Naming a method again replaces the earlier entry.
  methods.insert_or_assign({componentClass, std::move(name)}, method);
}

void Reinvoke(engine::Component& component, std::string_view method, float newTime) {
  component.Reinvoke(Named<Task>(component, method), newTime);
}

void ReinvokeRepeating(engine::Component& component, Task task, float delay, float interval) {
  // Cancelling comes first, or it would take the new repeat away as well.
  component.CancelInvoke(task);
  component.InvokeRepeating(task, delay, interval);
}

engine::RoutineHandle RestartRoutine(engine::Component& component, std::string_view method) {
  return component.RestartRoutine(Named<RoutineTask>(component, method));
}

}  // namespace game::ComponentExtensions
