// The WebAssembly module against the native core: every lesson written by
// zorvel_web_expected is opened through the bindings in headless Chromium and
// must give the same lines, display list, export bytes and continuation as the
// core gave natively. Also: the one-file module works from a file:// page, and
// a worker's chunks add up to the desktop's batch.
//
//   ZORVEL_WEB_EXPECTED=<folder> node tests/web/module.mjs
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { createRequire } from "node:module";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const expectedDir = process.env.ZORVEL_WEB_EXPECTED;
if (!expectedDir) {
  console.error("module.mjs: ZORVEL_WEB_EXPECTED names no folder");
  process.exit(2);
}
const require = createRequire(join(root, "web/package.json"));
const puppeteer = require("puppeteer-core");

const index = JSON.parse(readFileSync(join(expectedDir, "index.json"), "utf8"));
const cases = index.cases.map((name) => JSON.parse(readFileSync(join(expectedDir, `${name}.json`), "utf8")));
const files = Object.fromEntries(cases.map((c) => [c.name, readFileSync(join(expectedDir, c.file), "utf8")]));
// The bytes as a page reads them from a chosen or dropped file.
const bytes = Object.fromEntries(cases.map((c) => [c.name, Array.from(readFileSync(join(expectedDir, c.file)))]));

const server = createServer((req, res) => {
  const name = new URL(req.url, "http://x").pathname.slice(1);
  const types = { "zorvel.js": "text/javascript", "zorvel.wasm": "application/wasm" };
  if (name === "" || name === "index.html") {
    res.writeHead(200, { "content-type": "text/html" });
    res.end('<!doctype html><meta charset="utf-8"><script src="zorvel.js"></script>');
  } else if (types[name]) {
    res.writeHead(200, { "content-type": types[name] });
    res.end(readFileSync(join(root, "build-wasm", name)));
  } else {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), "zorvel-module-"));
const args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });

let passed = 0;
let failed = 0;
function check(name, problems) {
  if (problems.length === 0) {
    passed++;
    console.log(`ok   ${name}`);
  } else {
    failed++;
    console.log(`FAIL ${name}`);
    for (const p of problems.slice(0, 8)) console.log(`     ${p}`);
  }
}

// In the page: opens each case's file and reports what the bindings give.
async function whatTheModuleShows(page, chunkSizes) {
  return page.evaluate(
    async (cases, files, bytes, metrics, chunkSizes) => {
      const z = await createZorvel();
      const measure = { width: (t) => metrics.charWidth * [...t].length, height: () => metrics.height };
      const decode = (b64) => Array.from(atob(b64), (ch) => ch.charCodeAt(0));
      const out = {};
      for (const c of cases) {
        const lesson = new z.Lesson(0);
        const opened = lesson.openBytes(new Uint8Array(bytes[c.name]), c.file);
        const r = { ok: opened.ok, openMessage: opened.message };
        if (opened.ok) {
          r.view = opened.view;
          r.openedView = z.viewOfOpenedLesson(opened.view);
          r.openedRows = lesson.rowsForOpenedLesson(r.openedView);
          r.heading = lesson.heading();
          r.hasSeries = lesson.hasSeries();
          r.description = lesson.modelDescriptionLines();
          r.resultsList = lesson.resultsListLines();
          r.overviewGrouped = lesson.overviewLines(false);
          r.overviewDetailed = lesson.overviewLines(true);
          const canvas = new z.DisplayListCanvas(measure);
          lesson.drawBarChart(canvas, c.barChart.width, c.barChart.height);
          r.chart = canvas.operations();
          canvas.delete();
          if (c.chartPrintout) {
            const p = c.chartPrintout;
            const sheet = new z.DisplayListCanvas(measure);
            r.printoutMapping = lesson.printBarChartPicture(sheet, p.pageWidth, p.pageHeight, p.windowWidth, p.windowHeight);
            r.printout = sheet.operations();
            sheet.delete();
          }
          r.csvSeriesSame = JSON.stringify(Array.from(lesson.exportCsv("series"))) === JSON.stringify(decode(c.csvSeries));
          r.csvTableSame = JSON.stringify(Array.from(lesson.exportCsv("frequencyTable"))) === JSON.stringify(decode(c.csvTable));
          r.saved = lesson.save(opened.view);
          if (c.trial) {
            // Opened from the text this time: the trial then shows the same model.
            const trialLesson = new z.Lesson(0);
            trialLesson.open(files[c.name], c.file);
            trialLesson.runTrial();
            r.trial = { lines: trialLesson.trialLines() };
            if (c.trial.picture) {
              const canvas = new z.DisplayListCanvas(measure);
              trialLesson.drawTrialPicture(canvas, c.barChart.width, c.barChart.height);
              r.trial.picture = canvas.operations();
              canvas.delete();
            }
            trialLesson.delete();
          }
          if (c.continued) {
            // "Fortsæt": chunks drawn as the worker draws them, recorded as the page records them.
            let left = c.continued.count;
            let state = lesson.generatorState();
            for (let i = 0; left > 0; i++) {
              const size = Math.min(left, chunkSizes[i % chunkSizes.length]);
              const chunk = z.batchChunk(lesson.model(), state, size);
              lesson.recordOutcomes(chunk.outcomes, chunk.generatorState);
              state = chunk.generatorState;
              left -= size;
            }
            lesson.endBatch();
            r.continued = {
              outcomes: lesson.outcomes(),
              generatorState: lesson.generatorState(),
              resultsList: lesson.resultsListLines(),
            };
          }
        }
        lesson.delete();
        out[c.name] = r;
      }
      return out;
    },
    cases, files, bytes, index.textMetrics, chunkSizes);
}

