/*
 * Gathers model declarations in one shared list, merging repeats so that a name has a single entry
 * whose nodes and clips hold no duplicates.
 */
#include "platform/resources/ModelNeeds.h"

#include <algorithm>

#include "platform/ClassWide.h"

namespace platform {

namespace {

ClassWide<std::vector<ModelNeed>> needs;

void AddNew(std::vector<std::string>& to, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (std::ranges::find(to, name) == to.end()) to.push_back(name);
  }
}

}  // namespace

void ModelNeeds::Add(const std::string& name, const std::vector<std::string>& nodes,
                     const std::vector<std::string>& clips) {
  auto found = std::ranges::find(*needs, name, &ModelNeed::name);
  // The iterator insert returns is kept, as growing the vector may invalidate earlier ones.
  if (found == needs->end()) found = needs->insert(needs->end(), ModelNeed{name, {}, {}});
  AddNew(found->nodes, nodes);
  AddNew(found->clips, clips);
}

const std::vector<ModelNeed>& ModelNeeds::All() {
  return *needs;
}

}  // namespace platform
