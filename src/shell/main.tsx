import { render } from "preact";

// Placeholder page proving the build and serving pipeline; the frame and the
// screens replace it.
function Placeholder() {
  return <h1>Velmora Typing Tutor</h1>;
}

const mount = document.getElementById("app");
if (mount) render(<Placeholder />, mount);
