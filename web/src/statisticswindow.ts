// "Statistik": the table of the lesson's series with the answers of the
// range and percent queries, the box chart with its marker, the copies and
// the printout. The core builds every line, reads every key and draws the
// chart; this window shows them and forwards the user's keys and clicks.
import { AnalysisPanel, headingHint } from "./analysispanel";
import { ChartSurface, printedSheet, replay } from "./barchart";
import { copyLines, copyPicture } from "./clipboard";
import type { DisplayListCanvas, DisplayOp, Lesson, LessonChange, LessonView, PictureMapping, Statistics, TextMeasure, ZorvelModule } from "./core";
import { messageBox } from "./dom";

export interface StatisticsHost {
  lesson: () => Lesson;
  measure: TextMeasure;
  heading: () => Promise<void>;
  // After the window closed, by any way.
  closed: () => void;
}

// The keys that move the marker; any other removes it.
const markerKeys = new Set([33, 34, 37, 38, 39, 40]);
const passedKeys = new Set(["Tab", "Shift", "Control", "Alt", "Meta", "Escape", "F1"]);

export class StatisticsWindow {
  private readonly panel: AnalysisPanel;
  private readonly statistics: Statistics;
  private readonly rangeField: HTMLInputElement;
  private readonly percentField: HTMLInputElement;
  private readonly pane: HTMLPreElement;
  private readonly canvas: HTMLCanvasElement;
  private readonly surface: ChartSurface;
  // The page's printout while a print of this window is on its way.
  private printRequested = false;
  private lastPrintJson = "";
  // What was drawn on the chart since it was last cleared: the chart's
  // display list, then each marker's, as JSON.
  private drawnJson: string[] = [];

  constructor(
    private readonly core: ZorvelModule,
    private readonly host: StatisticsHost,
  ) {
    this.statistics = new core.Statistics();
    this.panel = new AnalysisPanel({
      id: "statisticsPanel",
      caption: "Statistik",
      buttons: [
        { name: "print", hint: "Udskriv statistik og tegning på printer", glyph: "print", action: () => this.print() },
        { name: "heading", hint: headingHint, glyph: "heading", action: () => void this.heading() },
        { name: "copyText", hint: "Kopier statistikken til Klippebordet", glyph: "copy", action: () => void this.copyText() },
        {
          name: "copyPicture",
          hint: "Kopier statistik og tegning til Klippebordet",
          glyph: "copyPicture",
          action: () => void this.copyPicture(),
        },
      ],
      printButton: "print",
      follow: (change) => this.follow(change),
      closed: () => host.closed(),
    });
    this.rangeField = this.queryRow("range", "Talområde: ", 10, () => this.rangeQuery());
    this.percentField = this.queryRow("percent", "Procent:", 5, () => this.percentQuery());

    this.pane = document.createElement("pre");
    this.pane.id = "statisticsText";
    this.pane.className = "analysis-text";
    this.pane.tabIndex = -1;
    this.pane.setAttribute("aria-label", "Statistik");
    const chartBox = document.createElement("div");
    chartBox.className = "analysis-chart";
    this.canvas = document.createElement("canvas");
    this.canvas.id = "statisticsChart";
    this.canvas.tabIndex = 0;
    this.canvas.setAttribute("aria-label", "Kassediagram");
    chartBox.append(this.canvas);
    this.panel.body.append(this.pane, chartBox);
    this.surface = new ChartSurface(this.canvas, () => this.sizeChart());

    // A click puts the pane's text under the keys, to select and copy.
    this.pane.addEventListener("pointerdown", () => this.pane.focus());
    this.canvas.addEventListener("pointerup", (e) => {
      const rect = this.canvas.getBoundingClientRect();
      this.marker((c) => this.statistics.markerMouseUp(c, e.button === 0, Math.floor(e.clientX - rect.left)));
    });
    this.canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    this.canvas.addEventListener("keydown", (e) => {
      if (passedKeys.has(e.key) || e.ctrlKey || e.altKey || e.metaKey) return;
      if (markerKeys.has(e.keyCode)) e.preventDefault();
      this.marker((c) => this.statistics.moveMarker(c, e.keyCode));
    });
  }

