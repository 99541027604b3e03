// What the WebAssembly module built from zorvel_core exports: the bindings in
// this folder, one file per subject. Every rule and every text comes from the
// core; the page shows what these return and forwards the user's input.
//
// Load it with the factory that the build writes (build-wasm/zorvel.js, a
// classic script that defines the global createZorvel):
//   const zorvel = await createZorvel();
// Objects made with `new` (Lesson, DisplayListCanvas) live in the module's
// memory until their delete() is called.

// Colours as the core writes them: 0x00BBGGRR.
export type CoreColor = number;

export type PenStyle = "solid" | "dash" | "dot" | "clear";
// "not" inverts what is below (the reading line draws and erases itself so).
export type PenMode = "copy" | "not";
export type BrushStyle = "solid" | "clear" | "diagCross";

export interface CanvasPen {
  color: CoreColor;
  width: number;
  style: PenStyle;
  mode: PenMode;
}
export interface CanvasBrush {
  color: CoreColor;
  style: BrushStyle;
}
export interface CanvasFont {
  name: string; // "Courier New" or "MS Sans Serif"
  size: number; // points
  bold: boolean;
  italic: boolean;
  underline: boolean;
  color: CoreColor;
}

// One recorded drawing operation with the pen, brush and font in force when
// it was made. Coordinates are the chart's own pixels: the page scales them
// by devicePixelRatio. A line runs up to, not including, its end point; the
// right and bottom of a rectangle are just outside it; text has its top left
// corner at (x, y), and with a solid brush its cell is filled first.
export type DisplayOp =
  | { op: "moveTo"; x: number; y: number; pen: CanvasPen; brush: CanvasBrush; font: CanvasFont }
  | { op: "lineTo"; x: number; y: number; pen: CanvasPen; brush: CanvasBrush; font: CanvasFont }
  | {
      op: "rectangle";
      left: number;
      top: number;
      right: number;
      bottom: number;
      pen: CanvasPen;
      brush: CanvasBrush;
      font: CanvasFont;
    }
  | {
      op: "fillRect";
      left: number;
      top: number;
      right: number;
      bottom: number;
      pen: CanvasPen;
      brush: CanvasBrush;
      font: CanvasFont;
    }
  | { op: "textOut"; x: number; y: number; text: string; pen: CanvasPen; brush: CanvasBrush; font: CanvasFont };

// How the page measures text in its own canvas font; whole pixels.
export interface TextMeasure {
  width(text: string, font: CanvasFont): number;
  height(text: string, font: CanvasFont): number;
}

// A Canvas of the core that records what a chart draws. Hand it to a drawing
// function, then replay operations() on an HTML <canvas>.
export interface DisplayListCanvas {
  // The operations since the last clear(), as JSON text of DisplayOp[]
  // (the differential test compares this text with the core's).
  operationsJson(): string;
  operations(): DisplayOp[];
  clear(): void;
  delete(): void;
}

// 0: no model chosen; 1: red balls among n drawn; 2: draws until the first
// red ball; 3: draws until every red ball is drawn (the numbers of the model
// code and of lesson files).
export type ModelKind = 0 | 1 | 2 | 3;

export interface ModelValue {
  kind: ModelKind;
  ballCount: number; // N
  redCount: number; // R
  drawCount: number; // n (model 1)
  noReplacement: boolean;
  code: string; // "Zorvel1(20,6,8,nej)", its numbers as typed
}

// The model dialog's fields as last read; pass the ones a check returns to
// the next check of the same dialog.
export interface NumberField {
  ok: boolean;
  value: number;
  text: string;
}
export interface ModelFields {
  box: NumberField;
  red: NumberField;
  draw: NumberField;
  valid: boolean;
}
export type ModelFieldName = "none" | "box" | "red" | "draw";

export interface ModelInputCheck {
  // A box to show (empty: none), with its caption; afterwards the focus goes
  // to `focus`, and that field is emptied first when emptyFocusField.
  message: string;
  caption: string;
  focus: ModelFieldName;
  emptyFocusField: boolean;
  // Model 1 without replacement draws more balls than the box holds: after
  // the dialog's delay, warn with tooManyWarning() (caption "Bemærk").
  tooMany: boolean;
  okEnabled: boolean;
  fields: ModelFields;
}

