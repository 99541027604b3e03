// The same lesson files in the page and in the core: for every file the
// native tool wrote into $ZORVEL_WEB_EXPECTED, the page opened with it shows
// the core's lines in every view and draws the core's display list.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { batchesDone, closedDialog, hooks, menuItem, openDialog, openPage, text, textPage, waitForBatch } from "./page.mjs";

const dir = process.env.ZORVEL_WEB_EXPECTED;

const button = (action) => `#toolbar .group > button[data-action="${action}"]`;

async function openFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(page, "f", "Enter")]);
  await chooser.accept([path]);
}

async function overview(page, detailed) {
  await page.click(button("overviews"));
  await page.waitForSelector("#overviewMenu:not([hidden])");
  if (detailed) await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
}

async function assertPage(page, expected, name) {
  assert.deepEqual(await hooks(page, "pageLines"), expected, `${name}: the view's lines`);
  assert.deepEqual(await textPage(page), await hooks(page, "textPageLines", expected), `${name}: the text page`);
}

// "Dækning af 95 %-intervaller" opened from the Kørsel menu after the file,
// its random source seeded as the core's was: the fields the file brought
// settled for the model, the copied text and the picture's display list.
async function assertCoverage(page, server, expected) {
  const c = expected.coverage;
  await page.browserContext().overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await hooks(page, "seedCoverage", c.seed);
  await menuItem(page, "k", "d");
  await page.waitForFunction(() => !document.getElementById("coveragePanel").hidden && window.zorvelTest.coverageChart() !== "");
  const fields = await page.evaluate(() => ({
    atLeast: document.getElementById("coverage-kind").selectedIndex === 1,
    limit: document.getElementById("coverage-limit").value,
    experiments: document.getElementById("coverage-experiments").value,
    series: document.getElementById("coverage-series").value,
  }));
  assert.deepEqual(fields, c.fields, "the coverage window's fields");
  assert.deepEqual(JSON.parse(await hooks(page, "coverageChart")), c.chart.operations, "the intervals' display list");
  await page.click("#coveragePanel-copyText");
  await page.waitForFunction(() => window.zorvelTest.lastCopied()?.kind === "text");
  assert.deepEqual((await hooks(page, "lastCopied")).lines, c.copy, "the coverage window's copied text");
  // Printed on the sheet the core printed on: every page, and the notice
  // before a printout of more than one.
  await hooks(page, "fixCoveragePrintSheet", c.printout.pageWidth, c.printout.pageHeight);
  await page.evaluate(() => {
    window.print = () => window.dispatchEvent(new Event("beforeprint"));
  });
  await page.click("#coveragePanel-print");
  if (c.printout.notice !== "") {
    await openDialog(page, "messageDialog");
    assert.equal(await text(page, "#messageText"), c.printout.notice, "what is said before the printout");
    await page.keyboard.press("Enter");
    await closedDialog(page, "messageDialog");
  }
  await page.waitForFunction(() => window.zorvelTest.coveragePrintout() !== "null");
  const printout = JSON.parse(await hooks(page, "coveragePrintout"));
  assert.deepEqual(printout.mapping, c.printout.mapping, "the coverage printout's mapping");
  assert.deepEqual(printout.pages, c.printout.pages, "the coverage printout's pages as the core draws them");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.getElementById("coveragePanel").hidden);
}

// "Teori" opened by its tool button: at each level, for "højst" and "mindst"
// the model's median, the pane as the core writes it.
async function assertTheory(page, expected) {
  await page.click(button("theory"));
  await page.waitForFunction(() => !document.getElementById("theoryWindow")?.hidden);
  const pane = () => page.$eval("#theoryText", (e) => e.textContent.split("\n"));
  for (const t of expected.theory) {
    await page.$eval("#theoryLevel", (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event("change", { bubbles: true }));
    }, String(t.level));
    await page.$eval("#theoryEventKind", (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event("change", { bubbles: true }));
    }, t.kind);
    await page.click("#theoryEventLimit");
    await page.$eval("#theoryEventLimit", (e) => e.select());
    await page.keyboard.press("Backspace");
    await page.keyboard.type(String(t.x));
    await page.waitForFunction((lines) => document.getElementById("theoryText").textContent === lines.join("\n"), { timeout: 3000 }, t.paneLines).catch(() => undefined);
    assert.deepEqual(await pane(), t.paneLines, `Teori at ${t.level} % with ${t.kind} ${t.x}`);
  }
  if (expected.theoryCharts !== undefined) {
    // A wide window, tall enough that every chart stands at its full
    // height: the panel beside the main view stays narrower than the least
    // picture width.
    const tc = expected.theoryCharts;
    await page.setViewport({ width: 1800, height: 1300 });
    const room = await page.$eval(".theory-charts", (e) => e.clientHeight);
    assert.ok(room >= tc.chartHeight, `the charts' view is ${room} high`);
    const want = JSON.stringify(tc.operations);
    await page.waitForFunction((w) => JSON.stringify(JSON.parse(window.zorvelTest.theoryCharts() || "[]")) === w, { timeout: 3000 }, want).catch(() => undefined);
    assert.deepEqual(JSON.parse(await hooks(page, "theoryCharts")), tc.operations, "Teori's charts as the core draws them");
    await page.setViewport({ width: 1024, height: 768 });
  }
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.getElementById("theoryWindow").hidden);
}

