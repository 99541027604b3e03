// "Dækning af 95 %-intervaller" driven by keyboard and mouse: opened from the
// Kørsel menu beside the main view, the fields' key rule and messages, "Igen",
// following a model choice but not a run, the copies, the printout and the
// fields a saved lesson keeps.
import assert from "node:assert/strict";
import { chooseModel, closedDialog, eventually, focused, hooks, menuItem, newRun, noErrors, openDialog, openPage, text } from "./page.mjs";

const panelOpen = () => !document.getElementById("coveragePanel").hidden;
const paneText = (page) => text(page, "#coverageText");
const chart = (page) => hooks(page, "coverageChart");
const fieldValues = (page) =>
  page.evaluate(() => ({
    kind: document.getElementById("coverage-kind").value,
    limit: document.getElementById("coverage-limit").value,
    series: document.getElementById("coverage-series").value,
    experiments: document.getElementById("coverage-experiments").value,
  }));

// Bin(8, 0.3): "højst 2" has the chance 0.5518, the first to reach a half.
async function binomialOpen(context, server, options) {
  const page = await openPage(context, server.url, options);
  await chooseModel(page, 1, { box: 20, red: 6, draw: 8, canDrawAgain: true });
  await menuItem(page, "k", "d");
  await eventually(page, panelOpen, null, "the coverage panel opened");
  return page;
}

// Replaces a field's text as the user does: a click, Ctrl+A, the keys.
async function retype(page, field, keys) {
  await page.click(`#coverage-${field}`);
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(keys);
}

// A field out of its range, with the caption of the box it brings.
const refusals = [
  { name: "an empty limit", field: "limit", keys: "", caption: "Fejl i hændelsen" },
  { name: "too many experiments", field: "experiments", keys: "2001", caption: "Fejl i antal eksperimenter" },
  { name: "no experiments", field: "experiments", keys: "0", caption: "Fejl i antal eksperimenter" },
  { name: "too many series", field: "series", keys: "1001", caption: "Fejl i antal serier" },
  { name: "no series", field: "series", keys: "0", caption: "Fejl i antal serier" },
];