export type CountMode = "newRun" | "continue";
export type CountInputState = "empty" | "accepted" | "refused";
export interface CountReading {
  state: CountInputState;
  count?: number; // when accepted
}

export type CommandName =
  | "newRun"
  | "continue"
  | "repeat"
  | "print"
  | "views"
  | "theoryAndCoverage"
  | "statistics"
  | "atMostAtLeast"
  | "copy"
  | "editMenu"
  | "trialAndRunMenus"
  | "seeModel"
  | "modelInput"
  | "fileAndModelMenus"
  | "save"
  | "saveAs"
  | "export";
export type CommandRowName =
  | "start"
  | "validModel"
  | "newRunWithCount"
  | "continueReaching2000"
  | "typedSeriesShown"
  | "trialRun"
  | "statisticsOpened"
  | "statisticsClosed"
  | "detailedOverviewShown";
// The part of a command a cell switches.
export type Reach = "both" | "buttons" | "menuItems";
export interface CommandCell {
  which: CommandName;
  on: boolean;
  part: Reach;
}

export interface TrialResult {
  kind: ModelKind; // 0: no trial yet
  balls: number[]; // models 1 and 2: the first 100 balls drawn
  draws: number;
  redDrawn: number;
}

export interface AtMostEstimate {
  accepted: boolean;
  // A refused x: the box to show, and the window keeps its texts.
  refusalText: string;
  refusalCaption: string;
  atMostText: string;
  atLeastText: string;
  appendedLines: string[];
}

export interface TypedReading {
  outcomes: number[];
  problem: string; // empty when acceptable
  acceptable: boolean;
  line: string;
}

// A message box: its text and caption.
export interface MessageText {
  text: string;
  caption: string;
}

export type ResultsPage = "none" | "resultsList" | "overview" | "barChart";
export interface LessonView {
  page: ResultsPage;
  detailedOverview: boolean;
  chartShown: boolean;
}

// The results window's whole view state; the page keeps one and changes it
// only through chooseView / viewAfterBatch / viewOfOpenedLesson.
export interface ResultsViewState extends LessonView {
  trialShown: boolean;
  resultsShown: boolean;
}
// The commands that choose a view: the tool buttons and the overview popup's
// items take a trial off the page; the main menu's items leave it.
export type ViewChoice =
  | "resultsButton"
  | "overviewItem"
  | "detailedOverviewItem"
  | "barChartButton"
  | "resultsMenuItem"
  | "overviewMenuItem"
  | "barChartMenuItem";
// The view after a change and the view to build now ("none": build nothing);
// building a view sets view.page to it, as the desktop's builders do.
export interface ViewChange {
  view: ResultsViewState;
  build: ResultsPage;
}
export type PageKind = "none" | "text" | "drawing";

export type RunCommand = "newRun" | "continue" | "repeat";
// What a run command does before any experiment.
export interface RunStart {
  refused: boolean; // continue/repeat of a typed series: nothing happens
  asksToKeepTypedWork: boolean; // new run: keepTypedWorkQuestion() first when typedSeriesUnsaved()
  ask: CountMode | null; // the count dialog's mode; null: no dialog (repeat)
  limit: number; // the count dialog's most
  clearsTrialAtOnce: boolean; // trialShown := false before the dialog
}
// The batch once the dialog has answered. Ask for it before emptying the series.
export interface RunPlan {
  runs: boolean; // false: nothing changes at all
  count: number;
  emptiesSeries: boolean; // emptySeries() before the batch
  startsOnResultsList: boolean; // chartShown := trialShown := false, page := "resultsList"
}

// Where a picture printout's units lie on the sheet: `scale` device pixels
// per unit, width x height units, text fontHeight units high.
export interface PictureMapping {
  scale: number;
  width: number;
  height: number;
  fontHeight: number;
}

