// The main window of the web edition: its menus and tool buttons forward to
// the core through the page's windows, as the desktop's main window does.
import { lessonChangedForPanels } from "./analysispanel";
import { lastCopied } from "./clipboard";
import type { Copied } from "./clipboard";
import { AtMostDialog } from "./atmost";
import { CommandSwitches } from "./commands";
import { canvasMeasure, loadCore, SwitchableMeasure } from "./core";
import type {
  DisplayOp,
  Lesson,
  LessonChange,
  ModelKind,
  ModelValue,
  OpenResult,
  ResultsViewState,
  RunCommand,
  TextMeasure,
  ViewChoice,
  ZorvelModule,
} from "./core";
import { CountDialog } from "./countdialog";
import { announce, askToSave, byId, messageBox, showDialog } from "./dom";
import { OwnResultsDialog } from "./ownresults";
import { HeadingDialog } from "./headingdialog";
import { LessonFiles } from "./lessonfiles";
import { closeMenus, openMenu, setUpMenus } from "./menus";
import { ModelDialog } from "./modeldialog";
import { printedSheet } from "./barchart";
import { BatchRunner } from "./progress";
import { ResultsView } from "./resultsview";
import { TheoryWindow } from "./theorywindow";
import { CoverageWindow } from "./coveragewindow";
import { StatisticsWindow } from "./statisticswindow";
import { IntervalDialog } from "./intervaldialog";

interface TestHooks {
  ready: Promise<void>;
  setMeasure(measure: TextMeasure): void;
  fixChartSize(width: number, height: number): void;
  drawingJson(): string;
  pageLines(): string[];
  textPageLines(lines: string[]): string[];
  view(): ResultsViewState;
  lastCopy(): string[];
  theoryCharts(): string;
  coverageChart(): string;
  coveragePrintout(): string;
  fixCoveragePrintSheet(width: number, height: number): void;
  seedCoverage(state: number): void;
  theoryPrintout(): string;
  fixPrintSheet(width: number, height: number): void;
  lastPrintout(): string;
  statisticsPrintout(): string;
  fixStatisticsPrintSheet(width: number, height: number): void;
  fixStatisticsChartSize(width: number, height: number): void;
  statisticsChart(): string;
  lastCopied(): Copied;
  openText(text: string, name: string): Promise<boolean>;
  saveText(): string;
  exportCsv(kind: "series" | "frequencyTable"): number[];
  generatorState(): number;
  outcomes(): number[];
  batchesDone(): number;
  markerY(): number;
}
interface BenchHooks {
  ready: Promise<void>;
  runSeries(model: ModelValue, count: number): Promise<number>;
  // "Teori" open over a series of `count` of the model: the mean time of
  // `rounds` rebuilds of the window (report, text and every chart painted),
  // after the opening's own build.
  theoryWindowMs(model: ModelValue, count: number, rounds: number): number;
  // The coverage window opened on the model (its default set), then "Igen"
  // at the largest setting, the mean of `rounds`; both in milliseconds.
  coverageWindowMs(model: ModelValue, rounds: number): { openMs: number; againMs: number };
}
declare global {
  interface Window {
    zorvelTest?: TestHooks;
    zorvelBench?: BenchHooks;
  }
}

class MainWindow {
  private readonly lesson: Lesson;
  private readonly measure: SwitchableMeasure;
  private readonly commands: CommandSwitches;
  private readonly results: ResultsView;
  private readonly modelDialog: ModelDialog;
  private readonly countDialog: CountDialog;
  private readonly batch: BatchRunner;
  private readonly heading: HeadingDialog;
  private readonly atMost: AtMostDialog;
  private readonly files: LessonFiles;
  private readonly modelLabel = byId("modelLabel");
  // Work the user would lose by closing the page: changed since the last
  // save or opening.
  private unsaved = false;
  private busy = false;
  private queue: Promise<void> = Promise.resolve();
  private batchesDone = 0;
  private lastCopy: string[] = [];
  private readonly ownResults: OwnResultsDialog;
  private readonly theory: TheoryWindow;
  private readonly coverage: CoverageWindow;
  private readonly statistics: StatisticsWindow;
  private readonly interval: IntervalDialog;
  // "Statistik" opened by its tool button switched other commands off until it closes.
  private statisticsCommandsOff = false;

