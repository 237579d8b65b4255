/*
 * Finds what began and ended by set differences over two sorted lists. Bodies take no part in the
 * order, so a contact whose body alone changed neither ends nor begins.
 */
#include "platform/physics/Contacts.h"

#include <algorithm>
#include <iterator>

namespace platform {

void Contacts::Update(std::vector<Contact>& current, std::vector<Contact>& began,
                      std::vector<Contact>& ended) {
  std::sort(current.begin(), current.end());
  began.clear();
  ended.clear();
  std::set_difference(current.begin(), current.end(), contacts_.begin(), contacts_.end(),
                      std::back_inserter(began));
  std::set_difference(contacts_.begin(), contacts_.end(), current.begin(), current.end(),
                      std::back_inserter(ended));
  // Only after both differences, which need the old list; the caller gets its storage back for
  // reuse.
  contacts_.swap(current);
  current.clear();
}

void Contacts::Forget(std::uint32_t membership) {
  std::erase_if(contacts_, [membership](const Contact& c) {
    return c.membershipA == membership || c.membershipB == membership;
  });
}

// Cleared in place, which leaves the sort order intact.
void Contacts::Forget(const Rigidbody* body) {
  for (Contact& c : contacts_) {
    if (c.bodyA == body) c.bodyA = nullptr;
    if (c.bodyB == body) c.bodyB = nullptr;
  }
}

}  // namespace platform
