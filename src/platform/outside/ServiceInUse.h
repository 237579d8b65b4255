#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ClassWide.h"

namespace platform {

// The outside service of one kind in use, kept as the store is: the stand-in
// `Simulated` until another is installed with Use, and again after
// ResetClassWideState().
template <class Service, class Simulated>
class ServiceInUse {
 public:
  ServiceInUse() : installed_([] { return std::unique_ptr<Service>(); }) {}

  Service& get() {
    if (!*installed_) *installed_ = std::make_unique<Simulated>();
    return **installed_;
  }
  void Use(std::unique_ptr<Service> service) { *installed_ = std::move(service); }

  // The service in use as the stand-in, for what only the stand-in offers.
  Simulated& simulated(const char* what) {
    auto* standIn = dynamic_cast<Simulated*>(&get());
    if (!standIn) throw std::logic_error(std::string(what) + " in use is not the stand-in");
    return *standIn;
  }

 private:
  ClassWideMade<std::unique_ptr<Service>> installed_;
};

}  // namespace platform