  constructor(private readonly core: ZorvelModule) {
    this.lesson = new core.Lesson(core.seedFromClock());
    this.batch = new BatchRunner(core);
    this.measure = new SwitchableMeasure(canvasMeasure());
    this.commands = new CommandSwitches(core);
    this.results = new ResultsView(core, () => this.lesson, this.measure);
    this.modelDialog = new ModelDialog(core);
    this.countDialog = new CountDialog(core);
    this.heading = new HeadingDialog(() => this.lesson);
    this.ownResults = new OwnResultsDialog(() => this.lesson, () => this.keepTypedWork());
    // The x the user asked "Mindst/Højst x" about is the event Teori follows.
    this.atMost = new AtMostDialog(
      core,
      () => this.lesson,
      (lines) => this.results.appendLines(lines),
      (typed) => this.theory.takeEventLimit(typed),
    );
    this.files = new LessonFiles({
      lesson: () => this.lesson,
      view: () => ({ ...this.results.view }),
      opened: (result) => this.opened(result),
      saved: () => {
        this.unsaved = false;
        this.showTitle();
      },
      mayOpen: () => !this.busy && this.commands.isOn("menu:file", false),
    });
    this.interval = new IntervalDialog(core, { lesson: () => this.lesson, heading: () => this.heading.open() });
    this.statistics = new StatisticsWindow(core, {
      lesson: () => this.lesson,
      measure: this.measure,
      heading: () => this.heading.open(),
      closed: () => {
        if (this.statisticsCommandsOff) this.commands.apply("statisticsClosed");
        this.statisticsCommandsOff = false;
      },
    });
    this.coverage = new CoverageWindow(core, { lesson: () => this.lesson, measure: this.measure, heading: () => this.heading.open() });
    this.theory = new TheoryWindow(core, { lesson: () => this.lesson, heading: () => this.heading.open() }, this.measure);
    this.lesson.onChange((change: LessonChange) => {
      if (change !== "opened" && change !== "trialRun") this.unsaved = true;
      // The coverage window takes an opened lesson's fields even while closed.
      if (change === "opened") this.coverage.lessonOpened();
      // Teori takes an opened lesson's event and level even while closed.
      this.theory.lessonChanged(change);
      lessonChangedForPanels(change);
    });

    // Before a model: the buttons the results window starts with.
    this.commands.set("seeModel", false);
    this.commands.set("modelInput", false);
    this.commands.apply("start");
    setUpMenus();
    this.wire();
    this.batch.warmUp();
    this.showTitle();
  }

