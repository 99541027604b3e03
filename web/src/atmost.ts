// "   Mindst x / Højst x": the estimated chance of at most x and at least x in
// the series on show; each estimate is also added to the overview's page.
import type { Lesson, ZorvelModule } from "./core";
import { byId, filterKeys, messageBox } from "./dom";

export class AtMostDialog {
  private readonly dialog = byId<HTMLDialogElement>("atMostDialog");
  private readonly field = byId<HTMLInputElement>("atMostField");
  private readonly atMostLine = byId("atMostLine");
  private readonly atLeastLine = byId("atLeastLine");
  private atMostText = "";
  private atLeastText = "";
  private readonly resultLabel: string;

  constructor(
    core: ZorvelModule,
    private readonly lesson: () => Lesson,
    private readonly appendLines: (lines: string[]) => void,
    // The x of an accepted estimate, as typed.
    private readonly limitChosen: (typed: string) => void = () => undefined,
  ) {
    this.resultLabel = core.atMostResultLabel();
    filterKeys(this.field, (ch) => core.digitKeyAllowed(ch));
    this.field.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      void this.estimate();
    });
    byId("atMostOk").addEventListener("click", () => void this.estimate());
    this.show();
  }

  private show(): void {
    this.atMostLine.textContent = this.resultLabel + this.atMostText;
    this.atLeastLine.textContent = this.resultLabel + this.atLeastText;
  }

  async open(): Promise<void> {
    this.dialog.returnValue = "";
    const closed = new Promise<void>((resolve) => this.dialog.addEventListener("close", () => resolve(), { once: true }));
    this.dialog.showModal();
    this.field.focus();
    await closed;
  }

  private async estimate(): Promise<void> {
    const result = this.lesson().estimateAtMostAtLeast(this.field.value);
    if (!result.accepted) {
      await messageBox(result.refusalText, result.refusalCaption);
      this.field.focus();
      return;
    }
    this.atMostText = result.atMostText;
    this.atLeastText = result.atLeastText;
    this.show();
    this.appendLines(result.appendedLines);
    this.limitChosen(this.field.value);
  }
}
