import { describe, expect, it } from "vitest";
import { reverseKeyMap, shiftedKey } from "../kit/index";
import {
  COMPUTER_STEP_MS,
  backToMenu,
  carDrawnPercent,
  chooseLevel,
  countdownText,
  drawTarget,
  initialRaceState,
  isIgnoredRaceKey,
  isStreakHot,
  isTimeUrgent,
  pressRaceKey,
  progressText,
  raceTimePercent,
  resultMessage,
  resultTitle,
  startRace,
  stepComputerCar,
  stepCountdown,
  streakBonus,
  tickClock,
  withRacePools,
  type RaceState,
} from "./raceGame";
import { builtInRacePools, type RacePools } from "./racePools";
import { raceLevelKeys, raceLevels, type RaceLevelKey } from "./raceLevels";

/** Draws in turn; throws when a step draws more than the test expects. */
function draws(...values: number[]): () => number {
  let index = 0;
  return () => {
    const value = values[index++];
    if (value === undefined) throw new Error("more draws than expected");
    return value;
  };
}

/** The same draw for ever. */
const always = (value: number) => () => value;

/** Draws that cycle through different pool positions, so a redraw always finds another prompt. */
function cycling(): () => number {
  const values = [0.1, 0.55, 0.9, 0.3, 0.75];
  let index = 0;
  return () => values[index++ % values.length]!;
}

/** The key value that types `text` on the layout (with Shift where the text needs it). */
function keyFor(text: string): string {
  const entry = reverseKeyMap.get(text);
  if (entry === undefined) throw new Error(`no key types ${text}`);
  return entry.shift ? shiftedKey(entry.key)! : entry.key;
}

/** Every level on one prompt, "က" (typed by "u"): the race never depends on the draw. */
const onePrompt: RacePools = { beginner: ["က"], easy: ["က"], medium: ["က"], hard: ["က"] };

/** A race already running at `level`, with the given fields. */
function racing(level: RaceLevelKey, fields: Partial<RaceState> = {}): RaceState {
  let state = startRace(chooseLevel(withRacePools(initialRaceState, onePrompt), level));
  for (let step = 0; step < 3; step++) state = stepCountdown(state, always(0));
  return { ...state, ...fields };
}

describe("start and countdown", () => {
  it("counts 3, 2, 1, then starts the race with the level's full time and a prompt", () => {
    let state = startRace(chooseLevel(initialRaceState, "medium"));
    const shown: string[] = [];
    while (state.phase === "countdown") {
      shown.push(countdownText(state.countdown));
      state = stepCountdown(state, draws(0.5));
    }
    expect(shown).toEqual(["3", "2", "1"]);
    expect(countdownText(0)).toBe("GO!");
    expect(state).toMatchObject({ phase: "playing", countdown: 0, timeLeft: 62, target: builtInRacePools.medium[7] });
    expect(raceTimePercent(state)).toBe(100);
  });

  it("resets the last race's figures for Race Again and keeps the level through Change Difficulty", () => {
    const finished = racing("hard", {
      phase: "finished",
      playerProgress: 100,
      aiProgress: 40,
      score: 150,
      streak: 12,
      bestStreak: 12,
      errors: 3,
      correct: 12,
      feedback: "correct",
    });
    const again = startRace(finished);
    expect(again).toMatchObject({
      level: "hard",
      phase: "countdown",
      countdown: 3,
      target: "",
      playerProgress: 0,
      aiProgress: 0,
      score: 0,
      streak: 0,
      bestStreak: 0,
      errors: 0,
      correct: 0,
      feedback: undefined,
      round: finished.round + 1,
    });
    const menu = backToMenu(finished);
    expect(menu).toMatchObject({ phase: "menu", level: "hard" });
    expect(chooseLevel(menu, "easy").level).toBe("easy");
  });

  it.each([
    ["countdown", startRace(initialRaceState)],
    ["playing", racing("easy")],
    ["finished", racing("easy", { phase: "finished" })],
  ] as const)("keeps the level during %s", (_, state) => {
    expect(chooseLevel(state, "hard")).toBe(state);
  });
});

