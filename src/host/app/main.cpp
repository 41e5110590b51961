#include "app/run.hpp"

// No command line, environment variable or configuration file changes what the
// tutor does, so the arguments are not even looked at.
int main() {
  velmora::run();
  return 0;
}
