#include "app/default_icon.hpp"

#include <cstdint>

// The icon file is linked in verbatim; the assembler refuses any file that is
// not exactly 32 x 32 x 4 bytes, so a wrong icon fails the build, not the run.
asm(R"asm(
  .pushsection .rodata.velmora_default_icon, "a"
  .balign 16
  .global velmoraDefaultIconStart
  .hidden velmoraDefaultIconStart
velmoraDefaultIconStart:
  .incbin ")asm" VELMORA_DEFAULT_ICON_FILE R"asm("
  .global velmoraDefaultIconEnd
  .hidden velmoraDefaultIconEnd
velmoraDefaultIconEnd:
  .if velmoraDefaultIconEnd - velmoraDefaultIconStart - 4096
  .error "default-icon.rgba must hold exactly 4096 bytes (32 x 32 RGBA)"
  .endif
  .popsection
)asm");

extern "C" {
extern const std::uint8_t velmoraDefaultIconStart[];
extern const std::uint8_t velmoraDefaultIconEnd[];
}

namespace velmora {

WindowIcon defaultWindowIcon() {
  return WindowIcon{
      .width = 32,
      .height = 32,
      .rgba = {velmoraDefaultIconStart, velmoraDefaultIconEnd},
  };
}

}  // namespace velmora
