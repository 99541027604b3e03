// Measures the web edition against its goals: the page usable soon after it
// is opened, a long series in the worker against the native core's time, and
// the size of what a browser downloads. Run by scripts/web-bench.sh, which
// builds everything first and hands over the native time.
//
//   node scripts/web-bench.mjs <native milliseconds of the series> [<native milliseconds of "Teori">]
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { createRequire } from "node:module";
import { gzipSync } from "node:zlib";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const dist = join(root, "web/dist");
const nativeMs = Number(process.argv[2]);
const nativeTheoryMs = Number(process.argv[3]);
const require = createRequire(join(root, "web/package.json"));
const puppeteer = require("puppeteer-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".png": "image/png", ".webmanifest": "application/manifest+json" };
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
  const file = normalize(join(dist, path.endsWith("/") ? path + "index.html" : path));
  try {
    const body = readFileSync(file);
    res.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream" });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), "zorvel-bench-"));
const args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });

const rows = [];
function report(what, value, goal, met) {
  rows.push({ what, value, goal, met });
  console.log(`${met ? "met " : "MISS"}  ${what}: ${value} (goal: ${goal})`);
}

// From the start of the navigation to the page's own word that it takes
// input (body[data-ready]).
async function usableAfter(page, url) {
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.body?.dataset["ready"] === "true", { timeout: 30000 });
  return Date.now() - started;
}

try {
  const page = await browser.newPage();
  const first = await usableAfter(page, base);
  const again = await usableAfter(page, base);
  report("served page usable, first opening", `${first} ms`, "2000 ms", first <= 2000);
  report("served page usable, opened again", `${again} ms`, "2000 ms", again <= 2000);
  const single = await browser.newPage();
  const alone = await usableAfter(single, pathToFileURL(join(dist, "zorvel.html")).href);
  report("zorvel.html from a folder usable", `${alone} ms`, "2000 ms", alone <= 2000);
  await single.close();

  // The series in the worker, while the page's thread is watched: the
  // longest time it went without running a timer of 20 ms.
  const { workerMs, longestGap } = await page.evaluate(async () => {
    await window.zorvelBench.ready;
    let last = performance.now();
    let longest = 0;
    const timer = setInterval(() => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
    }, 20);
    const model = { kind: 3, ballCount: 10000, redCount: 10000, drawCount: 0, noReplacement: false,
      code: "Zorvel3(10000,10000,ja)" };
    const ms = await window.zorvelBench.runSeries(model, 2000);
    clearInterval(timer);
    return { workerMs: ms, longestGap: longest };
  });
  const ratio = workerMs / nativeMs;
  report("2000 of Zorvel3(10000,10000,ja) in the worker", `${workerMs.toFixed(0)} ms`, "-", true);
  report("worker against the native core", `${ratio.toFixed(2)} x (native ${nativeMs.toFixed(0)} ms)`, "2.5 x",
    ratio <= 2.5);
  report("page's thread during the series, longest pause", `${longestGap.toFixed(0)} ms`, "100 ms",
    longestGap <= 100);

  // "Teori" for the heaviest model and a full series, each rebuild as a
  // change of the lesson makes it: the report, its text and every chart
  // painted on the page's canvas.
  if (Number.isFinite(nativeTheoryMs)) {
    const theory = await browser.newPage();
    await theory.setViewport({ width: 1024, height: 768 });
    await usableAfter(theory, base);
    const theoryMs = await theory.evaluate(async () => {
      await window.zorvelBench.ready;
      const model = { kind: 3, ballCount: 10000, redCount: 10000, drawCount: 0, noReplacement: false,
        code: "Zorvel3(10000,10000,ja)" };
      return window.zorvelBench.theoryWindowMs(model, 2000, 20);
    });
    await theory.close();
    const theoryRatio = theoryMs / nativeTheoryMs;
    report("Teori over 2000 of Zorvel3(10000,10000,ja) in the page", `${theoryMs.toFixed(1)} ms`, "-", true);
    report("Teori against the native window", `${theoryRatio.toFixed(2)} x (native ${nativeTheoryMs.toFixed(1)} ms)`,
      "3 x", theoryRatio <= 3);
  }

  // "Dækning af 95 %-intervaller" at its largest setting, 1000 series of 2000
  // experiments, for the largest box of each model and draw mode: "Igen"
  // with its summary and the picture painted, and the window opened on the
  // model with the exact distribution worked out.
  const coverage = await browser.newPage();
  await coverage.setViewport({ width: 1024, height: 768 });
  await usableAfter(coverage, base);
  const boxes = [
    { kind: 1, ballCount: 10000, redCount: 5000, drawCount: 2000, noReplacement: false, code: "Zorvel1(10000,5000,2000,ja)" },
    { kind: 1, ballCount: 10000, redCount: 5000, drawCount: 2000, noReplacement: true, code: "Zorvel1(10000,5000,2000,nej)" },
    { kind: 2, ballCount: 10000, redCount: 1, drawCount: 0, noReplacement: false, code: "Zorvel2(10000,1,ja)" },
    { kind: 2, ballCount: 10000, redCount: 1, drawCount: 0, noReplacement: true, code: "Zorvel2(10000,1,nej)" },
    { kind: 3, ballCount: 10000, redCount: 10000, drawCount: 0, noReplacement: false, code: "Zorvel3(10000,10000,ja)" },
    { kind: 3, ballCount: 10000, redCount: 100, drawCount: 0, noReplacement: true, code: "Zorvel3(10000,100,nej)" },
  ];
  let slowestAgain = { ms: 0, code: "" };
  let slowestOpen = { ms: 0, code: "" };
  for (const model of boxes) {
    const { openMs, againMs } = await coverage.evaluate(async (m) => {
      await window.zorvelBench.ready;
      const times = window.zorvelBench.coverageWindowMs(m, 5);
      // Timed only if the set drawn is the largest one.
      const shown = document.getElementById("coverageText").textContent;
      if (!shown.includes("Antal serier: 1000") || !shown.includes("Eksperimenter i hver serie: 2000"))
        throw new Error(`Dækning drew another set than 1000 series of 2000:\n${shown}`);
      return times;
    }, model);
    console.log(`      Dækning, ${model.code}: opened ${openMs.toFixed(0)} ms, Igen at 1000 x 2000 ${againMs.toFixed(0)} ms`);
    if (againMs > slowestAgain.ms) slowestAgain = { ms: againMs, code: model.code };
    if (openMs > slowestOpen.ms) slowestOpen = { ms: openMs, code: model.code };
  }
  await coverage.close();
  report(`Dækning, Igen at 1000 series of 2000, slowest (${slowestAgain.code})`, `${slowestAgain.ms.toFixed(0)} ms`,
    "1000 ms", slowestAgain.ms < 1000);
  report(`Dækning opened on a model, slowest (${slowestOpen.code})`, `${slowestOpen.ms.toFixed(0)} ms`, "1000 ms",
    slowestOpen.ms < 1000);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

// What a browser downloads to run the program, each file compressed alone.
const gz = (file) => gzipSync(readFileSync(join(dist, file)), { level: 9 }).length;
const served = ["zorvel.wasm", "zorvel.js", "app.js", "worker.js"];
const total = served.reduce((sum, f) => sum + gz(f), 0);
report(`${served.join(" + ")} (gzip -9)`, `${(total / 1024).toFixed(0)} KiB`, "1.5 MB", total <= 1.5e6);
const single = gz("zorvel.html");
report("zorvel.html (gzip -9)", `${(single / 1024).toFixed(0)} KiB`, "1.5 MB", single <= 1.5e6);
process.exit(rows.every((r) => r.met) ? 0 : 1);