// "Usikkerhedsinterval" with n and x typed and OK clicked: the output field
// and the copy, or the box.
async function assertInterval(page, server, expected) {
  const iv = expected.interval;
  await page.browserContext().overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.evaluate(() => document.querySelector('[data-action="interval"]').click());
  await openDialog(page, "intervalDialog");
  for (const [id, typed] of [
    ["intervalTrials", iv.trials],
    ["intervalHits", iv.hits],
  ]) {
    await page.click(`#${id}`);
    await page.$eval(`#${id}`, (e) => e.select());
    await page.keyboard.press("Backspace");
    await page.keyboard.type(typed);
  }
  await page.click("#intervalOk");
  if (iv.message !== undefined) {
    await openDialog(page, "messageDialog");
    assert.equal(await text(page, "#messageText"), iv.message.text, "the interval's box");
    await page.keyboard.press("Enter");
    await closedDialog(page, "messageDialog");
  } else {
    await page.waitForFunction((v) => document.getElementById("intervalOutput").value === v, { timeout: 3000 }, iv.output).catch(() => undefined);
    assert.equal(await page.$eval("#intervalOutput", (e) => e.value), iv.output, "the interval");
    await page.click("#intervalCopy");
    // The coverage window's copy may be on the clipboard before this one.
    await page
      .waitForFunction((c) => JSON.stringify(window.zorvelTest.lastCopied()?.lines) === c, { timeout: 3000 }, JSON.stringify(iv.copy))
      .catch(() => undefined);
    assert.deepEqual((await hooks(page, "lastCopied")).lines, iv.copy, "the interval's copy");
  }
  await page.click("#intervalClose");
  await closedDialog(page, "intervalDialog");
}

// "Statistik" opened by its tool button: the pane, then every query typed
// into its field with Enter, answered as the core answers it.
async function assertStatistics(page, expected) {
  const st = expected.statistics;
  const pane = () => page.$eval("#statisticsText", (e) => e.textContent.split("\n"));
  // The box chart in the room the core drew it in.
  await hooks(page, "fixStatisticsChartSize", st.chart.width, st.chart.height);
  await page.click(button("statistics"));
  await page.waitForFunction(() => !document.getElementById("statisticsPanel").hidden);
  assert.deepEqual(await pane(), st.paneLines, "the statistics table");
  assert.deepEqual(JSON.parse(await hooks(page, "statisticsChart")), st.chart.operations, "the box chart as the core draws it");
  // A left click on the median's line puts the marker there.
  await page.$eval(
    "#statisticsChart",
    (e, x) => e.dispatchEvent(new PointerEvent("pointerup", { bubbles: true, button: 0, clientX: e.getBoundingClientRect().left + x + 0.5 })),
    st.chart.markerClickX,
  );
  assert.deepEqual(JSON.parse(await hooks(page, "statisticsChart")), st.chart.markedOperations, "the box chart with the marker on the median");
  for (const q of st.queries) {
    const what = `Statistik, ${q.field} "${q.typed}"`;
    await page.click(`#statistics-${q.field}`);
    await page.$eval(`#statistics-${q.field}`, (e) => e.select());
    await page.keyboard.press("Backspace");
    await page.keyboard.type(q.typed);
    await page.keyboard.press("Enter");
    if (q.message !== undefined) {
      await openDialog(page, "messageDialog");
      assert.equal(await text(page, "#messageCaption"), q.message.caption, `${what}: the box's caption`);
      assert.equal(await text(page, "#messageText"), q.message.text, `${what}: the box's text`);
      await page.keyboard.press("Enter");
      await closedDialog(page, "messageDialog");
    } else {
      await page.waitForFunction((n) => document.getElementById("statisticsText").textContent.split("\n").length === n, {}, q.paneLines.length);
      assert.deepEqual(await pane(), q.paneLines, `${what}: the answer`);
    }
  }
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.getElementById("statisticsPanel").hidden);
}

