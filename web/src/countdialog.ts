// "   Antal eksperimenter": how many experiments a run asks for, read by the
// core on every change of the field within the limit the core gives.
import type { ZorvelModule } from "./core";
import { byId, filterKeys, messageBox } from "./dom";

export class CountDialog {
  private readonly dialog = byId<HTMLDialogElement>("countDialog");
  private readonly field = byId<HTMLInputElement>("countField");
  private readonly label = byId("countLabel");
  private readonly ok = byId<HTMLButtonElement>("countOk");
  private limit = 0;
  private count: number | null = null;
  private resolve: ((count: number | null) => void) | null = null;

  constructor(private readonly core: ZorvelModule) {
    filterKeys(this.field, (ch) => core.digitKeyAllowed(ch));
    this.field.addEventListener("input", () => void this.changed());
    this.ok.addEventListener("click", (e) => {
      e.preventDefault();
      if (this.count !== null) this.dialog.close("ok");
    });
    byId("countCancel").addEventListener("click", (e) => {
      e.preventDefault();
      this.dialog.close("cancel");
    });
    this.dialog.addEventListener("close", () => {
      const count = this.dialog.returnValue === "ok" ? this.count : null;
      const resolve = this.resolve;
      this.resolve = null;
      resolve?.(count);
    });
  }

  // Resolves with the count, or null when none was given.
  ask(limit: number): Promise<number | null> {
    this.limit = limit;
    this.count = null;
    this.label.textContent = this.core.countLabel(limit);
    this.field.value = "";
    this.ok.disabled = true;
    return new Promise((resolve) => {
      this.resolve = resolve;
      this.dialog.returnValue = "";
      this.dialog.showModal();
      this.field.focus();
    });
  }

  private async changed(): Promise<void> {
    const reading = this.core.readCount(this.field.value, this.limit);
    this.count = reading.state === "accepted" && reading.count !== undefined ? reading.count : null;
    switch (reading.state) {
      case "accepted":
        this.ok.disabled = false;
        return;
      case "empty":
        // An emptied field withdraws the count typed before.
        this.ok.disabled = true;
        return;
      case "refused":
        break;
    }
    this.ok.disabled = true;
    this.field.value = "";
    const refusal = this.core.countRefusal();
    await messageBox(refusal.text, refusal.caption);
    this.field.focus();
  }
}
