// The undo history of the forms: a copy of the problem after each burst of
// edits (a burst ends when the forms are left alone for a moment), so one undo
// takes back a typed number, not one keystroke of it.

const clone = (p) => structuredClone(p);
const PAUSE_MS = 400;
const LIMIT = 200;

export class EditHistory {
  constructor(onChange) {
    this.onChange = onChange; // called when what can be undone or redone changes
    this.timer = null;
    this.steps = [];
    this.at = -1;
  }

  reset(problem) {
    clearTimeout(this.timer);
    this.timer = null;
    this.steps = problem ? [clone(problem)] : [];
    this.at = this.steps.length - 1;
    this.onChange();
  }

  // The problem was edited: its state is taken once the edits pause.
  edited(problem) {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.commit(problem), PAUSE_MS);
  }

  commit(problem) {
    clearTimeout(this.timer);
    this.timer = null;
    this.steps.splice(this.at + 1);
    this.steps.push(clone(problem));
    if (this.steps.length > LIMIT) this.steps.shift();
    this.at = this.steps.length - 1;
    this.onChange();
  }

  get canUndo() {
    return this.at > 0 || this.timer !== null;
  }

  get canRedo() {
    return this.timer === null && this.at < this.steps.length - 1;
  }

  // The problem one step back (current: the problem as the forms hold it now), or null.
  undo(current) {
    if (this.timer !== null) this.commit(current);
    if (this.at <= 0) return null;
    this.at--;
    this.onChange();
    return clone(this.steps[this.at]);
  }

  redo() {
    if (!this.canRedo) return null;
    this.at++;
    this.onChange();
    return clone(this.steps[this.at]);
  }
}
