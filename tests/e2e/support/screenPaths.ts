/** The path of every screen the app serves (trailing slash included), home first. */
export const screenPaths: readonly string[] = [
  "/",
  "/learn-typing/",
  "/learn/",
  "/dictionary/learn/",
  "/game/",
  "/game/normal/",
  "/game/dictionary/",
  "/game/car/",
  "/game/fruit-ninja/",
  "/game/bird/",
  "/game/underwater/",
];
