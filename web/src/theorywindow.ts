// "Teori": the lesson's series beside the exact distribution of its model.
// On top the report's text (the table, the moments, the event and the
// chi-square test at the chosen level), below it the charts one under the
// other, both scrolling. The event ("højst"/"mindst" x) and the level are
// the window's own; "Sammenlign med en simuleret serie" sets a fresh series
// of the same size beside the lesson's. Every line and every chart comes
// from the core; this module shows them and forwards the fields.
import { AnalysisPanel, headingHint } from "./analysispanel";
import { printedSheet, replay } from "./barchart";
import { copyLines, copyPicture } from "./clipboard";
import type { DisplayListCanvas, DisplayOp, Lesson, LessonChange, TextMeasure, Theory, ZorvelModule } from "./core";

const levelKey = "zorvel.theory.levelPercent";

// The level chosen last, also before this start, or the core's default.
function rememberedLevel(core: ZorvelModule): number {
  let stored = Number.NaN;
  try {
    stored = Number(localStorage.getItem(levelKey) ?? "");
  } catch {
    // A page without storage starts from the default every time.
  }
  return core.theoryLevelOfPercent(Number.isFinite(stored) ? stored : 0);
}

function rememberLevel(percent: number): void {
  try {
    localStorage.setItem(levelKey, String(percent));
  } catch {
    // Only the next start loses it.
  }
}

export interface TheoryWindowLinks {
  lesson: () => Lesson;
  heading: () => Promise<void>;
}

export class TheoryWindow {
  readonly panel: AnalysisPanel;
  private readonly theory: Theory;
  private readonly chartCanvas: DisplayListCanvas;
  private readonly compareButton: HTMLButtonElement;
  private readonly kindBox: HTMLSelectElement;
  private readonly limitField: HTMLInputElement;
  private readonly levelBox: HTMLSelectElement;
  private readonly textPane: HTMLPreElement;
  private readonly chartScroller: HTMLDivElement;
  private readonly charts: HTMLCanvasElement;
  private drawnFor = "";
  private printRequested = false;
  // A4 within 10 mm margins at 96 px per inch, drawn at three times that.
  private printSheet = { width: 718 * 3, height: 1047 * 3 };
  private lastPrintJson = "";

  constructor(
    private readonly core: ZorvelModule,
    private readonly links: TheoryWindowLinks,
    private readonly measure: TextMeasure,
  ) {
    this.theory = new core.Theory(core.seedFromClock());
    this.chartCanvas = new core.DisplayListCanvas(measure);
    this.panel = new AnalysisPanel({
      id: "theoryWindow",
      caption: "Teori",
      buttons: [
        { name: "print", hint: "Udskriv teori og tegninger på printer", glyph: "print", action: () => this.print() },
        { name: "heading", hint: headingHint, glyph: "heading", action: () => void links.heading() },
        { name: "copy", hint: "Kopier teksten til Klippebordet", glyph: "copy", action: () => void this.copyText() },
        {
          name: "copyPicture",
          hint: "Kopier tekst og tegninger til Klippebordet",
          glyph: "copyPicture",
          action: () => void this.copyPicture(),
        },
      ],
      printButton: "print",
      follow: () => this.build(),
    });

    const row1 = document.createElement("div");
    row1.className = "theory-row";
    this.compareButton = document.createElement("button");
    this.compareButton.type = "button";
    this.compareButton.id = "theoryCompare";
    this.compareButton.innerHTML = "<u>S</u>ammenlign med en simuleret serie";
    this.compareButton.title = "Træk en ny serie af samme størrelse fra modellen og vis den ved siden af seriens";
    this.compareButton.accessKey = "s";
    this.compareButton.addEventListener("click", () => this.compare());
    row1.append(this.compareButton);

    const row2 = document.createElement("div");
    row2.className = "theory-row";
    const eventLabel = document.createElement("label");
    eventLabel.htmlFor = "theoryEventKind";
    eventLabel.textContent = "Hændelse:";
    this.kindBox = document.createElement("select");
    this.kindBox.id = "theoryEventKind";
    this.kindBox.title = "Hændelsen, hvis relative hyppighed følges gennem serien";
    for (const [value, text] of [
      ["atMost", "højst"],
      ["atLeast", "mindst"],
    ]) {
      const option = document.createElement("option");
      option.value = value ?? "";
      option.textContent = text ?? "";
      this.kindBox.append(option);
    }
    this.limitField = document.createElement("input");
    this.limitField.id = "theoryEventLimit";
    this.limitField.type = "text";
    this.limitField.inputMode = "numeric";
    this.limitField.maxLength = 6;
    this.limitField.size = 6;
    this.limitField.title = "x i hændelsen";
    this.limitField.setAttribute("aria-label", "x i hændelsen");
    const levelLabel = document.createElement("label");
    levelLabel.htmlFor = "theoryLevel";
    levelLabel.textContent = "Signifikansniveau:";
    this.levelBox = document.createElement("select");
    this.levelBox.id = "theoryLevel";
    this.levelBox.title = "Niveauet, χ²-testen laves på";
    for (const level of core.theoryLevels()) {
      const option = document.createElement("option");
      option.value = String(level.percent);
      option.textContent = level.text;
      this.levelBox.append(option);
    }
    this.levelBox.value = String(rememberedLevel(core));
    this.theory.chooseLevel(links.lesson(), Number(this.levelBox.value));
    row2.append(eventLabel, this.kindBox, this.limitField, levelLabel, this.levelBox);
    this.panel.controls.append(row1, row2);

    // Only digits go in; the event follows each change of the field.
    this.limitField.addEventListener("keydown", (e) => {
      if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey && !core.digitKeyAllowed(e.key)) e.preventDefault();
    });
    this.limitField.addEventListener("input", () => this.eventEdited());
    this.kindBox.addEventListener("change", () => this.eventEdited());
    this.levelBox.addEventListener("change", () => {
      const percent = Number(this.levelBox.value);
      rememberLevel(percent);
      this.theory.chooseLevel(this.links.lesson(), percent);
      this.showLines(true);
    });

