import { countdownText } from "../raceGame";

export function RaceCountdown({ countdown }: { countdown: number }) {
  return (
    <div class="race-countdown-overlay race-view karen-font">
      <div class="race-countdown-number">{countdownText(countdown)}</div>
      <p class="race-countdown-hint">Get ready to type...</p>
    </div>
  );
}
