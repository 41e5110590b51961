import { describe, expect, it } from "vitest";
import { keyValueOf } from "../../typing/index";
import { builtInExercises } from "./builtInExercises";
import {
  clearTyping,
  initialPanelState,
  keyDown,
  setComposing,
  textBoxEdit,
  type ExercisePanelState,
  type PendingSequence,
} from "./exercisePanel";
import { targetSegments } from "./targetDisplay";

const [text1, , text3, text4] = builtInExercises as [string, string, string, string, string];

/** Presses the keys one after another, at one millisecond apart. */
function press(keys: readonly string[], exercise: string, from: ExercisePanelState = initialPanelState) {
  let state = from;
  const completions: number[] = [];
  keys.forEach((key, i) => {
    const update = keyDown(state, key, exercise, i);
    if (update.completed) completions.push(i);
    state = update.state;
  });
  return { state, completions };
}

function typedUpTo(exercise: string, prefix: string, extra: Partial<ExercisePanelState> = {}): ExercisePanelState {
  expect(exercise.startsWith(prefix)).toBe(true);
  return { ...initialPanelState, typedText: prefix, ...extra };
}

/** "ကှၥ်" in built-in text 3: everything before the "ၥ်" of that syllable. */
const beforeKhwe = text3.slice(0, text3.indexOf("\u1000\u103E\u1065\u103A") + 2);

describe("single keys", () => {
  it("accepts the key that types the next code point", () => {
    const update = keyDown(initialPanelState, "u", text1, 0);
    expect(update).toMatchObject({ preventDefault: true, completed: false });
    expect(update.state).toMatchObject({ typedText: "\u1000", lastKeyOk: true });
    expect(update.state.stats.errors).toBe(0);
  });

  it("keeps the typed text on a wrong single key, marks it and counts an error", () => {
    const update = keyDown(typedUpTo(text1, "\u1000"), "x", text1, 0);
    expect(update.preventDefault).toBe(true);
    expect(update.state).toMatchObject({ typedText: "\u1000", lastKeyOk: false });
    expect(update.state.stats.errors).toBe(1);
  });

  it("sets lastKeyOk again after an accepted key", () => {
    const { state } = press(["x", "u"], text1);
    expect(state).toMatchObject({ typedText: "\u1000", lastKeyOk: true });
    expect(state.stats.errors).toBe(1);
  });

  it.each([
    ["Shift", initialPanelState],
    ["u", setComposing(initialPanelState, true)],
  ])("ignores %s (and any key while composing)", (key, state) => {
    const update = keyDown(state, key, text1, 0);
    expect(update.state).toBe(state);
    expect(update.preventDefault).toBe(false);
  });

  it.each(["~", "X", "Escape", "Enter", "Tab", "ArrowLeft"])(
    "leaves %s to the browser outside a composite unit, without an error",
    (key) => {
      const state = typedUpTo(text1, "\u1000");
      const update = keyDown(state, key, text1, 0);
      expect(update.state).toBe(state);
      expect(update.preventDefault).toBe(false);
    },
  );

  it.each(["~", "X", "Escape", "Enter", "Tab", "u"])(
    "judges %s as an error where a composite unit is expected",
    (key) => {
      const update = keyDown(typedUpTo(text3, beforeKhwe), key, text3, 0);
      expect(update.preventDefault).toBe(true);
      expect(update.state).toMatchObject({ typedText: beforeKhwe, lastKeyOk: false, pending: undefined });
      expect(update.state.stats.errors).toBe(1);
    },
  );

  it.each(["~", "Escape", "Tab"])("judges %s as an error while a sequence is pending", (key) => {
    const pending: PendingSequence = { expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 };
    const update = keyDown(typedUpTo(text3, beforeKhwe, { pending }), key, text3, 0);
    expect(update.preventDefault).toBe(true);
    expect(update.state).toMatchObject({ pending, lastKeyOk: false });
    expect(update.state.stats.errors).toBe(1);
  });
});

describe("modifier keys and dead keys", () => {
  const pending: PendingSequence = { expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 };
  it.each([
    ["AltGraph", undefined],
    ["Process", undefined],
    ["Unidentified", undefined],
    ["Control", undefined],
    ["AltGraph", pending],
    ["Unidentified", pending],
  ])("ignores %s where a composite unit is expected (pending: %o)", (key, pendingSequence) => {
    const state = typedUpTo(text3, beforeKhwe, { pending: pendingSequence });
    const update = keyDown(state, key, text3, 0);
    expect(update.state).toBe(state);
    expect(update.preventDefault).toBe(false);
  });

  it("types the apostrophe key's output from a dead key", () => {
    const quote = "\u201D";
    const update = keyDown(initialPanelState, keyValueOf({ key: "Dead", code: "Quote", shiftKey: false }), quote, 0);
    expect(update).toMatchObject({ preventDefault: true, completed: true });
    expect(update.state).toMatchObject({ typedText: quote, lastKeyOk: true });
  });
});

