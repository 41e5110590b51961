/**
 * The path of every screen, with its trailing slash: routes, menu cards, back links and the
 * browser tests all take their paths from here.
 */
export const paths = {
  home: "/",
  learnMenu: "/learn-typing/",
  learnTyping: "/learn/",
  dictionaryTyping: "/dictionary/learn/",
  gamesMenu: "/game/",
  normalGame: "/game/normal/",
  dictionaryGame: "/game/dictionary/",
  carGame: "/game/car/",
  fruitGame: "/game/fruit-ninja/",
  birdGame: "/game/bird/",
  underwaterGame: "/game/underwater/",
} as const;

export type ScreenPath = (typeof paths)[keyof typeof paths];

/** Every screen path, home first, menus before their screens. */
export const screenPaths: readonly ScreenPath[] = Object.values(paths);