function firstDifference(what, got, want) {
  const a = JSON.stringify(got);
  const b = JSON.stringify(want);
  if (a === b) return [];
  if (Array.isArray(got) && Array.isArray(want)) {
    for (let i = 0; i < Math.max(got.length, want.length); i++)
      if (JSON.stringify(got[i]) !== JSON.stringify(want[i]))
        return [`${what}[${i}]: module ${JSON.stringify(got[i])}, core ${JSON.stringify(want[i])}`];
  }
  return [`${what}: module ${a.slice(0, 200)}, core ${b.slice(0, 200)}`];
}

function compareCase(c, r) {
  if (c.openMessage) {
    return r.ok ? ["the damaged file was opened"] : firstDifference("message", r.openMessage, c.openMessage);
  }
  if (!r.ok) return [`refused: ${r.openMessage}`];
  const p = [];
  p.push(...firstDifference("view", r.view, c.view));
  p.push(...firstDifference("opened view", r.openedView, c.openedView));
  p.push(...firstDifference("command rows after opening", r.openedRows, c.openedRows));
  p.push(...firstDifference("heading", r.heading, c.heading));
  p.push(...firstDifference("hasSeries", r.hasSeries, c.hasSeries));
  for (const key of ["description", "resultsList", "overviewGrouped", "overviewDetailed"])
    p.push(...firstDifference(key, r[key], c[key]));
  p.push(...firstDifference("barChart", r.chart, c.barChart.operations));
  if (c.chartPrintout) {
    p.push(...firstDifference("chart printout mapping", r.printoutMapping, c.chartPrintout.mapping));
    p.push(...firstDifference("chart printout", r.printout, c.chartPrintout.operations));
  }
  if (!r.csvSeriesSame) p.push("the series export differs from the core's bytes");
  if (!r.csvTableSame) p.push("the table export differs from the core's bytes");
  if (r.saved !== files[c.name]) p.push("saving the opened lesson does not give the file's text again");
  if (c.trial) {
    p.push(...firstDifference("trial lines", r.trial.lines, c.trial.lines));
    if (c.trial.picture) p.push(...firstDifference("trial picture", r.trial.picture, c.trial.picture));
  }
  if (c.continued) {
    p.push(...firstDifference("continued outcomes", r.continued.outcomes, c.continued.outcomes));
    p.push(...firstDifference("continued generator", r.continued.generatorState, c.continued.generatorState));
    p.push(...firstDifference("continued results list", r.continued.resultsList, c.continued.resultsList));
  }
  return p;
}

try {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(base);
  // Uneven chunks, and one experiment at a time: neither may change a draw.
  for (const chunks of [[7, 30, 63], [1]]) {
    const shown = await whatTheModuleShows(page, chunks);
    for (const c of cases) {
      if (c.openMessage && chunks.length === 1) continue;
      check(`${c.name} (chunks of ${chunks.join(", ")})`, compareCase(c, shown[c.name]));
    }
  }
  const readings = JSON.parse(readFileSync(join(expectedDir, index.queryNumbers), "utf8"));
  const read = await page.evaluate(async (texts) => {
    const z = await createZorvel();
    // The page's values come back as JSON, which has no -0: its sign comes apart.
    return texts.map((t) => {
      const r = z.readQueryNumber(t);
      return { ...r, negativeZero: Object.is(r.value, -0) };
    });
  }, readings.map((r) => r.text));
  check("typed numbers of the statistics window read as the core reads them", readings.flatMap((want, i) =>
    read[i].ok === want.ok && read[i].value === want.value && read[i].negativeZero === Object.is(want.value, -0)
      ? []
      : [`"${want.text}": module ${JSON.stringify(read[i])}, core ${JSON.stringify(want)}`]));
  check("no error in the page", errors);

  // The one-file build from a folder, as from a USB stick: no server at all.
  const folder = mkdtempSync(join(tmpdir(), "zorvel-single-"));
  writeFileSync(join(folder, "zorvel.js"), readFileSync(join(root, "build-wasm/single/zorvel.js")));
  writeFileSync(join(folder, "index.html"), '<!doctype html><meta charset="utf-8"><script src="zorvel.js"></script>');
  const single = await browser.newPage();
  await single.goto(pathToFileURL(join(folder, "index.html")).href);
  const one = cases.find((c) => c.continued);
  const shown = await whatTheModuleShows(single, [50]);
  check(`one-file module from file:// (${one.name})`, compareCase(one, shown[one.name]));
  rmSync(folder, { recursive: true, force: true });
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