describe("keys", () => {
  it.each([
    ["beginner", 10, 124],
    ["easy", 10, 124],
    ["medium", 11, 140],
    ["hard", 12, 156],
  ] as const)("a perfect %s race on the built-in prompts takes %i keys", (level, keys, score) => {
    const random = cycling();
    let state = startRace(chooseLevel(initialRaceState, level));
    while (state.phase === "countdown") state = stepCountdown(state, random);
    let presses = 0;
    while (state.phase === "playing") {
      const before = state.target;
      state = pressRaceKey(state, keyFor(state.target), random);
      presses++;
      if (state.phase === "playing") {
        expect(state.target).not.toBe(before);
        expect(builtInRacePools[level]).toContain(state.target);
      }
    }
    expect(presses).toBe(keys);
    expect(state).toMatchObject({ phase: "finished", playerProgress: 100, score, correct: keys, bestStreak: keys, errors: 0 });
    expect(resultTitle(state)).toBe("Victory!");
    expect(resultMessage(state)).toBe("You crossed the finish line!");
  });

  it.each([
    [0, 0],
    [2, 0],
    [3, 1],
    [5, 1],
    [6, 2],
    [8, 2],
    [9, 3],
    [30, 3],
  ])("a streak of %i gives a bonus of %i", (streak, bonus) => {
    expect(streakBonus(streak)).toBe(bonus);
  });

  it("adds the bonus of the streak before the key to progress and score", () => {
    let state = racing("hard");
    const gains: number[] = [];
    const points: number[] = [];
    for (let key = 0; key < 11; key++) {
      const next = pressRaceKey(state, "u", always(0));
      gains.push(next.playerProgress - state.playerProgress);
      points.push(next.score - state.score);
      state = next;
    }
    expect(gains).toEqual([7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10]);
    expect(points).toEqual([10, 10, 10, 12, 12, 12, 14, 14, 14, 16, 16]);
  });

  it.each([
    ["beginner", 10, 10],
    ["easy", 10, 8.5],
    ["easy", 1, 0],
    ["medium", 10, 7.5],
    ["hard", 2, 0],
  ] as const)("a wrong key at %s from %f percent leaves the car at %f", (level, from, to) => {
    const state = racing(level, { playerProgress: from, streak: 4, bestStreak: 4, errors: 1, score: 42 });
    const next = pressRaceKey(state, "x", draws());
    expect(next).toMatchObject({
      playerProgress: to,
      streak: 0,
      bestStreak: 4,
      errors: 2,
      score: 42,
      feedback: "wrong",
      target: "က",
      phase: "playing",
    });
  });

  it.each(["Backspace", "Enter", "CapsLock", "ArrowLeft", " "])("counts %j as a wrong key", (key) => {
    expect(isIgnoredRaceKey(key)).toBe(false);
    expect(pressRaceKey(racing("easy"), key, draws()).errors).toBe(1);
  });

  it.each(["Shift", "Control", "Alt", "Meta", "Tab", "AltGraph", "Process"])("lets %s through untouched", (key) => {
    expect(isIgnoredRaceKey(key)).toBe(true);
  });

  it("skips with Escape: a new prompt, the flash cleared, nothing else touched", () => {
    const pools: RacePools = { ...onePrompt, easy: ["က", "ခ", "ဂ"] };
    const state = { ...racing("easy", { streak: 4, bestStreak: 6, score: 50, errors: 2, playerProgress: 40, aiProgress: 30, feedback: "wrong" as const }), racePools: pools };
    // 0.1 draws "က" again (the current prompt), so the draw goes on; 0.5 gives "ခ".
    const next = pressRaceKey(state, "Escape", draws(0.1, 0.5));
    expect(next).toEqual({ ...state, target: "ခ", feedback: undefined });
  });

  it("shows the same prompt again after Escape on a pool of one", () => {
    const state = racing("beginner");
    expect(pressRaceKey(state, "Escape", draws()).target).toBe("က");
  });

  it.each([
    ["menu", initialRaceState],
    ["countdown", startRace(initialRaceState)],
    ["finished", racing("beginner", { phase: "finished" })],
  ] as const)("does nothing with keys during %s", (_, state) => {
    for (const key of ["u", "x", "Escape"]) expect(pressRaceKey(state, key, draws())).toBe(state);
  });

  it("draws the next prompt from new pools and keeps the current one", () => {
    const state = withRacePools(racing("medium"), { ...onePrompt, medium: ["နီၪ"] });
    expect(state.target).toBe("က");
    const next = pressRaceKey(state, "u", draws());
    expect(next.target).toBe("နီၪ");
    expect(pressRaceKey(next, "\\", draws()).correct).toBe(2);
  });
});