export interface BarPlot {
  left: number;
  right: number;
  top: number;
  axis: number;
  scale: number;
}

export type LessonChange = "modelChosen" | "batchEnded" | "trialRun" | "heading" | "opened" | "typed";

export interface OpenResult {
  ok: boolean;
  // Refused: the desktop's Danish message naming the file (caption "Zorvel").
  message: string;
  // Opened: the results window's view the file keeps.
  view: LessonView;
}

export type ExportKind = "series" | "frequencyTable";

// The lesson the user works on: model, series, random source, heading, last
// trial run and the bar chart's reading line.
export interface Lesson {
  // Called after every change, once per command.
  onChange(callback: (change: LessonChange) => void): void;

  model(): ModelValue;
  chooseModel(model: ModelValue): void;
  heading(): string;
  setHeading(text: string): void;

  hasSeries(): boolean;
  typed(): boolean; // the series on show was typed in by the class
  typedSeriesUnsaved(): boolean;
  markSaved(): void;
  seriesSize(): number;
  outcomes(): number[];
  generatorState(): number; // unsigned 32 bits
  setGeneratorState(state: number): void;

  // Run control: how many experiments a mode may ask for, and whether the
  // series is full ("Fortsæt" has nothing left).
  countLimit(mode: CountMode): number;
  seriesFull(): boolean;
  // A new run or a repeat starts from an empty series of drawn outcomes.
  emptySeries(): void;
  // A batch run in the worker: each chunk's outcomes are recorded in order
  // with the generator state after them; endBatch() closes the batch, also
  // a cancelled one (it keeps what came) and announces "batchEnded".
  recordOutcomes(outcomes: ArrayLike<number>, generatorState: number): void;
  endBatch(): void;
  // A whole batch at once on this thread, as the desktop runs one; returns
  // how many were recorded.
  runBatch(count: number): number;

  // Text views.
  modelDescriptionLines(): string[];
  resultsListLines(): string[];
  overviewLines(detailed: boolean): string[];

  // A trial run of the chosen model, its text page and its picture.
  runTrial(): TrialResult;
  lastTrial(): TrialResult;
  trialLines(): string[];
  drawTrialPicture(canvas: DisplayListCanvas, width: number, height: number): void;

  // "Mindst/Højst x".
  estimateAtMostAtLeast(typed: string): AtMostEstimate;

  // The bar chart for a results area of width x height, drawn on the screen
  // canvas; the reading line is tested against this drawing from now on.
  drawBarChart(canvas: DisplayListCanvas, width: number, height: number): BarPlot;
  // The reading line, drawn and erased with the inverting pen on `canvas`
  // (record it on an empty canvas and replay it over the chart).
  // virtualKey: KeyboardEvent.keyCode (33/34 page up/down, 37-40 arrows).
  moveMarker(canvas: DisplayListCanvas, virtualKey: number, chartShown: boolean): void;
  markerMouseUp(canvas: DisplayListCanvas, leftButton: boolean, y: number, chartShown: boolean): void;
  toggleMarker(canvas: DisplayListCanvas): void;
  markerY(): number;
  // Where a key or a click would put the reading line, without drawing
  // (null: a click on or outside the plot's edges changes nothing).
  markerYAfterKey(virtualKey: number): number;
  markerYAfterClick(leftButton: boolean, y: number): number | null;

  // Run control: "Ny kørsel", "Fortsæt", "Gentag" step by step, and the
  // command rows to apply after each step (commandCells(row) for each).
  runStart(command: RunCommand): RunStart;
  runPlan(command: RunCommand, count: number | null): RunPlan;
  rowsAfterBatch(command: RunCommand): CommandRowName[];
  // After typed outcomes were put on show.
  rowsForSeriesOnShow(): CommandRowName[];
  // After an opened lesson, following "validModel".
  rowsForOpenedLesson(view: ResultsViewState): CommandRowName[];