function differentialCase(index, name) {
  return {
    name: `same lines as the core: ${name}`,
    async run({ context, server }) {
      const expected = JSON.parse(readFileSync(join(dir, `${name}.json`), "utf8"));
      const page = await openPage(context, server.url);
      // The metrics the native tool measured with.
      await page.evaluate(
        (w, h) => window.zorvelTest.setMeasure({ width: (t) => w * [...t].length, height: () => h }),
        index.textMetrics.charWidth,
        index.textMetrics.height,
      );
      await page.evaluate((w, h) => window.zorvelTest.fixChartSize(w, h), index.chart.width, index.chart.height);
      await openFile(page, join(dir, expected.file));
      if (expected.openMessage !== "") {
        await openDialog(page, "messageDialog");
        assert.equal(await text(page, "#messageText"), expected.openMessage);
        await page.keyboard.press("Enter");
        await closedDialog(page, "messageDialog");
        assert.equal(await text(page, "#modelLabel"), "Vælg en model.", "a refused file changes nothing");
        return;
      }
      await page.waitForFunction((n) => document.title.includes(n), {}, expected.file);
      if (expected.openedView !== undefined) {
        const view = await hooks(page, "view");
        for (const flag of ["page", "detailedOverview", "trialShown", "resultsShown"])
          assert.equal(view[flag], expected.openedView[flag], `the view the file opens in: ${flag}`);
        // A lesson saved with its chart on show opens with the chart drawn.
        assert.equal(view.chartShown, expected.openedView.page === "barChart" && expected.hasSeries);
        assert.equal(await page.$eval("#drawingPage", (e) => e.hidden), !view.chartShown);
      }
      const viewLines = { resultsList: expected.resultsList, overview: expected.view.detailedOverview ? expected.overviewDetailed : expected.overviewGrouped };
      if (expected.hasSeries && viewLines[expected.view.page] !== undefined)
        await assertPage(page, viewLines[expected.view.page], "on opening");

      await page.click(button("seeModel"));
      await openDialog(page, "descriptionDialog");
      assert.deepEqual((await text(page, "#descriptionText")).split("\n"), expected.description, "model description");
      await page.keyboard.press("Enter");
      await closedDialog(page, "descriptionDialog");

      if (expected.coverage !== undefined) await assertCoverage(page, server, expected);
      if (expected.theory !== undefined && expected.theory.length > 0) await assertTheory(page, expected);

      if (!expected.hasSeries) {
        assert.equal(await page.$eval(button("results"), (e) => e.disabled), true, "no views without a series");
        return;
      }
      if (expected.statistics !== undefined) await assertStatistics(page, expected);
      if (expected.interval !== undefined) await assertInterval(page, server, expected);
      await page.click(button("results"));
      await assertPage(page, expected.resultsList, "results list");
      await overview(page, false);
      await assertPage(page, expected.overviewGrouped, "grouped overview");
      await overview(page, true);
      await assertPage(page, expected.overviewDetailed, "detailed overview");
      await page.click(button("barChart"));
      const drawn = JSON.parse(await hooks(page, "drawingJson"));
      assert.deepEqual(drawn, expected.barChart.operations, "the bar chart's display list");
      if (expected.chartPrintout !== undefined) {
        const p = expected.chartPrintout;
        await page.evaluate((w, h) => window.zorvelTest.fixPrintSheet(w, h), p.pageWidth, p.pageHeight);
        await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
        const printout = JSON.parse(await hooks(page, "lastPrintout"));
        assert.deepEqual(printout.mapping, p.mapping, "the printout's mapping on the sheet");
        assert.deepEqual(printout.operations, p.operations, "the chart's printout as the core draws it");
      }
      assert.deepEqual(await hooks(page, "exportCsv", "series"), [...Buffer.from(expected.csvSeries, "base64")], "CSV of the series");
      assert.deepEqual(await hooks(page, "exportCsv", "frequencyTable"), [...Buffer.from(expected.csvTable, "base64")], "CSV of the table");

      if (expected.continued !== undefined) {
        await page.click(button("results"));
        const before = await batchesDone(page);
        await page.click(button("continue"));
        await openDialog(page, "countDialog");
        await page.keyboard.type(String(expected.continued.count));
        await page.keyboard.press("Enter");
        await waitForBatch(page, before);
        assert.deepEqual(await hooks(page, "outcomes"), expected.continued.outcomes, "Fortsæt draws what the core draws");
        assert.equal(await hooks(page, "generatorState"), expected.continued.generatorState);
        await assertPage(page, expected.continued.resultsList, "results list after Fortsæt");
      }
    },
  };
}

function cases() {
  if (dir === undefined) return [];
  const indexPath = join(dir, "index.json");
  if (!existsSync(indexPath))
    return [{ name: "differential data", run: async () => assert.fail(`ZORVEL_WEB_EXPECTED has no index.json: ${dir}`) }];
  let index;
  try {
    index = JSON.parse(readFileSync(indexPath, "utf8"));
  } catch (error) {
    return [{ name: "differential data", run: async () => assert.fail(`${indexPath}: ${error}`) }];
  }
  if (!Array.isArray(index.cases) || index.cases.length === 0)
    return [{ name: "differential data", run: async () => assert.fail(`${indexPath} names no lesson files`) }];
  return index.cases.map((name) => differentialCase(index, name));
}

export default cases();
