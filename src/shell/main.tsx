import { render } from "preact";
import "./styles/fonts.css";
import "./styles/global.css";
import { App } from "./App";

const mount = document.getElementById("app");
if (mount) render(<App />, mount);
