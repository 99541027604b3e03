// "Dækning af 95 %-intervaller": many series of the lesson's model, each
// counted for one event and given its 95 % interval, drawn as lines around
// the event's true chance, with the share that contain it and the exact
// coverage. The core checks the fields, draws the series from the window's
// own random source, writes every line and draws the picture; this window
// shows them and forwards the user's keys and clicks.
import { AnalysisPanel, headingHint } from "./analysispanel";
import { printedSheet, replay } from "./barchart";
import { copyLines, copyPicture } from "./clipboard";
import type { Coverage, CoverageFields, DisplayListCanvas, DisplayOp, Lesson, LessonChange, TextMeasure, ZorvelModule } from "./core";
import { messageBox } from "./dom";

export interface CoverageHost {
  lesson: () => Lesson;
  measure: TextMeasure;
  heading: () => Promise<void>;
}

// As on the desktop, the picture is never drawn narrower than this.
const leastPictureWidth = 760;

type FieldName = "limit" | "experiments" | "series";

export class CoverageWindow {
  private readonly panel: AnalysisPanel;
  private readonly coverage: Coverage;
  private readonly kindBox: HTMLSelectElement;
  private readonly fields: Record<FieldName, HTMLInputElement>;
  private readonly againButton: HTMLButtonElement;
  private readonly pane: HTMLPreElement;
  private readonly pictureBox: HTMLDivElement;
  private readonly canvas: HTMLCanvasElement;
  private lastChartJson = "";
  private lastPrint: { mapping: unknown; pages: unknown[]; notice: string } | null = null;
  private printRequested = false;
  // A4 within 10 mm margins at 96 px per inch, drawn at three times that.
  private printSheet = { width: 718 * 3, height: 1047 * 3 };

  constructor(
    private readonly core: ZorvelModule,
    private readonly host: CoverageHost,
  ) {
    this.coverage = new core.Coverage(core.seedFromClock());
    this.panel = new AnalysisPanel({
      id: "coveragePanel",
      caption: "Dækning af 95 %-intervaller",
      buttons: [
        { name: "print", hint: "Udskriv intervaller og tegning på printer", glyph: "print", action: () => void this.print() },
        { name: "heading", hint: headingHint, glyph: "heading", action: () => void this.heading() },
        { name: "copyText", hint: "Kopier teksten til Klippebordet", glyph: "copy", action: () => void this.copyText() },
        {
          name: "copyPicture",
          hint: "Kopier tekst og tegning til Klippebordet",
          glyph: "copyPicture",
          action: () => void this.copyPicture(),
        },
      ],
      printButton: "print",
      follow: (change) => this.follow(change),
    });

    const eventRow = this.row();
    const eventLabel = document.createElement("label");
    eventLabel.htmlFor = "coverage-kind";
    eventLabel.innerHTML = "<u>H</u>ændelse:";
    this.kindBox = document.createElement("select");
    this.kindBox.id = "coverage-kind";
    this.kindBox.accessKey = "h";
    for (const text of ["højst", "mindst"]) this.kindBox.append(new Option(text, text));
    const limit = this.field("limit", 6, "x");
    eventRow.append(eventLabel, this.kindBox, limit);
    const series = this.field("series", 4);
    this.row().append(this.label("series", "Antal serier:"), series);
    const experiments = this.field("experiments", 4);
    this.againButton = document.createElement("button");
    this.againButton.type = "button";
    this.againButton.id = "coverage-again";
    this.againButton.innerHTML = "<u>I</u>gen";
    this.againButton.accessKey = "i";
    this.row().append(this.label("experiments", "Eksperimenter i en serie:"), experiments, this.againButton);
    this.fields = { limit, experiments, series };

    this.pane = document.createElement("pre");
    this.pane.id = "coverageText";
    this.pane.className = "analysis-text coverage-text";
    this.pane.tabIndex = -1;
    this.pane.setAttribute("aria-label", "Dækning af 95 %-intervaller");
    this.pictureBox = document.createElement("div");
    this.pictureBox.className = "coverage-picture";
    this.pictureBox.tabIndex = 0;
    this.pictureBox.setAttribute("aria-label", "Intervallerne");
    this.canvas = document.createElement("canvas");
    this.canvas.id = "coverageChart";
    this.pictureBox.append(this.canvas);
    this.panel.body.append(this.pane, this.pictureBox);

    this.againButton.addEventListener("click", () => void this.again());
    this.kindBox.addEventListener("change", () => this.keepSettings());
    this.pane.addEventListener("pointerdown", () => this.pane.focus());
    new ResizeObserver(() => {
      if (this.panel.isOpen()) this.show();
    }).observe(this.pictureBox);
  }