export default [
  {
    name: "Dækning: Alt+K D opens it beside the main view with the median's event, Enter and Igen draw anew, Esc closes",
    async run({ context, server }) {
      for (const [width, height] of [
        [1024, 768],
        [768, 1024],
      ]) {
        const page = await binomialOpen(context, server, { width, height });
        assert.equal(await focused(page), "coverage-kind", "the event's kind has the focus");
        assert.deepEqual(await fieldValues(page), { kind: "højst", limit: "2", series: "100", experiments: "100" });
        const summary = await paneText(page);
        for (const line of ["   Hændelse: højst 2", "   Sand sandsynlighed: 0.5518", "   Eksperimenter i hver serie: 100", "   Antal serier: 100"])
          assert.ok(summary.split("\n").includes(line), `the summary shows "${line}"`);
        assert.match(summary, /\n {3}\d+ af 100 intervaller indeholder den sande sandsynlighed 0\.5518\n/);
        assert.match(summary, /\n {3}Den eksakte dækningsgrad er \d+\.\d\d %\n/);
        // The panel and its picture lie inside the window, the picture across its box.
        const box = await page.evaluate(() => {
          const r = document.getElementById("coveragePanel").getBoundingClientRect();
          const c = document.getElementById("coverageChart").getBoundingClientRect();
          const b = document.querySelector(".coverage-picture").getBoundingClientRect();
          return { right: r.right, bottom: r.bottom, chartWidth: c.width, chartHeight: c.height, boxWidth: b.width };
        });
        assert.ok(box.right <= width + 0.5 && box.bottom <= height + 0.5, `the panel fits (${box.right}x${box.bottom})`);
        assert.ok(box.chartWidth > 0 && box.chartWidth <= box.boxWidth, "the picture is drawn whole across its box");
        assert.ok(box.chartHeight > 100, "the picture has a row for each series");
        const first = await chart(page);
        assert.ok(JSON.parse(first).length > 100, "the intervals are drawn");

        // Tab into the limit; a letter is dropped, Enter draws for "højst 3".
        await page.keyboard.press("Tab");
        assert.equal(await focused(page), "coverage-limit");
        await page.keyboard.type("x3");
        assert.equal(await page.$eval("#coverage-limit", (e) => e.value), "3");
        await page.keyboard.press("Enter");
        await eventually(page, () => document.getElementById("coverageText").textContent.includes("Hændelse: højst 3"), null, "Enter drew højst 3");
        assert.ok((await paneText(page)).includes("Sand sandsynlighed: 0.8059"));
        const second = await chart(page);
        assert.notEqual(second, first);
        // "Igen" by the mouse draws another set of the same event.
        await page.click("#coverage-again");
        await eventually(page, (before) => window.zorvelTest.coverageChart() !== before, second, "Igen drew a new set");

        await page.keyboard.press("Escape");
        await eventually(page, () => document.getElementById("coveragePanel").hidden, null, "Esc closed the panel");
        noErrors(page);
        await page.close();
      }
    },
  },
  {
    name: "Dækning: a field out of its range is refused with its box, and the focus goes back to it with its text selected",
    async run({ context, server }) {
      const page = await binomialOpen(context, server);
      for (const r of refusals) {
        const before = await chart(page);
        await retype(page, r.field, r.keys);
        await page.click("#coverage-again");
        await openDialog(page, "messageDialog");
        assert.equal(await text(page, "#messageCaption"), r.caption, r.name);
        assert.equal(await text(page, "#messageText"), " Tallet er ikke indenfor grænserne. ", r.name);
        await page.keyboard.press("Enter");
        await closedDialog(page, "messageDialog");
        await eventually(page, (id) => document.activeElement?.id === id, `coverage-${r.field}`, `${r.name}: the field has the focus`);
        const selected = await page.$eval(`#coverage-${r.field}`, (e) => e.selectionEnd - e.selectionStart === e.value.length);
        assert.ok(selected, `${r.name}: its text is selected`);
        assert.equal(await chart(page), before, `${r.name}: nothing was drawn`);
        // Back to a number that runs, for the next row.
        await retype(page, r.field, r.field === "limit" ? "2" : "100");
      }
      noErrors(page);
    },
  },
  {
    name: "Dækning: follows a model choice with the new model's median and the counts kept, not a run",
    async run({ context, server }) {
      const page = await binomialOpen(context, server);
      await retype(page, "series", "40");
      await retype(page, "experiments", "150");
      // "mindst" by the keyboard in the kind's list.
      await page.focus("#coverage-kind");
      await page.keyboard.press("ArrowDown");
      await page.click("#coverage-again");
      await eventually(page, () => document.getElementById("coverageText").textContent.includes("Hændelse: mindst 2"), null, "mindst 2 drawn");
      const drawn = await chart(page);

      // A new run of the lesson changes nothing the window shows.
      await newRun(page, 100);
      assert.equal(await chart(page), drawn, "a run draws no new set");
      assert.equal(await page.evaluate(panelOpen), true);

      // Model 2 of (30, 2): a limit of 2 is seen there, so it stays; the
      // counts stay as the user left them.
      await chooseModel(page, 2, { box: 30, red: 2, canDrawAgain: true });
      await eventually(page, () => document.getElementById("coverageText").textContent.includes("Zorvel2"), null, "the new model is shown");
      assert.deepEqual(await fieldValues(page), { kind: "mindst", limit: "2", series: "40", experiments: "150" });
      assert.notEqual(await chart(page), drawn);
      // Model 1 of (10, 1, 1): only 0 and 1 can come, so 2 moves to the median 0.
      await chooseModel(page, 1, { box: 10, red: 1, draw: 1, canDrawAgain: true });
      await eventually(page, () => document.getElementById("coverage-limit").value === "0", null, "the limit moved to the median");
      noErrors(page);
    },
  },
  {
    name: "Dækning: the text and the picture on the clipboard, Ctrl+P prints the window's pages after saying how many, a saved lesson keeps the fields",
    async run({ context, server }) {
      await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await binomialOpen(context, server);
      await page.click("#coveragePanel-copyText");
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "text", null, "the text was copied");
      const copied = (await hooks(page, "lastCopied")).lines;
      assert.ok(copied.includes("   Hændelse: højst 2"), "the summary is copied");
      const rows = copied.filter((l) => /^ +\d+ +\d+ +[01]\.\d{4} {3}[01]\.\d{4} \.\. [01]\.\d{4} +(ja|nej)$/.test(l));
      assert.equal(rows.length, 100, "one line a series");
      const plain = await page.evaluate(() => navigator.clipboard.readText());
      assert.deepEqual(plain.replace(/\r?\n$/, "").split(/\r?\n/), copied, "the plain text on the clipboard");
      await page.click("#coveragePanel-copyPicture");
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "picture", null, "the picture was copied");
      const picture = await hooks(page, "lastCopied");
      assert.ok(picture.width >= 760 && picture.height > 400, `summary and intervals in one picture (${picture.width}x${picture.height})`);

      // A thousand series fill more than one page: the window says so first.
      await retype(page, "series", "1000");
      await page.keyboard.press("Enter");
      await eventually(page, () => document.getElementById("coverageText").textContent.includes("Antal serier: 1000"), null, "1000 series drawn");
      await page.evaluate(() => {
        window.print = () => window.dispatchEvent(new Event("beforeprint"));
      });
      await page.focus("#coverage-limit");
      await page.keyboard.down("Control");
      await page.keyboard.press("p");
      await page.keyboard.up("Control");
      await openDialog(page, "messageDialog");
      assert.equal(await text(page, "#messageCaption"), "Udskriv");
      assert.match(await text(page, "#messageText"), /^Udskriften fylder \d+ sider: resuméet, tegningen/);
      await page.keyboard.press("Enter");
      await closedDialog(page, "messageDialog");
      await eventually(page, () => document.querySelectorAll("#printPage .coverage-sheets img").length > 1, null, "the pages are in the printout");
      const printout = JSON.parse(await hooks(page, "coveragePrintout"));
      assert.equal(await page.$eval("#printPage", (e) => e.querySelectorAll("img").length), printout.pages.length);
      const texts = printout.pages[0].filter((o) => o.op === "textOut").map((o) => o.text);
      assert.ok(texts.includes("Hændelse: højst 2") || texts.some((t) => t.includes("Hændelse: højst 2")), "the summary is printed");
      assert.ok(printout.pages[0].some((o) => o.op === "lineTo"), "the intervals are on the first page");
      assert.equal(await page.$eval("#printPicture", (e) => e.hidden), true, "the results window's picture is not printed");

      // The fields go with the lesson when it is saved.
      const saved = JSON.parse(await hooks(page, "saveText"));
      assert.deepEqual(saved.coverage, { event: { kind: "atMost", x: 2 }, experiments: 100, series: 1000 });
      noErrors(page);
    },
  },
];
