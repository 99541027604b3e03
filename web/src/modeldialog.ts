// "   Ny Model": the box, its red balls, the balls drawn and the replacement
// choice, every change checked by the core as the desktop dialog checks it.
import type { ModelFieldName, ModelFields, ModelKind, ModelValue, ZorvelModule } from "./core";
import { byId, filterKeys, messageBox } from "./dom";

export class ModelDialog {
  private readonly dialog = byId<HTMLDialogElement>("modelDialog");
  private readonly box = byId<HTMLInputElement>("ballCount");
  private readonly red = byId<HTMLInputElement>("redCount");
  private readonly draw = byId<HTMLInputElement>("drawCount");
  private readonly drawRow = byId("drawCountRow");
  private readonly canDrawAgain = byId<HTMLInputElement>("canDrawAgain");
  private readonly ok = byId<HTMLButtonElement>("modelOk");
  private fields: ModelFields;
  private kind: ModelKind = 0;
  private checking = 0;
  private holdWarning = false;
  private warningTimer: number | null = null;
  private confirmed: ModelValue | null = null;
  private resolve: ((model: ModelValue | null) => void) | null = null;

  constructor(private readonly core: ZorvelModule) {
    this.fields = core.emptyModelFields();
    for (const field of [this.box, this.red, this.draw]) {
      filterKeys(field, (ch) => core.digitKeyAllowed(ch));
      field.addEventListener("input", () => this.fieldChanged(field));
    }
    this.box.addEventListener("keydown", (e) => this.enterKey(e, () => this.filled(this.box), this.red));
    this.red.addEventListener("keydown", (e) =>
      this.enterKey(e, () => this.filled(this.box) && this.filled(this.red) && !this.drawRow.hidden, this.draw),
    );
    this.draw.addEventListener("keydown", (e) => {
      if (e.key === "Enter" && this.ok.disabled) e.preventDefault();
    });
    this.canDrawAgain.addEventListener("change", () => {
      this.stopWarning();
      void this.check(false);
    });
    this.ok.addEventListener("click", (e) => {
      e.preventDefault();
      void this.okClicked();
    });
    byId("modelCancel").addEventListener("click", (e) => {
      e.preventDefault();
      this.dialog.close("cancel");
    });
    this.dialog.addEventListener("close", () => this.closed());
  }

  // Only the dialog's own text counts: a field of one blank is empty.
  private filled(field: HTMLInputElement): boolean {
    return field.value > " ";
  }

  // Enter moves on to the next field while OK cannot take it yet.
  private enterKey(e: KeyboardEvent, may: () => boolean, next: HTMLInputElement): void {
    if (e.key !== "Enter" || !this.ok.disabled) return;
    e.preventDefault();
    if (may()) next.focus();
  }

  // The fields of an opened lesson's model, as the dialog would have made them.
  showModel(model: ModelValue): void {
    this.kind = model.kind;
    this.canDrawAgain.checked = !model.noReplacement;
    this.box.value = String(model.ballCount);
    this.red.value = String(model.redCount);
    this.draw.value = model.drawCount > 0 ? String(model.drawCount) : "";
    this.confirmed = model;
  }

  ask(kind: ModelKind, hasDrawCount: boolean): Promise<ModelValue | null> {
    this.kind = kind;
    this.drawRow.hidden = !hasDrawCount;
    this.draw.disabled = !hasDrawCount;
    this.confirmed = null;
    return new Promise((resolve) => {
      this.resolve = resolve;
      this.dialog.returnValue = "";
      this.dialog.showModal();
      this.box.focus();
      // The fields kept from the last use are checked once the dialog is up.
      window.setTimeout(() => {
        if (!this.dialog.open || this.checking > 0) return;
        void this.check(false).then(() => this.box.focus());
      }, 0);
    });
  }

  private fieldOf(name: ModelFieldName): HTMLInputElement {
    switch (name) {
      case "box":
      case "none":
        return this.box;
      case "red":
        return this.red;
      case "draw":
        return this.draw;
    }
  }

  private async check(compareRedWithBox: boolean): Promise<void> {
    ++this.checking;
    try {
      const result = this.core.checkModelInputs(
        this.kind,
        this.fields,
        this.box.value,
        this.red.value,
        this.draw.value,
        this.canDrawAgain.checked,
        compareRedWithBox,
      );
      this.fields = result.fields;
      this.ok.disabled = !result.okEnabled;
      if (result.tooMany && !this.canDrawAgain.checked && this.warningTimer === null && !this.holdWarning)
        this.warningTimer = window.setTimeout(() => void this.showTooManyWarning(), this.core.tooManyWarningDelayMs());
      if (result.message !== "") {
        const field = this.fieldOf(result.focus);
        await messageBox(result.message, result.caption);
        if (result.emptyFocusField) {
          field.value = "";
          // The emptied field no longer holds its number.
          if (result.focus !== "none") this.fields[result.focus].ok = false;
        }
        field.focus();
        // The box may have changed what OK allows: check once more.
        window.setTimeout(() => {
          if (this.dialog.open && this.checking === 0) void this.check(false);
        }, 0);
      }
    } finally {
      --this.checking;
    }
  }

  private fieldChanged(_field: HTMLInputElement): void {
    if (this.checking > 0) return;
    void this.check(false);
  }

  private stopWarning(): void {
    if (this.warningTimer !== null) window.clearTimeout(this.warningTimer);
    this.warningTimer = null;
  }

  private drawsMoreThanTheBox(): boolean {
    if (this.canDrawAgain.checked) return false;
    const copy = JSON.parse(JSON.stringify(this.fields)) as ModelFields;
    return this.core.checkModelInputs(this.kind, copy, this.box.value, this.red.value, this.draw.value, false, false).tooMany;
  }

  private async showTooManyWarning(): Promise<void> {
    this.warningTimer = null;
    // The fields may say otherwise by now, and a closed dialog warns no more.
    if (!this.dialog.open || !this.drawsMoreThanTheBox()) return;
    await messageBox(this.core.tooManyWarning(), this.core.tooManyWarningCaption());
    this.holdWarning = true;
    await this.check(false);
    this.holdWarning = false;
  }

  private async okClicked(): Promise<void> {
    await this.check(true);
    if (!this.fields.valid) return;
    this.confirmed = this.core.modelFromFields(
      this.kind,
      this.fields,
      this.box.value,
      this.red.value,
      this.draw.value,
      !this.canDrawAgain.checked,
    );
    this.dialog.close("ok");
  }

  private closed(): void {
    this.stopWarning();
    const accepted = this.dialog.returnValue === "ok" && this.confirmed !== null;
    // Only a successful OK leaves the fields confirmed.
    if (!accepted) this.fields.valid = false;
    const resolve = this.resolve;
    this.resolve = null;
    resolve?.(accepted ? this.confirmed : null);
  }
}
