#include "app/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora {
namespace {

struct UriCase {
  std::string uri;
  bool inside;
};

void PrintTo(const UriCase& tested, std::ostream* out) { *out << '"' << tested.uri << '"'; }

class NavigationPolicy : public testing::TestWithParam<UriCase> {};

TEST_P(NavigationPolicy, AllowsOnlyTheApplicationOrigin) {
  EXPECT_EQ(isApplicationUri(GetParam().uri), GetParam().inside) << GetParam().uri;
}

INSTANTIATE_TEST_SUITE_P(
    Uris, NavigationPolicy,
    testing::Values(
        // The pages of the tutor.
        UriCase{"velmora://localhost", true}, UriCase{"velmora://localhost/", true},
        UriCase{"velmora://localhost/learn/", true},
        UriCase{"velmora://localhost/game/fruit%2Dninja/", true},
        UriCase{"velmora://localhost?x=1", true}, UriCase{"velmora://localhost#top", true},
        UriCase{"velmora://localhost/learn/?x=1#top", true},
        // Look-alikes of the origin.
        UriCase{"velmora://localhost.example.com/", false},
        UriCase{"velmora://localhostx/", false}, UriCase{"velmora://localhost:8080/", false},
        UriCase{"velmora://localhost@example.com/", false},
        UriCase{"velmora://other/", false}, UriCase{"velmora:/localhost/", false},
        UriCase{"VELMORA://LOCALHOST/", false},
        // Everything else a link, a script or a dropped file could lead to.
        UriCase{"https://example.com/", false}, UriCase{"http://localhost/", false},
        UriCase{"file:///home/learner/lesson.txt", false}, UriCase{"about:blank", false},
        UriCase{"data:text/html,hello", false}, UriCase{"javascript:alert(1)", false},
        UriCase{"", false}));

}  // namespace
}  // namespace velmora