  // The lines "Kopier til Klippebordet" and the "&Rediger" copies put on the
  // clipboard: the description and the page's lines; withModelLabel adds the
  // " Zorvel-Model:" line of the menu copies. Give them to clipboardHtml and
  // clipboardPlainText.
  clipboardLines(pageLines: string[], withModelLabel: boolean): string[];
  // A window's text copy: the heading (when filled) above the lines.
  linesUnderHeading(lines: string[]): string[];

  // "Egne resultater ...": the field read against the model as it is typed;
  // `line` goes under the field. typeSeries() makes acceptable outcomes the
  // series on show (announces "typed").
  readTypedOutcomes(text: string): TypedReading;
  typedOutcomesText(): string;
  typeSeries(outcomes: number[]): void;

  // "Udskriv" while the bar chart is shown: the desktop's picture printout
  // (heading, description, count and the chart in its paper layout) for a
  // printable area of pageWidth x pageHeight device pixels and a results area
  // of windowWidth x windowHeight. The canvas receives the page in the
  // mapping's units: replay it scaled by mapping.scale, clipped to
  // mapping.width x mapping.height, with text mapping.fontHeight units high
  // (measure it so: the canvas's measure should ignore font.size here).
  printBarChartPicture(
    canvas: DisplayListCanvas,
    pageWidth: number,
    pageHeight: number,
    windowWidth: number,
    windowHeight: number,
  ): PictureMapping;

  // The printout's lines of the results window: the heading, the model
  // description and the page's lines as shown (a view's lines with what
  // "Mindst/Højst x" appended, or the trial's lines).
  printLines(pageLines: string[], view: LessonView, trialShown: boolean): string[];

  // Lesson files: read from the file's text (refused: nothing changes), and
  // the text to save with the results window's view.
  open(text: string, fileName: string): OpenResult;
  // The file's bytes as they are (from File.arrayBuffer()): a file that is
  // not UTF-8 is refused as the desktop refuses it.
  openBytes(bytes: Uint8Array, fileName: string): OpenResult;
  save(view: LessonView): string;
  // The spreadsheet export, byte for byte as the desktop writes it.
  exportCsv(kind: ExportKind): Uint8Array;
  // The names the desktop proposes: "<heading>-zorvel1-20-6-8-nej.zorvel", "...-serie.csv".
  lessonFileName(): string;
  exportFileName(kind: ExportKind): string;

  delete(): void;
}

export interface ZorvelModule {
  Lesson: new (generatorState: number) => Lesson;
  DisplayListCanvas: new (measure: TextMeasure) => DisplayListCanvas;

  // The random source's seed at a program start: milliseconds since midnight UTC.
  seedFromClock(): number;

  // The model dialog.
  modelQuestion(kind: ModelKind): string;
  emptyModelFields(): ModelFields;
  checkModelInputs(
    kind: ModelKind,
    fields: ModelFields,
    boxText: string,
    redText: string,
    drawText: string,
    canDrawAgain: boolean,
    compareRedWithBox: boolean,
  ): ModelInputCheck;
  // The model OK confirms, after a check with compareRedWithBox gave valid fields.
  modelFromFields(
    kind: ModelKind,
    fields: ModelFields,
    boxText: string,
    redText: string,
    drawText: string,
    noReplacement: boolean,
  ): ModelValue;
  tooManyWarning(): string;
  tooManyWarningCaption(): string; // "Bemærk"
  tooManyWarningDelayMs(): number; // how long after the check the box comes
  // Only model 1 has the n field (and its outcomes count red balls).
  hasDrawCount(kind: ModelKind): boolean;
  // Key filters of the number fields: false drops the typed character.
  digitKeyAllowed(ch: string): boolean;

  // The count dialog.
  readCount(text: string, limit: number): CountReading;
  // The field's label, "Antal eksperimenter (max: 2000):", and the box for a refused count.
  countLabel(limit: number): string;
  countRefusal(): MessageText;
  // The progress gauge after `done` of `count` experiments, in per cent.
  gaugePercent(done: number, count: number): number;
  // The question before unsaved typed results are replaced (Gem / Kassér / Fortryd).
  keepTypedWorkQuestion(): MessageText;