    this.textPane = document.createElement("pre");
    this.textPane.id = "theoryText";
    this.textPane.className = "analysis-text theory-text";
    this.textPane.tabIndex = 0;
    this.textPane.setAttribute("aria-label", "Teori");
    this.chartScroller = document.createElement("div");
    this.chartScroller.className = "theory-charts";
    this.chartScroller.tabIndex = 0;
    this.chartScroller.setAttribute("aria-label", "Tegninger");
    this.charts = document.createElement("canvas");
    this.charts.id = "theoryCharts";
    this.chartScroller.append(this.charts);
    this.panel.body.append(this.textPane, this.chartScroller);
    this.panel.body.classList.add("theory-body");

    new ResizeObserver(() => {
      if (this.panel.isOpen() && this.roomKey() !== this.drawnFor) this.drawCharts();
    }).observe(this.chartScroller);
  }

  // Every change of the lesson, the window open or not: an opened lesson
  // brings its event and level; what a saved lesson keeps follows the model.
  lessonChanged(change: LessonChange): void {
    const lesson = this.links.lesson();
    if (change === "opened") {
      // The lesson's level is not one the user chose here: the remembered one stays.
      this.levelBox.value = String(this.theory.takeSettings(lesson, rememberedLevel(this.core)));
    } else {
      this.theory.keep(lesson);
    }
  }

  // The x the user asked "Mindst/Højst x" about becomes the event's x, of
  // the kind the window shows; a closed window opens with it.
  takeEventLimit(typed: string): void {
    const x = this.core.theoryLimitOfAtMost(typed);
    if (x === null) return;
    this.limitField.value = String(x);
    this.theory.chooseEvent(this.links.lesson(), this.kindBox.value === "atMost", x);
    if (!this.panel.isOpen()) return;
    this.showLines(true);
    this.drawCharts();
  }

  open(): void {
    const wasOpen = this.panel.isOpen();
    this.panel.open(wasOpen ? undefined : this.kindBox);
    if (!wasOpen) this.build();
  }

  // The report of the lesson as it is now; a comparison is gone.
  build(): void {
    this.theory.build(this.links.lesson());
    this.compareButton.disabled = !this.theory.valid();
    this.showEvent();
    this.showLines(false);
    this.drawCharts();
  }

  private showEvent(): void {
    const on = this.theory.hasTheory();
    this.kindBox.disabled = !on;
    this.limitField.disabled = !on;
    if (!on) return;
    this.kindBox.value = this.theory.eventKind();
    this.limitField.value = String(this.theory.eventX());
  }

  private eventEdited(): void {
    const x = this.core.theoryEventLimit(this.limitField.value);
    if (x === null) return;
    this.theory.chooseEvent(this.links.lesson(), this.kindBox.value === "atMost", x);
    this.showLines(true);
    this.drawCharts();
  }

  private compare(): void {
    const line = this.theory.compare();
    if (line < 0) return;
    this.showLines(false);
    this.drawCharts();
    // What was asked for in view: the comparison's text and its bars.
    const lineHeight = this.textPane.scrollHeight / Math.max(1, this.theory.paneLines().length);
    this.textPane.scrollTop = Math.round(line * lineHeight);
    this.chartScroller.scrollTop = this.theory.comparisonTop(this.chartCanvas, this.chartHeight());
  }

  private showLines(keepPlace: boolean): void {
    const place = this.textPane.scrollTop;
    this.textPane.textContent = this.theory.paneLines().join("\n");
    this.textPane.scrollTop = keepPlace ? place : 0;
  }

  private roomKey(): string {
    return `${this.chartWidth()}x${this.chartHeight()}@${window.devicePixelRatio}`;
  }

  private chartWidth(): number {
    return Math.max(760, this.chartScroller.clientWidth - 20);
  }

  // As high as the view, so one chart is seen whole.
  private chartHeight(): number {
    return this.chartScroller.clientHeight;
  }

  private drawCharts(): void {
    if (!this.panel.isOpen()) return;
    this.drawnFor = this.roomKey();
    const width = this.chartWidth();
    const chartHeight = this.chartHeight();
    const height = this.theory.chartsHeight(this.chartCanvas, chartHeight);
    this.chartCanvas.clear();
    this.theory.drawCharts(this.chartCanvas, width, chartHeight);
    this.paint(this.charts, width, height, this.chartCanvas);
  }

  private paint(target: HTMLCanvasElement, width: number, height: number, list: DisplayListCanvas, ratio = window.devicePixelRatio || 1): void {
    target.width = Math.max(1, Math.round(width * ratio));
    target.height = Math.max(1, Math.round(height * ratio));
    target.style.width = `${width}px`;
    target.style.height = `${height}px`;
    const context = target.getContext("2d");
    if (context === null) return;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, target.width, target.height);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    replay(context, list.operations());
  }

  private async copyText(): Promise<void> {
    await copyLines(this.core, this.theory.copyLines(this.links.lesson()));
  }

  // Text and charts as one picture, as wide as the charts at 100 %.
  private async copyPicture(): Promise<void> {
    const list = new this.core.DisplayListCanvas(this.measure);
    try {
      const width = this.chartWidth();
      const height = this.theory.pictureHeight(list);
      this.theory.picture(list, this.links.lesson(), width);
      const picture = document.createElement("canvas");
      this.paint(picture, width, height, list, 1);
      await copyPicture(picture);
    } finally {
      list.delete();
    }
  }

  private print(): void {
    this.printRequested = true;
    try {
      window.print();
    } finally {
      this.printRequested = false;
    }
  }

  setPrintSheet(width: number, height: number): void {
    this.printSheet = { width, height };
  }

  // The last printout: its mapping and each page's operations, as JSON.
  lastPrintout(): string {
    return this.lastPrintJson;
  }

  // Before the page prints: while this window's print button asked for it,
  // its pages are the printout (true), else the page prints its own.
  preparePrint(): boolean {
    if (!this.printRequested || !this.panel.isOpen()) return false;
    const page = document.getElementById("printPage");
    const picture = document.getElementById("printPicture");
    if (page === null || picture === null) return false;
    picture.hidden = true;
    page.textContent = "";
    for (const sheet of this.drawPrintout()) {
      const image = document.createElement("img");
      image.className = "print-sheet";
      image.alt = "";
      image.src = sheet.toDataURL("image/png");
      page.append(image);
    }
    return true;
  }

  private drawPrintout(): HTMLCanvasElement[] {
    const sheet = this.printSheet;
    // Text on the sheet stands the mapping's font height high, so it is
    // measured at 12 points.
    const measure: TextMeasure = {
      width: (text, font) => this.measure.width(text, { ...font, size: 12 }),
      height: (text, font) => this.measure.height(text, { ...font, size: 12 }),
    };
    const recorder = new this.core.DisplayListCanvas(measure);
    let printout: ReturnType<Theory["print"]>;
    let operations: DisplayOp[];
    try {
      printout = this.theory.print(recorder, this.links.lesson(), sheet.width, sheet.height);
      operations = recorder.operations();
    } finally {
      recorder.delete();
    }
    const { starts, ...mapping } = printout;
    const pages = starts.map((start, i) => operations.slice(start, starts[i + 1] ?? operations.length));
    this.lastPrintJson = JSON.stringify({ mapping, pages });
    return pages.map((ops) => printedSheet(sheet, mapping, ops));
  }

  // For the page's checks: the charts as last drawn.
  chartsJson(): string {
    return this.chartCanvas.operationsJson();
  }
}