  private wire(): void {
    for (const button of document.querySelectorAll<HTMLButtonElement>("[data-action]")) {
      const action = button.dataset["action"] ?? "";
      const fromToolbar = button.parentElement?.classList.contains("group") === true || button.closest("#overviewMenu") !== null;
      button.addEventListener("click", () => void this.command(action, fromToolbar, button));
    }
    document.addEventListener("keydown", (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "p") {
        e.preventDefault();
        if (document.querySelector("dialog[open]") === null && this.commands.isOn("print", false)) void this.command("print", false);
      } else if (e.key === "F1") {
        e.preventDefault();
        this.openGuide();
      }
    });
    // The reading line follows every key released on the page while the
    // chart is on show, as the desktop's main window passes them on.
    document.addEventListener("keyup", (e) => {
      if (document.querySelector("dialog[open]") !== null || e.key === "F1") return;
      const target = e.target as HTMLElement;
      if (target.closest('[role="menu"], #menubar, input') !== null) return;
      if (e.key === "Tab" || e.key === "Alt" || e.key === "Shift" || e.key === "Control") return;
      this.results.moveMarker(e.keyCode);
    });
    // Arrow keys move the reading line, not the page.
    byId("picture").addEventListener("keydown", (e) => {
      if (e.key.startsWith("Arrow") || e.key === "PageUp" || e.key === "PageDown" || e.key === " ") e.preventDefault();
    });
    window.addEventListener("beforeunload", (e) => {
      if (this.unsaved || this.lesson.typedSeriesUnsaved()) {
        e.preventDefault();
        e.returnValue = "";
      }
    });
    window.addEventListener("beforeprint", () => this.preparePrint());
  }

  private showTitle(): void {
    const name = this.files.fileName;
    document.title = "Zorvel123" + (name !== "" ? ` - ${name}` : "");
  }

  private showModelLabel(): void {
    const model = this.lesson.model();
    if (model.kind === 0) {
      this.modelLabel.textContent = "Vælg en model.";
      return;
    }
    const own = this.lesson.hasSeries() && this.lesson.typed();
    this.modelLabel.textContent = this.core.modelQuestion(model.kind) + model.code + (own ? "  \u2013 egne resultater" : "");
  }

  // Commands run one after the other: one chosen while the last is still
  // closing its dialog waits for it rather than being lost.
  private command(action: string, fromToolbar: boolean, button?: HTMLButtonElement): Promise<void> {
    const next = this.queue.then(async () => {
      this.busy = true;
      try {
        await this.run(action, fromToolbar, button);
      } finally {
        this.busy = false;
      }
    });
    this.queue = next.catch((error: unknown) => messageBox(String(error), "Zorvel"));
    return this.queue;
  }

  private async run(action: string, fromToolbar: boolean, button?: HTMLButtonElement): Promise<void> {
    switch (action) {
      case "open":
        this.files.choose();
        break;
      case "save":
        await this.files.save();
        break;
      case "saveAs":
        await this.files.saveAs();
        break;
      case "export":
        await this.files.exportSheet();
        break;
      case "print":
        window.print();
        break;
      case "heading":
        await this.heading.open();
        break;
      case "copy":
      case "copyOverview":
      case "copyResults":
      case "copyChart":
        await this.copy(action);
        break;
      case "model1":
      case "model2":
      case "model3":
        await this.chooseModel(Number(action.slice(5)) as ModelKind);
        break;
      case "modelInput":
        await this.chooseModel(this.lesson.model().kind);
        break;
      case "seeModel":
        await this.showModelDescription();
        break;
      case "trialRun":
        await this.trialRun();
        break;
      case "newRun":
      case "continue":
      case "repeat":
        this.results.view = { ...this.results.view, chartShown: false };
        await this.runCommand(action);
        break;
      case "ownResults":
        await this.enterOwnResults();
        break;
      case "overviews":
        if (button !== undefined) openMenu(byId("overviewMenu"), true);
        break;
      case "overview":
        this.chooseView(fromToolbar ? "overviewItem" : "overviewMenuItem");
        break;
      case "detailedOverview":
        this.chooseView("detailedOverviewItem");
        break;
      case "results":
        this.chooseView(fromToolbar ? "resultsButton" : "resultsMenuItem");
        break;
      case "barChart":
        this.chooseView(fromToolbar ? "barChartButton" : "barChartMenuItem");
        byId("picture").focus();
        break;
      case "atMost":
        await this.atMost.open();
        break;
      case "statistics":
        // Unlike the menu item, the tool button switches other commands off.
        if (fromToolbar && !this.statistics.isOpen()) {
          this.results.view = { ...this.results.view, trialShown: false };
          this.commands.apply("statisticsOpened");
          this.statisticsCommandsOff = true;
        }
        this.statistics.open();
        break;
      case "interval":
        await this.interval.open();
        break;
      case "theory":
        this.theory.open();
        break;
      case "coverage":
        this.coverage.open();
        break;
      case "guide":
        this.openGuide();
        break;
      case "about":
        await showDialog(byId<HTMLDialogElement>("aboutDialog"));
        break;
    }
  }

  private chooseView(choice: ViewChoice): void {
    if (this.core.switchesOnAtMost(choice)) this.commands.apply("detailedOverviewShown");
    this.results.choose(choice);
  }

  private openGuide(): void {
    window.open("Zorvel123.html", "_blank", "noopener");
  }

  // Unsaved typed outcomes are only replaced once the user has said so.
  private async keepTypedWork(): Promise<boolean> {
    if (!this.lesson.typedSeriesUnsaved()) return true;
    const question = this.core.keepTypedWorkQuestion();
    switch (await askToSave(question.text, question.caption)) {
      case "save":
        return this.files.save();
      case "discard":
        return true;
      case "cancel":
        return false;
    }
  }

  private async chooseModel(kind: ModelKind): Promise<void> {
    if (!(await this.keepTypedWork())) return;
    this.results.view = this.core.startModelChoiceView(this.results.view);
    this.results.clear();
    this.modelLabel.textContent = "";
    this.results.blank();
    const model = await this.modelDialog.ask(kind, this.core.hasDrawCount(kind));
    this.commands.set("editMenu", false);
    // A cancelled choice keeps the lesson's model.
    if (model !== null) {
      this.commands.set("seeModel", true);
      this.lesson.chooseModel(model);
      await this.showModelDescription();
      this.commands.apply("validModel");
    }
    this.showModelLabel();
    announce(this.modelLabel.textContent ?? "");
  }

  private async showModelDescription(): Promise<void> {
    byId("descriptionText").textContent = this.lesson.modelDescriptionLines().join("\n");
    await showDialog(byId<HTMLDialogElement>("descriptionDialog"), byId("descriptionOk"));
  }

  private async runBatch(count: number): Promise<void> {
    this.commands.freeze();
    this.results.frozen = true;
    let recorded = 0;
    try {
      recorded = await this.batch.run(this.lesson, count);
    } finally {
      this.results.frozen = false;
      this.commands.thaw();
    }
    if (recorded > 0) {
      this.results.view = { ...this.results.view, trialShown: false };
      this.results.showFinishedBatch();
      announce(`${this.lesson.seriesSize()} eksperimenter`);
    }
    this.batchesDone += 1;
  }

  // "Ny kørsel", "Fortsæt" and "Gentag", step by step as the core plans them.
  private async runCommand(command: RunCommand): Promise<void> {
    const start = this.lesson.runStart(command);
    if (start.refused || (start.asksToKeepTypedWork && !(await this.keepTypedWork()))) return;
    if (start.clearsTrialAtOnce) this.results.view = { ...this.results.view, trialShown: false };
    const count = start.ask !== null ? await this.countDialog.ask(start.limit) : null;
    const plan = this.lesson.runPlan(command, count);
    if (!plan.runs) return;
    if (plan.startsOnResultsList) this.results.view = this.core.startSeriesView(this.results.view);
    if (plan.emptiesSeries) {
      this.lesson.emptySeries();
      this.results.clear();
      if (plan.startsOnResultsList) this.showModelLabel();
      this.results.refresh();
    }
    await this.runBatch(plan.count);
    for (const row of this.lesson.rowsAfterBatch(command)) this.commands.apply(row);
  }

  private async trialRun(): Promise<void> {
    // A trial takes the typed series off the page for good.
    if (this.lesson.model().kind !== 0 && !(await this.keepTypedWork())) return;
    this.commands.set("editMenu", false);
    if (this.lesson.model().kind === 0) return;
    this.commands.apply("trialRun");
    this.lesson.runTrial();
    this.results.showTrial(this.lesson.trialLines());
    this.showModelLabel();
    if (this.results.onDrawingPage) byId("picture").focus();
  }

  private async enterOwnResults(): Promise<void> {
    const model = this.lesson.model();
    const outcomes = await this.ownResults.ask(this.core.modelQuestion(model.kind) + model.code);
    if (outcomes === null) return;
    this.results.view = this.core.startSeriesView(this.results.view);
    this.lesson.typeSeries(outcomes);
    this.results.showFinishedBatch();
    for (const row of this.lesson.rowsForSeriesOnShow()) this.commands.apply(row);
    this.showModelLabel();
  }

  // The desktop's copies: the view's lines as text and as formatted text,
  // the chart as a picture.
  private async copy(action: string): Promise<void> {
    const results = this.results;
    let lines: string[] | null = null;
    switch (action) {
      case "copyOverview":
        lines = this.lesson.clipboardLines(this.lesson.overviewLines(results.view.detailedOverview), true);
        break;
      case "copyResults":
        lines = this.lesson.clipboardLines(this.lesson.resultsListLines(), true);
        break;
      case "copyChart":
        break;
      default:
        if (!results.onDrawingPage) lines = this.lesson.clipboardLines(results.pageLines, false);
    }
    try {
      if (lines === null) {
        const picture = await new Promise<Blob | null>((resolve) => results.surface.canvas.toBlob(resolve, "image/png"));
        if (picture === null) return;
        await navigator.clipboard.write([new ClipboardItem({ "image/png": picture })]);
      } else {
        const html = new Blob([this.core.clipboardHtml(lines)], { type: "text/html" });
        const plain = new Blob([this.core.clipboardPlainText(lines)], { type: "text/plain" });
        await navigator.clipboard.write([new ClipboardItem({ "text/html": html, "text/plain": plain })]);
      }
      this.lastCopy = lines ?? [];
      announce("Kopieret til klippebordet.");
    } catch (error) {
      await messageBox(`Klippebordet kunne ikke bruges.\n${String(error)}`, "Zorvel");
    }
  }

  private opened(result: OpenResult): void {
    const results = this.results;
    results.view = this.core.viewOfOpenedLesson(result.view);
    results.clear();
    this.commands.apply("validModel");
    if (this.lesson.hasSeries()) results.showFinishedBatch();
    else results.refresh();
    for (const row of this.lesson.rowsForOpenedLesson(results.view)) this.commands.apply(row);
    this.showModelLabel();
    this.modelDialog.showModel(this.lesson.model());
    this.heading.follow();
    this.unsaved = false;
    this.showTitle();
    announce(this.modelLabel.textContent ?? "");
  }

  // Ctrl+P prints the desktop's printout: the heading, the model
  // description and the view, or the chart below the heading and description.
  private preparePrint(): void {
    closeMenus();
    if (this.statistics.preparePrint() || this.interval.preparePrint()) return;
    if (this.coverage.preparePrint()) return;
    if (this.theory.preparePrint()) return;
    const page = byId("printPage");
    const picture = byId<HTMLImageElement>("printPicture");
    const results = this.results;
    picture.hidden = true;
    picture.classList.remove("sheet");
    // While "Statistik" is open, the chart's printout is its picture page.
    if (results.chartOnShow() && this.statistics.printPictureForResults()) return;
    if (results.chartOnShow()) {
      // The desktop's picture printout: heading, description and chart, laid
      // out by the core for the sheet.
      page.textContent = "";
      picture.src = this.drawChartPrintout().toDataURL("image/png");
      picture.classList.add("sheet");
      picture.hidden = false;
      return;
    }
    if (results.onDrawingPage) {
      // The trial's picture below the heading and the description.
      page.textContent = [this.lesson.heading(), " ", ...this.lesson.modelDescriptionLines()].join("\n");
      picture.src = results.surface.canvas.toDataURL("image/png");
      picture.hidden = false;
      return;
    }
    const lines =
      this.statistics.resultsPrintLines(results.view, results.view.trialShown) ??
      this.lesson.printLines(results.pageLines, results.view, results.view.trialShown);
    page.textContent = lines.join("\n");
  }

  // A4 within 10 mm margins at 96 px per inch, drawn at three times that.
  private printSheet = { width: 718 * 3, height: 1047 * 3 };
  private lastPrintout = "";

  private drawChartPrintout(): HTMLCanvasElement {
    const sheet = this.printSheet;
    // Text on the sheet is 16 units high, so it is measured at 12 points.
    const measure: TextMeasure = {
      width: (text, font) => this.measure.width(text, { ...font, size: 12 }),
      height: (text, font) => this.measure.height(text, { ...font, size: 12 }),
    };
    const recorder = new this.core.DisplayListCanvas(measure);
    try {
      const room = this.results.surface.size();
      const mapping = this.lesson.printBarChartPicture(recorder, sheet.width, sheet.height, room.width, room.height);
      const json = recorder.operationsJson();
      this.lastPrintout = JSON.stringify({ mapping, operations: JSON.parse(json) });
      return printedSheet(sheet, mapping, JSON.parse(json) as DisplayOp[]);
    } finally {
      recorder.delete();
    }
  }

  testHooks(ready: Promise<void>): TestHooks {
    return {
      ready,
      setMeasure: (m) => {
        this.measure.set(m);
        if (this.results.onDrawingPage) this.results.showDrawingPage();
      },
      fixChartSize: (w, h) => {
        this.results.surface.fixSize(w, h);
        if (this.results.onDrawingPage) this.results.showDrawingPage();
      },
      drawingJson: () => this.results.lastDrawingJson(),
      pageLines: () => [...this.results.pageLines],
      textPageLines: (lines) => this.core.textPageLines(lines),
      view: () => ({ ...this.results.view }),
      lastCopy: () => [...this.lastCopy],
      theoryCharts: () => this.theory.chartsJson(),
      coverageChart: () => this.coverage.chartJson(),
      coveragePrintout: () => this.coverage.lastPrintout(),
      fixCoveragePrintSheet: (w, h) => this.coverage.setPrintSheet(w, h),
      seedCoverage: (state) => this.coverage.seed(state),
      theoryPrintout: () => this.theory.lastPrintout(),
      fixPrintSheet: (w, h) => {
        this.printSheet = { width: w, height: h };
      },
      lastPrintout: () => this.lastPrintout,
      statisticsPrintout: () => this.statistics.lastPrintout(),
      fixStatisticsPrintSheet: (w, h) => this.statistics.setPrintSheet(w, h),
      fixStatisticsChartSize: (w, h) => this.statistics.fixChartSize(w, h),
      statisticsChart: () => this.statistics.chartJson(),
      lastCopied: () => lastCopied(),
      openText: (text, name) => this.files.openFile(new File([text], name)),
      saveText: () => this.lesson.save({ ...this.results.view }),
      exportCsv: (kind) => [...this.lesson.exportCsv(kind)],
      generatorState: () => this.lesson.generatorState(),
      outcomes: () => this.lesson.outcomes(),
      batchesDone: () => this.batchesDone,
      markerY: () => this.lesson.markerY(),
    };
  }

  benchHooks(ready: Promise<void>): BenchHooks {
    return {
      ready,
      runSeries: async (model, count) => {
        const lesson = new this.core.Lesson(this.core.seedFromClock());
        try {
          lesson.chooseModel(model);
          const started = performance.now();
          await this.batch.run(lesson, count);
          return performance.now() - started;
        } finally {
          lesson.delete();
        }
      },
      theoryWindowMs: (model, count, rounds) => {
        this.lesson.chooseModel(model);
        this.lesson.runBatch(count);
        this.theory.open();
        const started = performance.now();
        for (let i = 0; i < rounds; ++i) this.theory.build();
        return (performance.now() - started) / rounds;
      },
      coverageWindowMs: (model, rounds) => {
        this.coverage.close();
        this.lesson.chooseModel(model);
        const opening = performance.now();
        this.coverage.open();
        const openMs = performance.now() - opening;
        byId<HTMLInputElement>("coverage-experiments").value = "2000";
        byId<HTMLInputElement>("coverage-series").value = "1000";
        const again = byId("coverage-again");
        const started = performance.now();
        for (let i = 0; i < rounds; ++i) again.click();
        return { openMs, againMs: (performance.now() - started) / rounds };
      },
    };
  }
}

async function start(): Promise<MainWindow> {
  const core = await loadCore();
  return new MainWindow(core);
}

const starting = start();
const ready = starting.then(() => undefined);
window.zorvelTest = undefined;
void starting.then(
  (main) => {
    window.zorvelTest = main.testHooks(ready);
    window.zorvelBench = main.benchHooks(ready);
    document.body.dataset["ready"] = "true";
  },
  (error: unknown) => {
    void messageBox(`Zorvel kunne ikke starte.\n${String(error)}`, "Zorvel");
  },
);

if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  });
}