  // The command table.
  commandCells(row: CommandRowName): CommandCell[];

  // The results window's view state.
  chooseView(view: ResultsViewState, choice: ViewChoice): ViewChange;
  // Only the detailed overview switches "Mindst/Højst x" on (row "detailedOverviewShown").
  switchesOnAtMost(choice: ViewChoice): boolean;
  // The view a new series (a new run's count given, typed outcomes entered)
  // starts from: the results list, no chart, no trial.
  startSeriesView(view: ResultsViewState): ResultsViewState;
  // A trial run takes the page, the chart off.
  startTrialView(view: ResultsViewState): ResultsViewState;
  // Before the model dialog: no trial, no chart.
  startModelChoiceView(view: ResultsViewState): ResultsViewState;
  // After a batch that recorded experiments: the page it names is rebuilt.
  viewAfterBatch(view: ResultsViewState): ViewChange;
  // The view an opened lesson is shown in, from the view its file keeps.
  viewOfOpenedLesson(kept: LessonView): ResultsViewState;
  // Which page shows the view for a model of `kind`, and on the drawing
  // page whether it is the trial's picture rather than the bar chart.
  pageShown(view: ResultsViewState, kind: ModelKind): PageKind;
  showsTrialPicture(view: ResultsViewState, kind: ModelKind): boolean;

  // A number typed into the statistics window's fields (a limit or a share),
  // read as the desktop reads it; value is 0 when not ok.
  readQueryNumber(text: string): { ok: boolean; value: number };

  // What the text page shows of a view's lines.
  textPageLines(lines: string[]): string[];
  // The clipboard's two forms of a copy's lines.
  clipboardHtml(lines: string[]): string;
  clipboardPlainText(lines: string[]): string;
  // "Resultatet: ", the start of the at-most window's labels.
  atMostResultLabel(): string;

  // The worker's batch: `count` experiments of the model from the generator
  // state, drawn exactly as a desktop batch draws them, and the state after.
  batchChunk(model: ModelValue, generatorState: number, count: number): { outcomes: Int32Array; generatorState: number };
}

// build-wasm/zorvel.js is a classic script: loaded by a <script> element or
// importScripts(), it defines the global factory `createZorvel` of this type.
export type CreateZorvel = (options?: { wasmBinary?: ArrayBuffer | Uint8Array }) => Promise<ZorvelModule>;

// ---- "Statistik" (statistics.cpp) ----

// A message box a query asks for; text is empty when there is none.
export interface StatisticsMessage {
  text: string;
  caption: string;
}

// A character typed into a query field through the window's key rule: run
// the query now (Enter on a filled field), or let `key` in ("": dropped; a
// comma comes back as a point).
export interface StatisticsKey {
  run: boolean;
  key: string;
}

// The statistics window's table and box chart. The chart is drawn on a
// DisplayListCanvas in the chart's own pixels; the marker with the inverting
// pen: record it on an empty canvas and replay it over the chart.
export interface Statistics {
  // The chart's room was (re)sized: a new layout, no marker.
  sizeChart(width: number, height: number): void;
  // A new table of the lesson's series (no queries), the chart drawn.
  build(lesson: Lesson, canvas: DisplayListCanvas): void;
  redraw(canvas: DisplayListCanvas): void;
  hasChart(): boolean;
  // What the text pane shows: a blank line, then the table and the answers.
  paneLines(): string[];
  lines(): string[];
  queryCount(): number;
  // "Kopier statistikken til Klippebordet": the heading (when filled) above the lines.
  copyLines(lesson: Lesson): string[];
  // The answer is appended to the lines, or a message comes back and nothing changes.
  rangeQuery(lesson: Lesson, text: string): StatisticsMessage;
  percentQuery(lesson: Lesson, text: string): StatisticsMessage;
  // virtualKey: KeyboardEvent.keyCode (33/34 page up/down, 37-40 arrows).
  toggleMarker(canvas: DisplayListCanvas): void;
  moveMarker(canvas: DisplayListCanvas, virtualKey: number): void;
  // A key released in a query field.
  markerKeyUp(canvas: DisplayListCanvas, virtualKey: number): void;
  markerMouseUp(canvas: DisplayListCanvas, leftButton: boolean, x: number): void;
  markerX(): number; // -1: none
  // "Kopier statistik og tegning til Klippebordet": `width` x
  // statisticsPictureHeight() units; false, nothing drawn, without a chart.
  picture(canvas: DisplayListCanvas, lesson: Lesson, width: number): boolean;
  // The picture printout on a page of pageWidth x pageHeight device pixels,
  // drawn in the mapping's units (as Lesson.printBarChartPicture).
  print(canvas: DisplayListCanvas, lesson: Lesson, pageWidth: number, pageHeight: number): PictureMapping;
  // The results window's text printout while the window is open: as
  // Lesson.printLines, with these lines in place of the page's.
  resultsPrintLines(lesson: Lesson, view: LessonView, trialShown: boolean): string[];
  delete(): void;
}