describe("Backspace", () => {
  it("removes one whole grapheme, not one code point", () => {
    // "ခံ" is two code points in one grapheme.
    const { state } = press(["c", "H", "Backspace"], text4);
    expect(state.typedText).toBe("");
  });

  it("is consumed and clears the wrong-key mark even with nothing to delete", () => {
    const update = keyDown({ ...initialPanelState, lastKeyOk: false }, "Backspace", text1, 0);
    expect(update.preventDefault).toBe(true);
    expect(update.state).toMatchObject({ typedText: "", lastKeyOk: true });
  });
});

describe("the composite unit of \u1000\u103E\u1065\u103A in built-in text 3", () => {
  const start = typedUpTo(text3, beforeKhwe);

  it("starts a pending sequence with the key typing \u1065 and moves the highlight to the asat", () => {
    const { state } = press(["o"], text3, start);
    expect(state.typedText).toBe(beforeKhwe);
    expect(state.pending).toEqual({ expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 });
    expect(targetSegments(text3, state.typedText, state.pending).highlight).toBe("\u103A");
  });

  it("appends the whole unit when the asat follows", () => {
    const { state } = press(["o", "\u103A"], text3, start);
    expect(state.typedText).toBe(`${beforeKhwe}\u1065\u103A`);
    expect(state.pending).toBeUndefined();
    expect(state.lastKeyOk).toBe(true);
  });

  it("steps back through the pending sequence with Backspace before deleting typed text", () => {
    const once = press(["o", "Backspace"], text3, start).state;
    expect(once.pending?.index).toBe(0);
    const twice = press(["Backspace"], text3, once).state;
    expect(twice.pending).toBeUndefined();
    expect(twice.typedText).toBe(beforeKhwe);
    expect(twice.typedText.endsWith("\u1000\u103E")).toBe(true);
  });

  it("accepts the unit in one key value from an input method", () => {
    const { state } = press(["\u1065\u103A"], text3, start);
    expect(state.typedText).toBe(`${beforeKhwe}\u1065\u103A`);
  });
});

describe("pending sequences with alternatives", () => {
  const exercise = "\u1021\u1062\u1062\u103A \u101C\u102E\u1064";
  const aaAsat = (index: number, seq: readonly string[] = ["\u1062", "\u1062", "\u103A"]) =>
    typedUpTo(exercise, "\u1021", { pending: { expect: "\u1062\u1062\u103A", seq, index } });

  it.each([
    ["the whole unit", aaAsat(1), "\u1062\u1062\u103A"],
    ["the next element of the sequence", aaAsat(2), "\u103A"],
    ["the rest by the other sequence", aaAsat(1), "\u1062\u103A"],
  ])("completes with %s", (_, state, key) => {
    const update = keyDown(state, key, exercise, 0);
    expect(update.state).toMatchObject({
      typedText: "\u1021\u1062\u1062\u103A",
      pending: undefined,
      lastKeyOk: true,
    });
  });

  it("follows the element of the current sequence without completing early", () => {
    const update = keyDown(aaAsat(1), "\u1062", exercise, 0);
    expect(update.state.pending).toEqual({ expect: "\u1062\u1062\u103A", seq: ["\u1062", "\u1062", "\u103A"], index: 2 });
    expect(update.state.typedText).toBe("\u1021");
  });

  it("switches to another sequence whose typed part agrees, and keeps going", () => {
    const state = typedUpTo(exercise, "\u1021\u1062\u1062\u103A ", {
      pending: { expect: "\u101C\u102E\u1064", seq: ["\u101C", "\u102E", "\u1064"], index: 0 },
    });
    const switched = keyDown(state, "\u101C\u102E", exercise, 0).state;
    expect(switched.pending).toEqual({ expect: "\u101C\u102E\u1064", seq: ["\u101C\u102E", "\u1064"], index: 1 });
    const done = keyDown(switched, "\u1064", exercise, 0);
    expect(done.state.typedText).toBe(exercise);
    expect(done.completed).toBe(true);
  });

  it("counts a key that fits no sequence as an error and keeps the pending sequence", () => {
    const state = aaAsat(1);
    const update = keyDown(state, "\u1063", exercise, 0);
    expect(update.state).toMatchObject({ pending: state.pending, lastKeyOk: false, typedText: "\u1021" });
    expect(update.state.stats.errors).toBe(1);
  });
});