  isOpen(): boolean {
    return this.panel.isOpen();
  }

  open(): void {
    const wasOpen = this.panel.isOpen();
    this.panel.open(this.rangeField);
    if (!wasOpen) this.sizeChart();
    this.build();
  }

  close(): void {
    this.panel.close();
  }

  // The lines the window shows, for the results window's printout.
  lines(): string[] {
    return this.statistics.lines();
  }

  private queryRow(name: string, label: string, maxLength: number, run: () => void): HTMLInputElement {
    const row = document.createElement("div");
    row.className = "field";
    const caption = document.createElement("label");
    caption.htmlFor = `statistics-${name}`;
    caption.textContent = label;
    const field = document.createElement("input");
    field.id = `statistics-${name}`;
    field.maxLength = maxLength;
    field.autocomplete = "off";
    field.inputMode = "decimal";
    const ok = document.createElement("button");
    ok.type = "button";
    ok.id = `statistics-${name}Ok`;
    ok.textContent = "OK";
    row.append(caption, field, ok);
    this.panel.controls.append(row);

    // Every typed character through the core's key rule; a paste as if typed.
    field.addEventListener("beforeinput", (e) => {
      if (e.inputType.startsWith("delete") || e.inputType.startsWith("history")) return;
      const typed = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
      e.preventDefault();
      let text = field.value.slice(0, field.selectionStart ?? field.value.length);
      const after = field.value.slice(field.selectionEnd ?? field.value.length);
      for (const ch of typed) {
        const answer = this.core.statisticsQueryKey(ch, text + after);
        if (answer.key !== "" && text.length + after.length < maxLength) text += answer.key;
      }
      field.value = text + after;
      field.setSelectionRange(text.length, text.length);
    });
    field.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      if (this.core.statisticsQueryKey("Enter", field.value).run) run();
    });
    field.addEventListener("keyup", (e) => {
      if (e.key === "F1" || e.repeat) return;
      this.marker((c) => this.statistics.markerKeyUp(c, e.keyCode));
    });
    // The whole text is selected, so the next key replaces it.
    field.addEventListener("mouseup", () => field.select());
    ok.addEventListener("click", () => {
      if (field.value.trim() !== "") run();
    });
    return field;
  }

  private recorder(): DisplayListCanvas {
    return new this.core.DisplayListCanvas(this.host.measure);
  }

  // The chart's room changed (or the window opened): a new layout, drawn.
  private sizeChart(): void {
    if (!this.panel.isOpen()) return;
    const { width, height } = this.surface.begin();
    this.statistics.sizeChart(width, height);
    const recorder = this.recorder();
    try {
      this.statistics.redraw(recorder);
      this.drawnJson = [recorder.operationsJson()];
      replay(this.surface.context, recorder.operations());
    } finally {
      recorder.delete();
    }
  }

  private build(): void {
    this.rangeField.value = "";
    this.percentField.value = "";
    this.surface.begin();
    const recorder = this.recorder();
    try {
      this.statistics.build(this.host.lesson(), recorder);
      this.drawnJson = [recorder.operationsJson()];
      replay(this.surface.context, recorder.operations());
    } finally {
      recorder.delete();
    }
    this.showLines();
  }

  private marker(draw: (c: DisplayListCanvas) => void): void {
    const recorder = this.recorder();
    try {
      draw(recorder);
      this.drawnJson.push(recorder.operationsJson());
      replay(this.surface.context, recorder.operations());
    } finally {
      recorder.delete();
    }
  }

  private showLines(): void {
    this.pane.textContent = this.statistics.paneLines().join("\n");
    // The answer to a query is the last line: bring it into view.
    if (this.statistics.queryCount() > 0) this.pane.scrollTop = this.pane.scrollHeight;
  }

  private hasSeries(): boolean {
    const lesson = this.host.lesson();
    return lesson.hasSeries() && lesson.seriesSize() > 0;
  }

  private follow(change: LessonChange): void {
    // An opened lesson with a series on show is described like a batch's.
    if ((change === "batchEnded" || change === "opened") && this.hasSeries()) this.build();
    else this.close();
  }

  private async rangeQuery(): Promise<void> {
    await this.answer(this.statistics.rangeQuery(this.host.lesson(), this.rangeField.value), this.rangeField);
  }

  private async percentQuery(): Promise<void> {
    await this.answer(this.statistics.percentQuery(this.host.lesson(), this.percentField.value), this.percentField);
  }

  private async answer(message: { text: string; caption: string }, field: HTMLInputElement): Promise<void> {
    if (message.text !== "") {
      await messageBox(message.text, message.caption);
      field.focus();
      return;
    }
    this.showLines();
  }

  private async heading(): Promise<void> {
    await this.host.heading();
    this.panel.button("heading").focus();
  }

  private async copyText(): Promise<void> {
    await copyLines(this.core, this.statistics.copyLines(this.host.lesson()));
  }

  // The lines and the chart as one picture at the chart's width.
  private async copyPicture(): Promise<void> {
    const width = this.surface.size().width;
    const height = this.core.statisticsPictureHeight();
    const recorder = this.recorder();
    let operations;
    try {
      if (!this.statistics.picture(recorder, this.host.lesson(), width)) return;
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
    const copying = copyPicture(canvas);
    // As on the desktop, the window is built afresh after the copy.
    this.build();
    await copying;
  }

  private print(): void {
    this.printRequested = true;
    window.print();
    this.printRequested = false;
    this.build();
  }

  // A4 within 10 mm margins at 96 px per inch, drawn at three times that.
  private printSheet = { width: 718 * 3, height: 1047 * 3 };

  setPrintSheet(width: number, height: number): void {
    this.printSheet = { width, height };
  }

  lastPrintout(): string {
    return this.lastPrintJson;
  }

  // For the differential test: the chart laid out for a given room, and
  // every operation drawn on it since it was last cleared, in order.
  fixChartSize(width: number, height: number): void {
    this.surface.fixSize(width, height);
    this.sizeChart();
  }

  chartJson(): string {
    return JSON.stringify(this.drawnJson.flatMap((json) => JSON.parse(json) as unknown[]));
  }

  // The results window's printout while this window is open, as the
  // desktop prints it: with the chart on show this window's picture page
  // (true), else the results window's text with these lines for its page's.
  printPictureForResults(): boolean {
    if (!this.panel.isOpen()) return false;
    this.showPrintout();
    return true;
  }

  resultsPrintLines(view: LessonView, trialShown: boolean): string[] | null {
    return this.panel.isOpen() ? this.statistics.resultsPrintLines(this.host.lesson(), view, trialShown) : null;
  }

  // Before the page prints: while this window's print button asked for it,
  // its picture page is the printout (true), else the page prints its own.
  preparePrint(): boolean {
    if (!this.printRequested || !this.panel.isOpen()) return false;
    this.showPrintout();
    return true;
  }

  private showPrintout(): void {
    const page = document.getElementById("printPage");
    const picture = document.getElementById("printPicture") as HTMLImageElement | null;
    if (page === null || picture === null) return;
    page.textContent = "";
    picture.src = this.drawPrintout().toDataURL("image/png");
    picture.classList.add("sheet");
    picture.hidden = false;
  }

  private drawPrintout(): HTMLCanvasElement {
    const sheet = this.printSheet;
    // Text on the sheet stands the mapping's font height high, so it is
    // measured at 12 points.
    const measure: TextMeasure = {
      width: (text, font) => this.host.measure.width(text, { ...font, size: 12 }),
      height: (text, font) => this.host.measure.height(text, { ...font, size: 12 }),
    };
    const recorder = new this.core.DisplayListCanvas(measure);
    let mapping: PictureMapping;
    let json: string;
    try {
      mapping = this.statistics.print(recorder, this.host.lesson(), sheet.width, sheet.height);
      json = recorder.operationsJson();
    } finally {
      recorder.delete();
    }
    this.lastPrintJson = JSON.stringify({ mapping, operations: JSON.parse(json) });
    return printedSheet(sheet, mapping, JSON.parse(json) as DisplayOp[]);
  }
}
