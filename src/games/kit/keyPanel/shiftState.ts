/**
 * The Shift state of a keyboard-panel game: held while a physical Shift key is down, latched by
 * the drawn Shift caps. The panel shows the shifted labels while either is on.
 */
export interface ShiftState {
  readonly held: boolean;
  readonly latched: boolean;
}

/** Both off: how every game starts. */
export const shiftReleased: ShiftState = Object.freeze({ held: false, latched: false });

export function holdShift(shift: ShiftState): ShiftState {
  return shift.held ? shift : { ...shift, held: true };
}

export function releaseShift(shift: ShiftState): ShiftState {
  return shift.held ? { ...shift, held: false } : shift;
}

export function toggleLatch(shift: ShiftState): ShiftState {
  return { ...shift, latched: !shift.latched };
}

export function showsShifted(shift: ShiftState): boolean {
  return shift.held || shift.latched;
}
