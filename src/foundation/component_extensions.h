#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/scene/component.h"

/// Delayed calls and routines beyond those that every component has as members (Invoke,
/// CancelInvoke, StartRoutine and so on), and the table for callers that know a method only by
/// name.
namespace game::ComponentExtensions {

using engine::RoutineTask;
using engine::Task;

/// Makes a method of `componentClass` known by name. Using a name that is not known throws.
void NameMethod(const std::type_info& componentClass, std::string name,
                std::variant<Task, RoutineTask> method);

void Reinvoke(engine::Component& component, std::string_view method, float newTime);
void ReinvokeRepeating(engine::Component& component, Task task, float delay, float interval);
engine::RoutineHandle RestartRoutine(engine::Component& component, std::string_view method);

}  // namespace game::ComponentExtensions
