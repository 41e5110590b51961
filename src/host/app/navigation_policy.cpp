#include "app/navigation_policy.hpp"

namespace velmora {

bool isApplicationUri(std::string_view uri) {
  if (!uri.starts_with(applicationOrigin)) return false;
  const std::string_view rest = uri.substr(applicationOrigin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

}  // namespace velmora
