import {
  codePointCount,
  consonantSeries,
  countingOneToTen,
  distinctMeanings,
  greetings,
  mapKey,
  memoOnRecords,
  poolOrBuiltIn,
  syllableDrill,
  vowelDrill,
} from "../typing/index";

export type LevelId = "beginner" | "intermediate" | "advanced" | "expert";

export interface Level {
  readonly id: LevelId;
  readonly label: string;
}

export const learnLevels: readonly Level[] = [
  { id: "beginner", label: "Beginner" },
  { id: "intermediate", label: "Intermediate" },
  { id: "advanced", label: "Advanced" },
  { id: "expert", label: "Expert" },
];

export type ExerciseSets = Readonly<Record<LevelId, readonly string[]>>;

export function isLevelId(value: string): value is LevelId {
  return learnLevels.some((level) => level.id === value);
}

/**
 * Exercises shipped with the program, used until the dictionary has been read,
 * when it cannot be read, and for any level the dictionary leaves empty.
 * Beginner: the consonant series, counting one to ten, two syllable drills;
 * intermediate: everyday phrases; advanced and expert: prose paragraphs.
 */
export const builtInExercises: ExerciseSets = {
  beginner: [consonantSeries, countingOneToTen, vowelDrill, syllableDrill],
  intermediate: [
    `${greetings} နဲမီၣ် နဟဲဖဲလဲၣ်`,
    "ယဟဲလၢကညီကီၢ် နကလဲၤဖဲလဲၣ် ယကလဲၤဟးလိၥ်ကွဲ တၢ်ဘျုးဒိၣ်မး နၤလၢအဂ့ၤ နအီၣ်မ့ၤဝံၤလံဧါ",
    "ယအီၣ်မ့ၤတဝံၤဒံးဘၣ် ယအီၣ်မ့ၤဝံၤလံ နအီၣ်မ့ၤပၣ်ဒီးတၢ်မနုၤလဲၤၣ် ယအီၢ်မ့ၤပၣ်ဒီးဆီညၣ်ကသူ",
    "နအီၣ်မ့ၤဝံၣ်စ့ၢ်ဧါ ယအီၣ်မ့ၤဝံၣ်ဒိၣ်မးလီၤ အီထံ အီၣ်မ့ၤ အိၣ်ဘှံးအိၣ်သါ",
  ],
  advanced: [
    "ကညီနံၣ်ထီၣ်သီ ကဲထီၣ်အဂ့ၢ် လၢပျၢၤပျၢၤန့ၣ် ၦၤကလုၥ်တဖၣ် လၢအကလုၥ်ဒၣ်ဝဲစုၥ် စုၥ်ဃုထံၣ်န့ၢ်ဝဲ တၢ်လီၢ်လၢအဂ့ၤလၢ တၢ်အိၣ်ဆိးဖံးအီၣ်မၤအီၣ် လီၢ်ကျဲဒီး သုးအသး သူၣ်ထီၣ်ဆီလီၤအသး တဆီဘၣ်တဆီ န့ၣ်လီၤ",
    "ဖဲလၢ တၢ်ပၥ်ပနီၣ် နံၣ်သီတဖၣ် တအိၣ်ဒံးဘၣ်အဆၢ ကတီၢ်န့ၣ် ၦၤကလုၥ်ဘၣ်ထွဲတဖၣ် ကွၢ်ဝဲဒၣ်လၢ ခိၣ်ဃၢၤန့ဆၢၣ် တၢ်မဲတၢ်မါ မူခိၣ်ကလံၤသီၣ်ဂီၤ ဖီဧိၤမံၤဧိၤ မုၢ်ဧိၤလါဧိၤ ဒီး တၢ်ပနီၣ် တဖၣ်ဝံၤ နီၤဖးဝဲဒၣ် တၢ်ဆၢကတီၢ်န့ၣ်လီၤ",
    "ကညီကလုၥ်စ့ၢ်ကီး ကွၢ်ဝဲဒၣ်တၢ်ဆၢကတီၢ်တကတီၢ် ဘၣ်တကတီၢ်ဒီး ပၥ်ပနီၣ်ဝဲ နံၣ်တဖၣ် ဒီး ယုၢ်န့ၢ်ဝဲ လါအမံၤ မုၢ်နံၤ အမံၤ န့ၣ်လီၤ",
    "ဖဲလၢ နံၣ်တနံၣ်အခီၣ် ထံးတလါန့ၣ် ညီနုၢ်တၢ်မၤဝဲ ဘူၣ်ဧိၤပွဲဧိၤတဖၣ် တၢ်လုၢ်ထီၣ်ပၥ် ထီၣ်တၢ် တၢ်ဘူၣ်ထီၣ်ဘါထီၣ်ၦၤသူၣ်ခ့သးၦၢ် ဒီး တၢ်မၤဝဲ တၢ် ၦံၤခိၣ်လုၢ်ထံ န့ၣ်လီၤ",
  ],
  expert: [
    "ကညီကလုၥ်ခိၣ်နၢ်တဖၣ် ဒ်သိးကညီကလုၥ်ကဒိးန့ၢ်ဘၣ်ဝဲ စံၣ်စိၤနုၥ်မုၢ်နံၤတနံၤအဂီၢ် အဆိကတၢၢ် ဆှၢထီၣ်ဝဲလၢ တၢ်ကပၥ်ပနီၣ်န့ၢ် ကညီဒီကလုၥ်မုၢ်နံၤ န့ၣ်လီၤ ဘၣ်ဆၣ် အဲကလံးပဒိၣ်တတူၢ်လိၥ်ဝဲဘၣ်",
    "ကညီကလုၥ်ခိၣ်နၢ်တဖၣ် တၢၣ်ပီၣ်တဲသကိးဝဲ စံၣ်စိၤနုၥ်မုၢ်နံၤတဖၣ် လၢကညီကလုၥ်အဂီၢ် ဒီး လၢခံတူၢ်လိၥ်ဝဲဒၣ်လၢ တၢ်ကဆှၢနုၥ် ကညီနံၣ်ထီၣ်သီ အမုၢ်နံၤန့ၣ်လီၤ",
    "ဖဲန့ၣ်အဆၢကတီၢ် ကညီဖိတဖၣ် မၤလၤကပီၤဝဲကညီနံၣ်ထီၣ်သီန့ၣ် ပထံၣ်ဘၣ်လၢ မုၢ်နံၤမုၢ်သီဒီးလါတၢ်ဆၢကတီၢ်တဖၣ် တဒ်သိးလိၥ်အသးဘၣ်န့ၣ်လီၤ",
    "ကညီကလုၥ်ကဒဲကဒဲအဘၢၣ်စၢၤ မၤဘၣ်ဒိဝဲ တၢ်ဃူတၢ်ဖိးသတးဒီး ကညီဒီကလုၥ်ကရၢ ၦၤတီခိၣ်ရိၣ်မဲတၢ် ကညီကလုၥ်ခိၣ်နၢ်တဖၣ်ဒ်သိး တၢ်မၤလၤကပီၤ ကညီနံၣ်ထီၣ်သီ လၢတနံၤဃီတလါဃီကသ့အဂီၢ်",
  ],
};

