// The frame the analysis windows share: a panel that stands over the right
// part of the results area below the tool bar (over all of it on a narrow or
// upright screen), with the window's own fields and its glyph buttons along
// its top and "Luk" at the strip's right end. It is not modal: the main
// window's menus and keys stay at hand while it is open. Esc closes it, and
// Ctrl+P in it prints what its print button prints.
import type { LessonChange } from "./core";

export type PanelGlyph = "print" | "heading" | "copy" | "copyPicture";

export interface PanelButton {
  name: string; // the button's id inside the panel: `${panelId}-${name}`
  hint: string; // tool tip and the name a screen reader says
  glyph: PanelGlyph;
  action: () => void;
}

export interface AnalysisPanelOptions {
  id: string;
  caption: string;
  buttons: PanelButton[];
  // The button Ctrl+P presses while the panel has the focus.
  printButton?: string;
  // A change of the lesson while the panel is open (never "heading": a new
  // heading changes nothing an analysis window shows).
  follow: (change: LessonChange) => void;
  // After the panel was closed, by "Luk", Esc or close().
  closed?: () => void;
}

const glyphs: Record<PanelGlyph, string> = {
  print:
    '<svg viewBox="0 0 20 20" aria-hidden="true"><rect x="5" y="2.5" width="10" height="5"/><rect x="2.5" y="7.5" width="15" height="7"/><rect x="5" y="12" width="10" height="5.5"/></svg>',
  heading: '<span aria-hidden="true">A</span>',
  copy: '<svg viewBox="0 0 20 20" aria-hidden="true"><rect x="2.5" y="2.5" width="9" height="11"/><rect x="8.5" y="6.5" width="9" height="11"/></svg>',
  copyPicture:
    '<svg viewBox="0 0 20 20" aria-hidden="true"><rect x="2.5" y="2.5" width="9" height="11"/><rect x="8.5" y="6.5" width="9" height="11"/><path d="M10 15.5l2.5-3 2 2 1.5-1.5"/></svg>',
};

// A glyph button's picture, for the dialogs that have the same buttons.
export function glyphMarkup(glyph: PanelGlyph): string {
  return glyphs[glyph];
}

// The heading button every analysis window has.
export const headingHint = "Navn eller overskrift til udskrifter";

const open = new Set<AnalysisPanel>();
let topmost = 10;

// The lesson's change notice, passed on to every open panel. The page calls
// this from the lesson's one observer.
export function lessonChangedForPanels(change: LessonChange): void {
  if (change === "heading") return;
  for (const panel of [...open]) panel.lessonChanged(change);
}

export function openPanels(): AnalysisPanel[] {
  return [...open];
}

export class AnalysisPanel {
  readonly element: HTMLElement;
  // Where the window puts its fields, left of the glyph buttons.
  readonly controls: HTMLElement;
  // The window's text and pictures.
  readonly body: HTMLElement;
  private readonly buttons = new Map<string, HTMLButtonElement>();
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly options: AnalysisPanelOptions) {
    const { id, caption } = options;
    const section = document.createElement("section");
    section.id = id;
    section.className = "analysis-panel no-print";
    section.setAttribute("role", "dialog");
    section.setAttribute("aria-modal", "false");
    section.setAttribute("aria-labelledby", `${id}-title`);
    section.tabIndex = -1;
    section.hidden = true;

    const title = document.createElement("h2");
    title.id = `${id}-title`;
    title.textContent = caption;

    const strip = document.createElement("div");
    strip.className = "analysis-strip";
    this.controls = document.createElement("div");
    this.controls.className = "analysis-controls";
    const glyphRow = document.createElement("div");
    glyphRow.className = "analysis-buttons";
    for (const b of options.buttons) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = `${id}-${b.name}`;
      button.title = b.hint;
      button.setAttribute("aria-label", b.hint);
      button.innerHTML = glyphs[b.glyph];
      button.addEventListener("click", () => b.action());
      glyphRow.append(button);
      this.buttons.set(b.name, button);
    }
    const close = document.createElement("button");
    close.type = "button";
    close.id = `${id}-close`;
    close.className = "analysis-close";
    close.title = "Luk";
    close.setAttribute("aria-label", "Luk");
    close.innerHTML = '<svg viewBox="0 0 20 20" aria-hidden="true"><path d="M5 5l10 10M15 5L5 15"/></svg>';
    close.addEventListener("click", () => this.close());
    strip.append(this.controls, glyphRow, close);

    this.body = document.createElement("div");
    this.body.className = "analysis-body";
    section.append(title, strip, this.body);
    this.element = section;

    section.addEventListener("keydown", (e) => this.keyDown(e));
    // Keys typed here are the panel's: the results window's reading line
    // does not follow them.
    section.addEventListener("keyup", (e) => {
      if (e.key !== "F1") e.stopPropagation();
    });
    section.addEventListener("pointerdown", () => this.raise());
    section.addEventListener("focusin", () => this.raise());
    document.body.append(section);
    window.addEventListener("resize", () => {
      if (this.isOpen()) this.place();
    });
  }

  button(name: string): HTMLButtonElement {
    const b = this.buttons.get(name);
    if (b === undefined) throw new Error(`Panelet ${this.options.id} har ingen knap ${name}.`);
    return b;
  }

  isOpen(): boolean {
    return !this.element.hidden;
  }

  // Shows the panel in front and gives the focus to `focus` (else to the panel).
  open(focus?: HTMLElement): void {
    if (!this.isOpen()) {
      const active = document.activeElement;
      this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
      this.element.hidden = false;
      open.add(this);
    }
    this.place();
    this.raise();
    (focus ?? this.element).focus();
  }

  close(): void {
    if (!this.isOpen()) return;
    const hadFocus = this.element.contains(document.activeElement);
    this.element.hidden = true;
    open.delete(this);
    if (hadFocus) {
      const back = this.returnFocus !== null && this.returnFocus.isConnected ? this.returnFocus : document.getElementById("textPage");
      back?.focus();
    }
    this.returnFocus = null;
    this.options.closed?.();
  }

  lessonChanged(change: LessonChange): void {
    if (this.isOpen()) this.options.follow(change);
  }

  // Below the tool bar, so the menus and the run commands stay free.
  private place(): void {
    const header = document.querySelector("header");
    const top = header === null ? 0 : Math.round(header.getBoundingClientRect().bottom);
    this.element.style.top = `${top}px`;
  }

  private raise(): void {
    topmost += 1;
    this.element.style.zIndex = String(topmost);
  }

  private keyDown(e: KeyboardEvent): void {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      this.close();
    } else if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "p") {
      e.preventDefault();
      e.stopPropagation();
      const name = this.options.printButton;
      if (name === undefined) return;
      const b = this.button(name);
      if (!b.disabled) b.click();
    }
  }
}
