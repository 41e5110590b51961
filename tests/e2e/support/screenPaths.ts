export { paths, screenPaths } from "../../../src/shell/routing/screenPaths";
