// "   Usikkerhedsinterval": n experiments and x occurrences typed in, OK shows
// the 95 % interval for the unknown p. The core reads the fields as they are
// typed, checks OK, computes the interval and writes the lines printed and
// copied; its numbers and last interval are kept from one opening to the next.
import { glyphMarkup, headingHint } from "./analysispanel";
import type { PanelGlyph } from "./analysispanel";
import { copyLines } from "./clipboard";
import type { Interval, Lesson, ZorvelModule } from "./core";
import { filterKeys, messageBox, showDialog } from "./dom";

export interface IntervalHost {
  lesson: () => Lesson;
  heading: () => Promise<void>;
}

function make<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {}): HTMLElementTagNameMap[K] {
  return Object.assign(document.createElement(tag), props);
}

export class IntervalDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly trials: HTMLInputElement;
  private readonly hits: HTMLInputElement;
  private readonly output: HTMLInputElement;
  private readonly interval: Interval;
  private printRequested = false;

  constructor(
    private readonly core: ZorvelModule,
    private readonly host: IntervalHost,
  ) {
    this.interval = new core.Interval();
    this.dialog = make("dialog", { id: "intervalDialog" });
    this.dialog.setAttribute("aria-labelledby", "intervalTitle");
    const form = make("form", { method: "dialog" });
    const title = make("h2", { id: "intervalTitle", textContent: "   Usikkerhedsinterval" });

    const field = (id: string, label: string, readOnly = false): { row: HTMLDivElement; input: HTMLInputElement } => {
      const row = make("div", { className: "field" });
      const input = make("input", { id, autocomplete: "off", readOnly });
      if (readOnly) input.tabIndex = -1;
      else input.inputMode = "numeric";
      row.append(make("label", { htmlFor: id, textContent: label }), input);
      return { row, input };
    };
    const trials = field("intervalTrials", "Antal eksperimenter: ");
    const hits = field("intervalHits", "Antal forekomster: ");
    const ok = make("button", { type: "button", id: "intervalOk", textContent: "OK" });
    const inputs = make("div", { className: "interval-inputs" });
    const numbers = make("div");
    numbers.append(trials.row, hits.row);
    inputs.append(numbers, ok);
    const output = field("intervalOutput", "95 % -interval for ukendt p: ", true);

    const buttons = make("div", { className: "buttons interval-buttons" });
    const glyph = (id: string, hint: string, g: PanelGlyph, action: () => void): void => {
      const b = make("button", { type: "button", id, title: hint, innerHTML: glyphMarkup(g) });
      b.setAttribute("aria-label", hint);
      b.addEventListener("click", action);
      buttons.append(b);
    };
    glyph("intervalPrint", "Print", "print", () => this.print());
    glyph("intervalHeading", headingHint, "heading", () => void host.heading());
    glyph("intervalCopy", "Kopier til Klippebordet", "copy", () => void this.copy());
    const close = make("button", { type: "submit", value: "close", id: "intervalClose" });
    close.innerHTML = "<u>S</u>lut";
    buttons.append(close);

    form.append(title, inputs, output.row, buttons);
    this.dialog.append(form);
    document.body.append(this.dialog);
    this.trials = trials.input;
    this.hits = hits.input;
    this.output = output.input;

    for (const [input, read] of [
      [this.trials, (t: string) => this.interval.trialsChanged(t)],
      [this.hits, (t: string) => this.interval.hitsChanged(t)],
    ] as const) {
      filterKeys(input, (ch) => core.digitKeyAllowed(ch));
      // Enter types nothing here, and does not close the dialog.
      input.addEventListener("keydown", (e) => {
        if (e.key === "Enter") e.preventDefault();
      });
      input.addEventListener("input", () => void this.changed(input, read));
    }
    ok.addEventListener("click", () => void this.ok());
    this.dialog.addEventListener("keydown", (e) => {
      // Alt+S: "Slut".
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.toLowerCase() === "s") {
        e.preventDefault();
        this.dialog.close("close");
      } else if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "p") {
        e.preventDefault();
        e.stopPropagation();
        this.print();
      }
    });
  }

  async open(): Promise<void> {
    await showDialog(this.dialog, this.trials);
  }

  private async changed(input: HTMLInputElement, read: (text: string) => { text: string; caption: string; showStoredNumber: boolean }): Promise<void> {
    const message = read(input.value);
    // A text that is no whole number shows the stored number again, so OK
    // computes with the numbers on screen.
    if (message.showStoredNumber) input.value = String(input === this.trials ? this.interval.trials() : this.interval.hits());
    if (message.text !== "") await messageBox(message.text, message.caption);
  }

  private async ok(): Promise<void> {
    const result = this.interval.ok();
    if (result.text !== "") await messageBox(result.text, result.caption);
    if (result.clearTrials) this.trials.value = "";
    if (result.focus === "trials") this.trials.focus();
    else if (result.focus === "hits") this.hits.focus();
    if (result.computed) this.output.value = this.interval.outputText();
  }

  private async copy(): Promise<void> {
    await copyLines(this.core, this.interval.copyLines(this.host.lesson().heading()));
  }

  private print(): void {
    this.printRequested = true;
    window.print();
    this.printRequested = false;
  }

  // Before the page prints: while this dialog asked for it, its lines are
  // the printout (true).
  preparePrint(): boolean {
    if (!this.printRequested) return false;
    const page = document.getElementById("printPage");
    const picture = document.getElementById("printPicture");
    if (page === null || picture === null) return false;
    picture.hidden = true;
    picture.classList.remove("sheet");
    page.textContent = this.interval.printLines(this.host.lesson().heading()).join("\n");
    return true;
  }
}
