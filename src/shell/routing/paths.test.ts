import { describe, expect, it } from "vitest";
import { canonicalPath, findRoute } from "./paths";
import type { ScreenRoute } from "./ScreenRoute";

const Screen = () => null;
const routes: ScreenRoute[] = [
  { path: "/", component: Screen },
  { path: "/learn-typing/", component: Screen },
  { path: "/dictionary/learn/", component: Screen },
  { path: "/404/", component: Screen },
];

describe("canonicalPath", () => {
  it.each([
    ["/", "/"],
    ["/learn-typing", "/learn-typing/"],
    ["/learn-typing/", "/learn-typing/"],
    ["/dictionary/learn", "/dictionary/learn/"],
    ["/404.html", "/404/"],
    ["/index.html", "/"],
    ["/learn-typing/index.html", "/learn-typing/"],
    ["learn-typing", "/learn-typing/"],
    // Percent-escapes are decoded once, a malformed one is left alone.
    ["/le%61rn/", "/learn/"],
    ["/learn%2F", "/learn/"],
    ["/%2561/", "/%61/"],
    ["/learn%zz/", "/learn%zz/"],
  ])("%s -> %s", (input, expected) => {
    expect(canonicalPath(input)).toBe(expected);
  });
});

describe("findRoute", () => {
  it.each(["/learn-typing", "/learn-typing/"])("finds the learn menu at %s", (path) => {
    expect(findRoute(routes, path)?.path).toBe("/learn-typing/");
  });

  it("finds the not-found screen at the not-found document's file name", () => {
    expect(findRoute(routes, "/404.html")?.path).toBe("/404/");
  });

  it.each(["/game/car/", "/nowhere", "/learn-typing/extra/", "/dictionary/"])(
    "has no route for %s, which the host answers with the home document",
    (path) => {
      expect(findRoute(routes, path)).toBeUndefined();
    },
  );
});
