// "   Overskrift": the name or heading put on top of printouts. The field
// keeps what was typed; "Fortryd" gives back the heading the field held when
// the dialog opened.
import type { Lesson } from "./core";
import { byId } from "./dom";

export class HeadingDialog {
  private readonly dialog = byId<HTMLDialogElement>("headingDialog");
  private readonly field = byId<HTMLInputElement>("headingField");
  private savedHeading = "";

  constructor(private readonly lesson: () => Lesson) {
    byId("headingOk").addEventListener("click", (e) => {
      e.preventDefault();
      this.lesson().setHeading(this.field.value);
      this.dialog.close("ok");
    });
    byId("headingCancel").addEventListener("click", (e) => {
      e.preventDefault();
      this.lesson().setHeading(this.savedHeading);
      this.dialog.close("cancel");
    });
    // Enter moves to OK; a second Enter accepts.
    this.field.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      byId("headingOk").focus();
    });
  }

  // An opened lesson's heading is the field's text too.
  follow(): void {
    this.field.value = this.lesson().heading();
  }

  async open(): Promise<void> {
    this.dialog.returnValue = "";
    const closed = new Promise<void>((resolve) => this.dialog.addEventListener("close", () => resolve(), { once: true }));
    this.dialog.showModal();
    this.field.focus();
    this.savedHeading = this.field.value;
    await closed;
  }
}
