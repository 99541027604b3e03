// "Egne resultater": the class's own outcomes typed or pasted in, read by the
// core against the model on every change, with its reading under the field.
import type { Lesson } from "./core";
import { byId, showDialog } from "./dom";

export class OwnResultsDialog {
  private readonly dialog = byId<HTMLDialogElement>("ownResultsDialog");
  private readonly field = byId<HTMLTextAreaElement>("ownResultsField");
  private readonly reading = byId("ownResultsReading");
  private readonly ok = byId<HTMLButtonElement>("ownResultsOk");
  private read: number[] = [];

  constructor(
    private readonly lesson: () => Lesson,
    private readonly keepTypedWork: () => Promise<boolean>,
  ) {
    this.field.addEventListener("input", () => this.readText());
    // Enter belongs to the field's lines; Ctrl+Enter is OK.
    this.field.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && e.ctrlKey) {
        e.preventDefault();
        this.ok.click();
      }
    });
    this.ok.addEventListener("click", (e) => {
      e.preventDefault();
      void this.okClicked();
    });
  }

  private readText(): void {
    const reading = this.lesson().readTypedOutcomes(this.field.value);
    this.reading.textContent = reading.line;
    this.ok.disabled = !reading.acceptable;
    this.read = reading.acceptable ? reading.outcomes : [];
  }

  private confirmed: number[] | null = null;

  private async okClicked(): Promise<void> {
    if (this.read.length === 0) return;
    const lesson = this.lesson();
    const same = lesson.typed() && JSON.stringify(this.read) === JSON.stringify(lesson.outcomes());
    // Other outcomes than the unsaved ones on show would replace them.
    if (lesson.typedSeriesUnsaved() && !same && !(await this.keepTypedWork())) return;
    this.confirmed = this.read;
    this.dialog.close("ok");
  }

  // The outcomes to put on show, or null when the dialog was left.
  async ask(modelLabel: string): Promise<number[] | null> {
    const lesson = this.lesson();
    byId("ownResultsModel").textContent = modelLabel;
    this.field.value = lesson.hasSeries() && lesson.typed() ? lesson.typedOutcomesText() : "";
    this.confirmed = null;
    this.readText();
    const answer = await showDialog(this.dialog, this.field);
    this.field.setSelectionRange(this.field.value.length, this.field.value.length);
    return answer === "ok" ? this.confirmed : null;
  }
}
