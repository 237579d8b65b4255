#pragma once

#include "platform/scene/Behaviour.h"

// Marks the new-garbage notice; the main panel opens and closes it.
class NewGarbagePop : public platform::Behaviour {};