export interface ZorvelModule {
  Statistics: new () => Statistics;
  statisticsQueryKey(key: string, fieldText: string): StatisticsKey;
  statisticsPictureHeight(): number;
}

// ---- "Teori" (theory.cpp) ----

// The "Teori" window's report of the lesson's series beside its model's exact
// distribution: its text, its charts on a DisplayListCanvas in the charts' own
// pixels, the event and level the class chooses, and a simulated series of
// the same size beside it, drawn with the window's own random source.
export interface Theory {
  // A new report of the lesson's model and series; a comparison is gone.
  build(lesson: Lesson): void;
  hasTheory(): boolean; // the model's distribution is defined: the event fields apply
  valid(): boolean; // with a series too: "Sammenlign med en simuleret serie" applies
  // The event the report follows (the fields show it) and the test's level.
  eventKind(): "atMost" | "atLeast";
  eventX(): number;
  levelPercent(): number;
  hasComparison(): boolean;
  chooseEvent(lesson: Lesson, atMost: boolean, x: number): void;
  chooseLevel(lesson: Lesson, percent: number): void;
  // The event and level of a lesson just opened (a lesson without them: the
  // model's median and `rememberedPercent`); returns the level for the field.
  takeSettings(lesson: Lesson, rememberedPercent: number): number;
  // The window's event (for the lesson's model) and level, for the lesson's
  // file; every build and choice above keeps them too.
  keep(lesson: Lesson): void;
  // Returns the pane's line where the comparison's text starts (-1: none made).
  compare(): number;
  // What the text pane shows: a blank line, then the lines.
  paneLines(): string[];
  lines(): string[];
  // "Kopier teksten til Klippebordet": the heading (when filled) above the lines.
  copyLines(lesson: Lesson): string[];
  // The charts one under the other for `width` and charts `chartHeight` high
  // (held within the window's least and full height).
  chartsHeight(canvas: DisplayListCanvas, chartHeight: number): number;
  comparisonTop(canvas: DisplayListCanvas, chartHeight: number): number;
  drawCharts(canvas: DisplayListCanvas, width: number, chartHeight: number): void;
  // "Kopier tekst og tegninger til Klippebordet": `width` x pictureHeight() units.
  pictureHeight(canvas: DisplayListCanvas): number;
  picture(canvas: DisplayListCanvas, lesson: Lesson, width: number): void;
  // "Udskriv teori og tegninger på printer" on a sheet of pageWidth x
  // pageHeight device pixels: every page drawn in the mapping's units (as
  // Lesson.printBarChartPicture), page i from operation starts[i] on.
  print(
    canvas: DisplayListCanvas,
    lesson: Lesson,
    pageWidth: number,
    pageHeight: number,
  ): PictureMapping & { starts: number[] };
  delete(): void;
}

export interface ZorvelModule {
  Theory: new (generatorState: number) => Theory;
  // The levels in the order the window offers them: 1, 5, 10 with "1 %" ...
  theoryLevels(): { percent: number; text: string }[];
  // A remembered level as the window takes it: any other number is 5.
  theoryLevelOfPercent(percent: number): number;
  // The event field's x as the desktop reads it; null: no whole number.
  theoryEventLimit(text: string): number | null;
  // The x an accepted "Mindst/Højst x" was asked about, as that window reads
  // it: Teori's event takes it.
  theoryLimitOfAtMost(text: string): number | null;
}

