// The results window: its text page (results list, overview, trial run) or
// its drawing page (bar chart, trial picture), with the view flags the
// printouts and lesson files read. The lines and drawings come from the core.
import { ChartSurface, replay } from "./barchart";
import type { DisplayListCanvas, Lesson, ResultsPage, ResultsViewState, TextMeasure, ViewChoice, ZorvelModule } from "./core";
import { announce, byId } from "./dom";

export class ResultsView {
  // Changed only by the core's view rules.
  view: ResultsViewState = { page: "none", detailedOverview: false, chartShown: false, trialShown: false, resultsShown: true };
  pageLines: string[] = [];
  private readonly textPage = byId<HTMLPreElement>("textPage");
  private readonly drawingPage = byId("drawingPage");
  readonly surface: ChartSurface;
  private chartCanvas: DisplayListCanvas;
  private readonly markerCanvas: DisplayListCanvas;
  private drawing = false;
  private lastJson = "";
  // No redraw while a batch adds to the series on show.
  frozen = false;

  constructor(
    private readonly core: ZorvelModule,
    private readonly lesson: () => Lesson,
    private readonly measure: TextMeasure,
  ) {
    this.chartCanvas = new core.DisplayListCanvas(measure);
    this.markerCanvas = new core.DisplayListCanvas(measure);
    this.surface = new ChartSurface(byId<HTMLCanvasElement>("picture"), () => {
      if (!this.drawingPage.hidden && !this.frozen) this.showDrawingPage();
    });
    this.surface.canvas.addEventListener("mouseup", (e) => {
      if (!this.chartOnShow()) return;
      const rect = this.surface.canvas.getBoundingClientRect();
      this.replayMarker((c) => this.lesson().markerMouseUp(c, e.button === 0, Math.round(e.clientY - rect.top), true));
    });
  }

  chartOnShow(): boolean {
    return this.view.chartShown && !this.drawingPage.hidden;
  }

  // A view command: the core says which flags it sets and what to build.
  choose(choice: ViewChoice): void {
    const change = this.core.chooseView(this.view, choice);
    this.view = change.view;
    this.build(change.build);
  }

  build(page: ResultsPage): void {
    switch (page) {
      case "resultsList":
        this.buildResultsList();
        break;
      case "overview":
        this.buildOverview();
        break;
      case "barChart":
        this.buildBarChart();
        break;
      case "none":
        break;
    }
  }

  get onDrawingPage(): boolean {
    return !this.drawingPage.hidden;
  }

  // The display list of the chart or picture on show, as the core wrote it.
  lastDrawingJson(): string {
    return this.lastJson;
  }

  clear(): void {
    this.pageLines = [];
  }

  buildResultsList(): void {
    this.view.page = "resultsList";
    this.pageLines = this.lesson().resultsListLines();
    this.refresh();
  }

  buildOverview(): void {
    this.view.page = "overview";
    this.pageLines = this.lesson().overviewLines(this.view.detailedOverview);
    this.refresh();
  }

  buildBarChart(): void {
    this.view.page = "barChart";
    this.refresh();
  }

  // A batch ended: the page named by the view is built again.
  showFinishedBatch(): void {
    const change = this.core.viewAfterBatch(this.view);
    this.view = change.view;
    this.build(change.build);
  }

  appendLines(lines: string[]): void {
    this.pageLines.push(...lines);
    this.refresh();
    this.textPage.scrollTop = this.textPage.scrollHeight;
  }

  showTrial(lines: string[]): void {
    this.view = this.core.startTrialView(this.view);
    this.pageLines = lines;
    this.refresh();
  }

  refresh(): void {
    switch (this.core.pageShown(this.view, this.lesson().model().kind)) {
      case "none":
        return;
      case "drawing":
        this.showDrawingPage();
        return;
      case "text":
        break;
    }
    this.drawingPage.hidden = true;
    this.textPage.hidden = false;
    this.textPage.textContent = this.core.textPageLines(this.pageLines).join("\n");
    announce(this.pageLines.filter((l) => l.trim() !== "").slice(0, 3).join(" "));
  }

  // Empties the page, as a new model or a new run does.
  blank(): void {
    this.drawingPage.hidden = true;
    this.textPage.hidden = false;
    this.textPage.textContent = "";
  }

  showDrawingPage(): void {
    if (this.drawing) return;
    this.drawing = true;
    try {
      if (document.activeElement === this.textPage) this.textPage.blur();
      this.textPage.hidden = true;
      this.drawingPage.hidden = false;
      const { width, height } = this.surface.begin();
      // A fresh canvas for every drawing, so no pen or font of the last one
      // carries over into this one.
      this.chartCanvas.delete();
      this.chartCanvas = new this.core.DisplayListCanvas(this.measure);
      const lesson = this.lesson();
      if (this.core.showsTrialPicture(this.view, lesson.model().kind)) {
        lesson.drawTrialPicture(this.chartCanvas, width, height);
        this.surface.canvas.setAttribute("aria-label", "Prøvekørsel");
        // What the picture shows, for a screen reader.
        this.surface.canvas.textContent = this.pageLines.join("\n");
      } else {
        lesson.drawBarChart(this.chartCanvas, width, height);
        this.surface.canvas.setAttribute("aria-label", "Søjlediagram");
        this.surface.canvas.textContent = lesson.overviewLines(false).join("\n");
      }
      this.lastJson = this.chartCanvas.operationsJson();
      replay(this.surface.context, JSON.parse(this.lastJson));
    } finally {
      this.drawing = false;
    }
  }

  // The reading line is drawn with the inverting pen over the chart on show.
  private replayMarker(draw: (canvas: DisplayListCanvas) => void): void {
    this.markerCanvas.clear();
    draw(this.markerCanvas);
    replay(this.surface.context, this.markerCanvas.operations());
  }

  moveMarker(keyCode: number): void {
    if (!this.chartOnShow()) return;
    this.replayMarker((c) => this.lesson().moveMarker(c, keyCode, true));
  }

  toggleMarker(): void {
    if (!this.chartOnShow()) return;
    this.replayMarker((c) => this.lesson().toggleMarker(c));
  }
}