describe("drawTarget", () => {
  it("gives the only entry or nothing without drawing, and otherwise avoids the previous text", () => {
    expect(drawTarget([], "", draws())).toBe("");
    expect(drawTarget(["a"], "a", draws())).toBe("a");
    expect(drawTarget(["a", "b", "c"], "", draws(0.99))).toBe("c");
    expect(drawTarget(["a", "b", "c"], "b", draws(0.4, 0.5, 0.0))).toBe("a");
  });
});

describe("computer car", () => {
  it.each(raceLevelKeys.map((level) => [level, raceLevels[level]] as const))(
    "moves %s between its speed and speed plus variance per step, drawing afresh each step",
    (key, level) => {
      let state = racing(key, { aiProgress: 20 });
      const steps: number[] = [];
      const random = draws(0, 0.5, 0.999999);
      for (let step = 0; step < 3; step++) {
        const next = stepComputerCar(state, random);
        steps.push(next.aiProgress - state.aiProgress);
        state = next;
      }
      expect(steps[0]).toBeCloseTo(level.aiSpeed, 12);
      expect(steps[1]).toBeCloseTo(level.aiSpeed + level.aiVariance / 2, 12);
      expect(steps[2]).toBeLessThan(level.aiSpeed + level.aiVariance);
      expect(steps[2]).toBeGreaterThan(level.aiSpeed + level.aiVariance - 1e-5);
    },
  );

  it.each([
    ["beginner", 313],
    ["easy", 223],
    ["medium", 173],
    ["hard", 139],
  ] as const)("at %s reaches the finish after at most %i steps, and ends the race there", (level, steps) => {
    let state = racing(level);
    let taken = 0;
    while (state.phase === "playing") {
      state = stepComputerCar(state, always(0));
      taken++;
    }
    expect(taken).toBe(steps);
    expect(state.aiProgress).toBe(100);
    expect(stepComputerCar(state, always(0))).toBe(state);
    expect(resultTitle(state)).toBe("Defeat");
    expect(resultMessage(state)).toBe("AI won this round!");
  });

  it.each(raceLevelKeys)("at %s wins on its slowest draws before the clock runs out", (level) => {
    // A fake clock: the computer car steps every 150 ms and the clock every 1000 ms from the start.
    let state = racing(level);
    for (let now = 1; state.phase === "playing"; now++) {
      if (now % COMPUTER_STEP_MS === 0) state = stepComputerCar(state, always(0));
      if (now % 1000 === 0) state = tickClock(state);
    }
    expect(state.aiProgress).toBe(100);
    expect(state.timeLeft).toBeGreaterThan(0);
  });
});

describe("clock", () => {
  it("ends the race on the tick that finds one second left", () => {
    let state = racing("hard");
    for (let tick = 0; tick < 45; tick++) state = tickClock(state);
    expect(state).toMatchObject({ timeLeft: 10, phase: "playing" });
    expect(isTimeUrgent(state)).toBe(true);
    expect(raceTimePercent(state)).toBe(18);
    for (let tick = 0; tick < 10; tick++) state = tickClock(state);
    expect(state).toMatchObject({ timeLeft: 0, phase: "finished" });
    expect(tickClock(state)).toBe(state);
  });
});

describe("result", () => {
  it.each([
    [100, 100, "Victory!", "Photo finish - it's a tie!"],
    [100, 99.9, "Victory!", "You crossed the finish line!"],
    [99.5, 100, "Defeat", "AI won this round!"],
    [55, 55, "Victory!", "Photo finish - it's a tie!"],
    [60, 40, "Victory!", "You won the race!"],
    [40, 60, "Defeat", "AI won this round!"],
  ])("player %f against %f: %s, %s", (playerProgress, aiProgress, title, message) => {
    const state = racing("easy", { phase: "finished", playerProgress, aiProgress });
    expect(resultTitle(state)).toBe(title);
    expect(resultMessage(state)).toBe(message);
  });

  it.each([
    [0, "0%"],
    [41.5, "42%"],
    [99.5, "100%"],
    [99.4, "99%"],
  ])("writes a progress of %f as %s", (progress, text) => {
    expect(progressText(progress)).toBe(text);
  });
});

describe("drawing", () => {
  it.each([
    [0, 0],
    [2, 2],
    [94.5, 94.5],
    [95, 95],
    [100, 95],
  ])("draws a car at %f percent at %f percent of the road", (progress, drawn) => {
    expect(carDrawnPercent(progress)).toBe(drawn);
  });

  it("turns the HUD streak amber from five", () => {
    expect(isStreakHot(racing("easy", { streak: 4 }))).toBe(false);
    expect(isStreakHot(racing("easy", { streak: 5 }))).toBe(true);
  });
});
