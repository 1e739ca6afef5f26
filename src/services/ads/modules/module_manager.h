#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "services/ads/sources/ad_setter.h"
#include "services/common/multicast.h"

namespace Zanth::Ads::Internal {

/// The base of whatever is made by its class's name.
class ModuleObject {
 public:
  virtual ~ModuleObject() = default;
};

/// What can be reached of a class by name.
struct ModuleClass {
  using Parameters = std::span<const std::any>;
  using Method = std::function<void(ModuleObject& target, Parameters parameters)>;

  std::function<std::shared_ptr<ModuleObject>()> construct;
  std::map<std::string, Multicast<>*> events;
  std::map<std::string, Method> methods;
};

/// Reaches an ad source that a build may or may not contain, by the names of its classes.
class ModuleManager {
 public:
  /// A module does this for each of its classes before the ad manager starts.
  static void Register(std::string className, ModuleClass moduleClass);

  /// False if there is no such class. Throws std::bad_cast if it is not an ad source.
  static bool InitModule(const std::string& moduleManagerClassName);
  static std::shared_ptr<IAdSetter> GetModuleIAdSetter() { return adSetter_; }

  /// A new instance, or null if there is no such class. Throws std::bad_cast if it is not a T.
  template <class T>
  static std::shared_ptr<T> GetClass(const std::string& className) {
    return As<T>(GetClass(className));
  }

  /// Does nothing if there is no such class or event. A method with a result is hooked up all
  /// the same, and then refused with std::invalid_argument.
  template <class T, class R>
  static void HookUpDelegate(const std::string& className, const std::string& eventName,
                             R (T::*functionDelegate)(), T* classInstance) {
    auto* event = FindEvent(className, eventName);
    if (!event) return;
    if constexpr (std::is_void_v<R>) {
      event->Subscribe(classInstance, functionDelegate);
    } else {
      event->Subscribe(classInstance, [=] { (classInstance->*functionDelegate)(); });
      throw std::invalid_argument("Delegate has a return type.");
    }
  }

  /// Calls the method on the module that was loaded. Whatever is missing is only logged.
  static void RunMethod(const std::string& className, const std::string& methodName,
                        ModuleClass::Parameters parameters = {});

  /// What the callback is bound to.
  template <class Signature>
  static const std::type_info& GetMethodInfo(const std::function<Signature>& callback) {
    return callback.target_type();
  }

  template <class Delegate>
  static const std::type_info& GetDelegateReturnType() {
    static_assert(
        requires { typename Delegate::result_type; }, "Not a delegate.");
    return typeid(typename Delegate::result_type);
  }

 private:
  template <class T>
  static std::shared_ptr<T> As(const std::shared_ptr<ModuleObject>& object) {
    return object ? std::shared_ptr<T>(object, &dynamic_cast<T&>(*object)) : nullptr;
  }

  static std::shared_ptr<ModuleObject> GetClass(const std::string& className);
  static Multicast<>* FindEvent(const std::string& className, const std::string& eventName);

  static inline std::shared_ptr<ModuleObject> classInstance_;
  static inline std::shared_ptr<IAdSetter> adSetter_;
};

}  // namespace Zanth::Ads::Internal