describe("two-code-point units of the typing core", () => {
  it.each([
    ["\u1000\u1063\u103A", "\u1063", "\u1000\u1063\u103A"],
    ["\u1000\u1061", "&", "\u1000\u1061"],
    ["\u1000\u1061", "A", "\u1000\u1061"],
    // RA + medial HA in the exercise stays spelled so, whichever key typed the unit.
    ["\u1000\u101B\u103E", "&", "\u1000\u101B\u103E"],
    ["\u1000\u101B\u103E", "A", "\u1000\u101B\u103E"],
  ])("in %s, the key %s completes the unit", (exercise, key, typed) => {
    const update = keyDown(typedUpTo(exercise, "\u1000"), key, exercise, 0);
    expect(update.state.typedText).toBe(typed);
    expect(update.preventDefault).toBe(true);
  });
});

describe("completion", () => {
  it("is reported once, when the typed text first equals the exercise", () => {
    const exercise = "\u1000 \u1001";
    const { state, completions } = press(["u", " ", "c", "Backspace", "c"], exercise);
    expect(state.typedText).toBe(exercise);
    expect(completions).toEqual([2]);
    expect(state.completionReported).toBe(true);
  });

  it("times the exercise from the first typed text to completion", () => {
    const exercise = "\u1000\u102F";
    const { state } = press(["x", "u", "k"], exercise);
    expect(state.stats.startMs).toBe(1);
    expect(state.stats.endMs).toBe(2);
  });
});

describe("the text box", () => {
  it("turns a typed \"~\" into \u103D\u1037 at the end, whatever the target, without an error", () => {
    const state = typedUpTo(text1, "\u1000", { lastKeyOk: false });
    const update = textBoxEdit(state, "\u1000~", text1, 5);
    expect(update.state).toMatchObject({ typedText: "\u1000\u103D\u1037", lastKeyOk: false });
    expect(update.state.stats.errors).toBe(0);
  });

  it("transliterates pasted Latin text and discards a pending sequence", () => {
    const pending: PendingSequence = { expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 };
    const update = textBoxEdit(typedUpTo(text3, beforeKhwe, { pending }), "uk f", text3, 0);
    expect(update.state).toMatchObject({ typedText: "\u1000\u102F \u1060", pending: undefined });
  });

  it("reports completion when an edit makes the text equal the exercise", () => {
    const update = textBoxEdit(initialPanelState, "uk", "\u1000\u102F", 0);
    expect(update.completed).toBe(true);
  });

  // "/" types "?" and "?" types "/": converting what the box already held would flip them back.
  it.each([
    ["typing after a converted \"/\"", "\u1000?", "\u1000?a", 3, "\u1000?\u1066"],
    ["typing before it", "\u1000?", "a\u1000?", 1, "\u1066\u1000?"],
    ["an insertion at the caret inside a run of equal characters", "??", "???", 1, "/??"],
    ["a deletion in the middle", "\u1000?\u1001", "\u1000\u1001", 1, "\u1000\u1001"],
    ["a paste in the middle", "\u1000\u1001", "\u1000uk\u1001", 3, "\u1000\u1000\u102F\u1001"],
    ["a paste over the whole text", "\u1000?", "/", 1, "?"],
    ["a committed composition", "\u1000", "\u1000ab", 3, "\u1000\u1066\u1018"],
  ])("converts only the new text: %s", (_name, typed, content, caret, result) => {
    const update = textBoxEdit({ ...initialPanelState, typedText: typed }, content, text1, 0, caret);
    expect(update.state.typedText).toBe(result);
  });

  it("ends a composition that never reported its end", () => {
    const update = textBoxEdit(setComposing(initialPanelState, true), "u", text1, 0, 1);
    expect(update.state).toMatchObject({ typedText: "\u1000", composing: false });
    expect(keyDown(update.state, "x", text1, 1).state.lastKeyOk).toBe(false);
  });
});

describe("Clear", () => {
  it("empties the typed text, drops the pending sequence, resets the figures and the mark", () => {
    const pending: PendingSequence = { expect: "\u1065\u103A", seq: ["\u1065", "\u103A"], index: 1 };
    const dirty = press(["x", "x"], text3, typedUpTo(text3, beforeKhwe, { pending })).state;
    const state = clearTyping(dirty);
    expect(state).toMatchObject({ typedText: "", pending: undefined, lastKeyOk: true });
    expect(state.stats).toMatchObject({ errors: 0, startMs: undefined, endMs: undefined });
  });
});