// "Dækning af 95 %-intervaller". The fields pass as typed; atLeast: the
// event is "mindst x" (else "højst x").
export interface CoverageFields {
  atLeast: boolean;
  limit: string;
  experiments: string;
  series: string;
}

// The fields read for "Igen": refused names the first field out of its
// range ("" when all read), with the box's text and caption.
export interface CoverageFieldsCheck {
  refused: "" | "limit" | "experiments" | "series";
  text: string;
  caption: string;
}

export interface CoveragePrintout {
  mapping: PictureMapping;
  // Each page's drawing as JSON text of DisplayOp[], in the mapping's units.
  pages: string[];
  // What to say before printing a printout of more than one page ("" for one).
  notice: string;
}

// The window's state: its own random source, the exact distribution of the
// model its fields were settled for, and the last set drawn.
export interface Coverage {
  // The lesson's model is another than the fields were settled for.
  modelChanged(lesson: Lesson): boolean;
  // The fields for the lesson's model, from those on show.
  fieldsForModel(lesson: Lesson, shown: CoverageFields): CoverageFields;
  // The fields of a lesson just opened (or the defaults), settled for its
  // model by the next fieldsForModel.
  takeSettings(lesson: Lesson): CoverageFields;
  // The fields as the lesson's file will keep them.
  keepSettings(lesson: Lesson, shown: CoverageFields): void;
  // A new set from the fields (checked, or just settled for the model).
  draw(lesson: Lesson, shown: CoverageFields): void;
  drawn(): boolean;
  generatorState(): number;
  setGeneratorState(state: number): void;
  // A blank line, then the summary broken to `columns` characters.
  summaryLines(columns: number): string[];
  // "Kopier teksten til Klippebordet".
  copyLines(lesson: Lesson): string[];
  // The intervals' picture: its height (1 when nothing was drawn) and its drawing.
  chartHeight(canvas: DisplayListCanvas): number;
  drawChart(canvas: DisplayListCanvas, width: number, height: number): void;
  // "Kopier tekst og tegning til Klippebordet": heading, summary and intervals.
  pictureHeight(canvas: DisplayListCanvas, width: number): number;
  drawPicture(canvas: DisplayListCanvas, lesson: Lesson, width: number): void;
  // The printout on pages of pageWidth x pageHeight device pixels.
  print(canvas: DisplayListCanvas, lesson: Lesson, pageWidth: number, pageHeight: number): CoveragePrintout;
  delete(): void;
}

export interface ZorvelModule {
  Coverage: new (generatorState: number) => Coverage;
  checkCoverageFields(fields: CoverageFields): CoverageFieldsCheck;
}

// ---- "Usikkerhedsinterval" (interval.cpp) ----

// A message box to show (text empty: none). showStoredNumber: the field's
// text was no whole number; show the stored number in it again.
export interface IntervalMessage {
  text: string;
  caption: string;
  showStoredNumber: boolean;
}
export interface IntervalOk extends IntervalMessage {
  focus: "none" | "trials" | "hits"; // the field to focus after the box
  clearTrials: boolean; // empty the n field first
  computed: boolean; // outputText() has the new interval
}
// The dialog's numbers and its last interval; keep one for the page.
export interface Interval {
  // The n or x field's text changed.
  trialsChanged(text: string): IntervalMessage;
  hitsChanged(text: string): IntervalMessage;
  ok(): IntervalOk;
  trials(): number;
  hits(): number;
  // The output field: " 0.0865 .. 0.4911".
  outputText(): string;
  // The printout's lines and the copy's (one " " line more), under the heading.
  printLines(heading: string): string[];
  copyLines(heading: string): string[];
  delete(): void;
}
export interface ZorvelModule {
  Interval: new () => Interval;
}
