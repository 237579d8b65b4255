#pragma once

#include <string>

#include "platform/fx/Animator.h"
#include "platform/scene/GameObject.h"

// Animator states the interface shares.
namespace content {

// "In" shows the object and grows it in; "Out" hides it at once.
platform::Animator& AddInOut(platform::GameObject& object);

// A looping pulse of the object's scale under `state`.
void AddPulse(platform::Animator& animator, const std::string& state, float seconds,
              float amplitude);

}  // namespace content
