import { carDrawnPercent } from "../raceGame";
import { RaceCarDrawing } from "./icons";

type Driver = "player" | "ai";

function Lane({ driver, label, progress }: { driver: Driver; label: string; progress: number }) {
  return (
    <div class="race-lane">
      <span class={`race-lane-label race-lane-label-${driver}`}>{label}</span>
      <div class="race-lane-road">
        <div class="race-lane-surface">
          <div class="race-road-marks" />
          {/* Scaled rather than resized, and the car moved rather than placed, so neither lays out the page again. */}
          <div class={`race-progress-fill race-progress-${driver}`} style={{ transform: `scaleX(${progress / 100})` }} />
        </div>
        <div class="race-car-slot" style={{ transform: `translateX(${carDrawnPercent(progress)}%)` }}>
          <span class={`race-car race-car-${driver}`}>
            <RaceCarDrawing />
          </span>
        </div>
      </div>
    </div>
  );
}

/** The dark two-lane road with the finish line; progress in percent of the track. */
export function RaceTrack({ player, ai, class: extra }: { player: number; ai: number; class: string }) {
  return (
    <div class={`race-track-container ${extra}`}>
      <Lane driver="player" label="YOU" progress={player} />
      <Lane driver="ai" label="AI" progress={ai} />
      <div class="race-finish-line" aria-hidden="true" />
    </div>
  );
}