/** Key groups drilled by the beginner level, each in teaching order. */
export const drillKeyGroups: readonly (readonly string[])[] = [
  ["f", "j", "d", "k", "s", "l", "a", ";", "g", "h"],
  ["r", "u", "e", "i", "w", "o", "q", "p", "t", "y"],
  ["v", "m", "c", ",", "x", ".", "z", "/", "b", "n"],
  ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"],
];

const MIXED_LINE_ITEMS = 20;
const SHORT_WORD_COUNT = 28;

/** A drill item is one code point that is neither an ASCII letter or digit nor a space. */
function isDrillItem(output: string): boolean {
  return codePointCount(output) === 1 && !/^[A-Za-z0-9 ]$/.test(output);
}

function drillItems(keys: readonly string[]): string[] {
  return [...new Set(keys.map(mapKey).filter(isDrillItem))];
}

/** The key-row drill lines, then the mixed line: they come from the layout alone. */
export function drillLines(): string[] {
  const groups = drillKeyGroups.map(drillItems).filter((items) => items.length > 0);
  const lines = groups.map((items) => items.join(" "));
  const mixed = [...new Set(groups.flat())].slice(0, MIXED_LINE_ITEMS);
  if (mixed.length > 0) lines.push(mixed.join(" "));
  return lines;
}

function orBuiltIn(level: LevelId, list: readonly string[]): readonly string[] {
  return poolOrBuiltIn(list, builtInExercises[level]);
}

/**
 * The four levels built from dictionary records: distinct meanings in file
 * order, sorted by length into short (beginner words), intermediate, advanced
 * and expert lists; the beginner level opens with the key-row drills. Built once per records list.
 */
export const buildExerciseSets = memoOnRecords((records): ExerciseSets => {
  const short: string[] = [];
  const intermediate: string[] = [];
  const advanced: string[] = [];
  const expert: string[] = [];
  for (const meaning of distinctMeanings(records)) {
    const length = codePointCount(meaning);
    if (length === 0) continue;
    if (length <= 6) short.push(meaning);
    else if (length <= 12) intermediate.push(meaning);
    else if (length <= 24) advanced.push(meaning);
    else expert.push(meaning);
  }
  const shortWords = short.filter((meaning) => codePointCount(meaning) >= 2).slice(0, SHORT_WORD_COUNT);
  return {
    beginner: orBuiltIn("beginner", [...drillLines(), ...shortWords]),
    intermediate: orBuiltIn("intermediate", intermediate),
    advanced: orBuiltIn("advanced", advanced),
    expert: orBuiltIn("expert", expert),
  };
});
