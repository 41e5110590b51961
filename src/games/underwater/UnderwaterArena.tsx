import type { RefObject } from "preact";
import { SeaCreatureSprite } from "./SeaCreatureSprite";
import type { SeaCreature } from "./underwaterGame";

export interface UnderwaterArenaProps {
  arenaRef: RefObject<HTMLDivElement | null>;
  creatures: readonly SeaCreature[];
  targetId: number | undefined;
}

/** The water: light from above, a darker floor with plants, and the animals over them. */
export function UnderwaterArena({ arenaRef, creatures, targetId }: UnderwaterArenaProps) {
  return (
    <div class="uw-arena" ref={arenaRef}>
      <div class="uw-deco uw-surface" />
      <div class="uw-deco uw-patch uw-patch-left" />
      <div class="uw-deco uw-patch uw-patch-right" />
      <div class="uw-deco uw-floor" />
      <div class="uw-deco uw-plant uw-plant-1" />
      <div class="uw-deco uw-plant uw-plant-2" />
      <div class="uw-deco uw-plant uw-plant-3" />
      <div class="uw-deco uw-plant uw-plant-4" />
      {creatures.map((creature) => (
        <SeaCreatureSprite key={creature.id} creature={creature} target={creature.id === targetId} />
      ))}
    </div>
  );
}