  isOpen(): boolean {
    return this.panel.isOpen();
  }

  open(): void {
    this.panel.open(this.kindBox);
    // A model other than the fields were settled for draws a new set at once.
    if (this.coverage.modelChanged(this.host.lesson())) this.settleAndDraw();
    else this.show();
  }

  close(): void {
    this.panel.close();
  }

  // After a lesson was opened, whether or not the window is open: its fields
  // are the lesson's, drawn when the window next shows or follows it.
  lessonOpened(): void {
    this.setShown(this.coverage.takeSettings(this.host.lesson()));
    if (this.panel.isOpen()) this.settleAndDraw();
  }

  private row(): HTMLDivElement {
    const row = document.createElement("div");
    row.className = "field coverage-row";
    this.panel.controls.append(row);
    return row;
  }

  private label(name: FieldName, text: string): HTMLLabelElement {
    const label = document.createElement("label");
    label.htmlFor = `coverage-${name}`;
    label.textContent = text;
    return label;
  }

  private field(name: FieldName, maxLength: number, ariaLabel?: string): HTMLInputElement {
    const field = document.createElement("input");
    field.id = `coverage-${name}`;
    field.maxLength = maxLength;
    field.autocomplete = "off";
    field.inputMode = "numeric";
    if (ariaLabel !== undefined) field.setAttribute("aria-label", ariaLabel);
    // Only digits go in, a paste as if typed.
    field.addEventListener("beforeinput", (e) => {
      if (e.inputType.startsWith("delete") || e.inputType.startsWith("history")) return;
      const typed = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
      if ([...typed].every((ch) => this.core.digitKeyAllowed(ch))) return;
      e.preventDefault();
    });
    field.addEventListener("input", () => this.keepSettings());
    // Enter in a field draws, as "Igen" does.
    field.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      void this.again();
    });
    return field;
  }

  private shown(): CoverageFields {
    return {
      atLeast: this.kindBox.selectedIndex === 1,
      limit: this.fields.limit.value,
      experiments: this.fields.experiments.value,
      series: this.fields.series.value,
    };
  }

  private setShown(fields: CoverageFields): void {
    this.kindBox.selectedIndex = fields.atLeast ? 1 : 0;
    this.fields.limit.value = fields.limit;
    this.fields.experiments.value = fields.experiments;
    this.fields.series.value = fields.series;
  }

  private keepSettings(): void {
    this.coverage.keepSettings(this.host.lesson(), this.shown());
  }

  private settleAndDraw(): void {
    const lesson = this.host.lesson();
    this.setShown(this.coverage.fieldsForModel(lesson, this.shown()));
    this.coverage.draw(lesson, this.shown());
    this.keepSettings();
    this.show();
  }

  private follow(change: LessonChange): void {
    // Only the model matters: the window never uses the series. An opened
    // lesson comes through lessonOpened.
    if (change === "modelChosen" && this.coverage.modelChanged(this.host.lesson())) this.settleAndDraw();
  }

  private async again(): Promise<void> {
    const check = this.core.checkCoverageFields(this.shown());
    if (check.refused !== "") {
      await messageBox(check.text, check.caption);
      const field = this.fields[check.refused];
      field.focus();
      field.select();
      return;
    }
    this.coverage.draw(this.host.lesson(), this.shown());
    this.keepSettings();
    this.show();
  }

  private recorder(measure: TextMeasure = this.host.measure): DisplayListCanvas {
    return new this.core.DisplayListCanvas(measure);
  }

  // Characters of the text font across the pane, a scroll bar kept free.
  private paneColumns(): number {
    const context = document.createElement("canvas").getContext("2d");
    const style = getComputedStyle(this.pane);
    if (context === null) return 80;
    context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const digit = context.measureText("0").width;
    const room = this.pane.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 16;
    return Math.max(20, Math.floor(room / Math.max(1, digit)) - 1);
  }

  // The summary and the picture of the last set.
  private show(): void {
    this.pane.textContent = this.coverage.summaryLines(this.paneColumns()).join("\n");
    const recorder = this.recorder();
    let operations: DisplayOp[];
    let width: number;
    let height: number;
    try {
      const room = Math.max(1, this.pictureBox.clientWidth);
      width = Math.max(leastPictureWidth, room);
      height = this.coverage.chartHeight(recorder);
      this.coverage.drawChart(recorder, width, height);
      this.lastChartJson = recorder.operationsJson();
      operations = recorder.operations();
    } finally {
      recorder.delete();
    }
    // The picture is drawn whole across the box, scaled down where the box
    // is narrower than the least width; the series below each other scroll.
    const room = Math.max(1, this.pictureBox.clientWidth);
    const scale = room / width;
    const ratio = window.devicePixelRatio || 1;
    this.canvas.style.width = `${room}px`;
    this.canvas.style.height = `${Math.round(height * scale)}px`;
    this.canvas.width = Math.round(room * ratio);
    this.canvas.height = Math.max(1, Math.round(height * scale * ratio));
    const context = this.canvas.getContext("2d");
    if (context === null) return;
    context.setTransform(scale * ratio, 0, 0, scale * ratio, 0, 0);
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    replay(context, operations);
  }

  private async heading(): Promise<void> {
    await this.host.heading();
    this.panel.button("heading").focus();
  }

  private async copyText(): Promise<void> {
    await copyLines(this.core, this.coverage.copyLines(this.host.lesson()));
  }

  // The heading, the summary and the intervals as one picture, as wide as
  // the picture at 100 %.
  private async copyPicture(): Promise<void> {
    const width = Math.max(leastPictureWidth, this.pictureBox.clientWidth);
    const recorder = this.recorder();
    let operations: DisplayOp[];
    let height: number;
    try {
      height = this.coverage.pictureHeight(recorder, width);
      this.coverage.drawPicture(recorder, this.host.lesson(), width);
      operations = recorder.operations();
    } finally {
      recorder.delete();
    }
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    if (context === null) return;
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    replay(context, operations);
    await copyPicture(canvas);
  }

  private async print(): Promise<void> {
    const printout = this.layOutPrint();
    if (printout.notice !== "") await messageBox(printout.notice, "Udskriv");
    this.printRequested = true;
    window.print();
    this.printRequested = false;
  }

  private layOutPrint(): { mapping: { scale: number; width: number; height: number; fontHeight: number }; pages: string[]; notice: string } {
    const sheet = this.printSheet;
    // Text on the sheet stands the mapping's font height high, so it is
    // measured at 12 points.
    const measure: TextMeasure = {
      width: (text, font) => this.host.measure.width(text, { ...font, size: 12 }),
      height: (text, font) => this.host.measure.height(text, { ...font, size: 12 }),
    };
    const recorder = this.recorder(measure);
    try {
      const printout = this.coverage.print(recorder, this.host.lesson(), sheet.width, sheet.height);
      const pages = [...printout.pages];
      this.lastPrint = { mapping: printout.mapping, pages: pages.map((p) => JSON.parse(p) as unknown), notice: printout.notice };
      return { mapping: printout.mapping, pages, notice: printout.notice };
    } finally {
      recorder.delete();
    }
  }

  // Before the page prints: while this window's print button asked for it,
  // its pages are the printout (true), else the page prints its own.
  preparePrint(): boolean {
    if (!this.printRequested || !this.panel.isOpen()) return false;
    const page = document.getElementById("printPage");
    const picture = document.getElementById("printPicture") as HTMLImageElement | null;
    if (page === null || picture === null) return false;
    const { mapping, pages } = this.layOutPrint();
    page.textContent = "";
    picture.hidden = true;
    const sheets = document.createElement("div");
    sheets.className = "coverage-sheets";
    for (const json of pages) {
      const canvas = printedSheet(this.printSheet, mapping, JSON.parse(json) as DisplayOp[]);
      const image = document.createElement("img");
      image.alt = "";
      image.src = canvas.toDataURL("image/png");
      sheets.append(image);
    }
    page.append(sheets);
    return true;
  }

  // For the page's own checks.
  setPrintSheet(width: number, height: number): void {
    this.printSheet = { width, height };
  }
  lastPrintout(): string {
    return JSON.stringify(this.lastPrint);
  }
  chartJson(): string {
    return this.lastChartJson;
  }
  seed(state: number): void {
    this.coverage.setGeneratorState(state);
  }
}
