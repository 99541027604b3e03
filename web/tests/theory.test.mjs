// "Teori" driven by keyboard and mouse: it opens from the Kørsel menu and its
// tool button, follows the lesson's runs, takes the event and the level from
// its fields, sets a simulated series beside the lesson's and copies.
import assert from "node:assert/strict";
import { alt, chooseModel, eventually, hooks, newRun, noErrors, openPage, runCount } from "./page.mjs";

const paneText = (page) => page.$eval("#theoryText", (e) => e.textContent);
const isOpen = (page) => page.$eval("#theoryWindow", (e) => !e.hidden);
const toolButton = '#toolbar .group > button[data-action="theory"]';

async function paneShows(page, wanted, message) {
  await eventually(page, (w) => document.getElementById("theoryText").textContent.includes(w), wanted, `${message}: "${wanted}"`);
}

async function modelWithSeries(page, count) {
  await chooseModel(page, 1, { box: 20, red: 6, draw: 8 });
  await newRun(page, count);
}

export default [
  {
    name: "theory: opened by keyboard before a run it shows the theory alone, follows a new run and closes with Esc",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      assert.equal(await page.$eval(toolButton, (e) => e.disabled), true, "no model: Teori is off");
      await chooseModel(page, 1, { box: 20, red: 6, draw: 8 });
      await alt(page, "k");
      await page.waitForSelector('[aria-label="Kørsel"]:not([hidden])');
      await page.keyboard.press("t");
      await eventually(page, () => !document.getElementById("theoryWindow").hidden, null, "Alt+K, T opens Teori");
      assert.equal(await page.evaluate(() => document.activeElement?.id), "theoryEventKind", "the focus starts at the event");
      const before = await paneText(page);
      assert.ok(before.includes("Der er ikke kørt nogen eksperimenter i serien endnu."), before);
      assert.equal(await page.$eval("#theoryCompare", (e) => e.disabled), true, "nothing to compare without a series");
      // Before any choice the event is "højst" the median, and the fields show it.
      const x = await page.$eval("#theoryEventLimit", (e) => e.value);
      assert.match(x, /^\d+$/);
      assert.equal(await page.$eval("#theoryEventKind", (e) => e.value), "atMost");
      assert.ok(before.includes(`Hændelsen "højst ${x}"`), before);
      const emptyCharts = await hooks(page, "theoryCharts");

      // The window stays open through a run and follows it.
      await newRun(page, 200);
      await paneShows(page, "af 200 eksperimenter)", "the event's frequency after the run");
      const after = await paneText(page);
      assert.ok(after.includes("χ²-test på 5 %-signifikansniveau"), after);
      assert.ok(!after.includes("Der er ikke kørt nogen eksperimenter"), after);
      assert.equal(await page.$eval("#theoryCompare", (e) => e.disabled), false);
      assert.notEqual(await hooks(page, "theoryCharts"), emptyCharts, "the charts show the series");

      await page.focus("#theoryText");
      await page.keyboard.press("Escape");
      assert.equal(await isOpen(page), false, "Esc closes Teori");
      noErrors(page);
    },
  },
  {
    name: "theory: the event and the level follow their fields, letters stay out of x, the level is kept for the next start",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await modelWithSeries(page, 200);
      await page.click(toolButton);
      await eventually(page, () => !document.getElementById("theoryWindow").hidden, null, "the tool button opens Teori");
      const chartsBefore = await hooks(page, "theoryCharts");

      await page.focus("#theoryEventLimit");
      await page.$eval("#theoryEventLimit", (e) => e.select());
      await page.keyboard.type("a5");
      assert.equal(await page.$eval("#theoryEventLimit", (e) => e.value), "5", "a letter is dropped");
      await paneShows(page, 'Hændelsen "højst 5"', "x typed");
      const atMostCharts = await hooks(page, "theoryCharts");
      assert.notEqual(atMostCharts, chartsBefore, "the event's chart follows x");

      await page.focus("#theoryEventKind");
      await page.keyboard.press("ArrowDown");
      await paneShows(page, 'Hændelsen "mindst 5"', "the kind chosen by keyboard");
      assert.notEqual(await hooks(page, "theoryCharts"), atMostCharts, "the event's chart follows the kind");

      // An emptied field leaves the event as it was.
      await page.focus("#theoryEventLimit");
      await page.$eval("#theoryEventLimit", (e) => e.select());
      await page.keyboard.press("Backspace");
      assert.ok((await paneText(page)).includes('Hændelsen "mindst 5"'));

      await page.select("#theoryLevel", "1");
      await paneShows(page, "χ²-test på 1 %-signifikansniveau", "the level chosen");
      assert.ok((await paneText(page)).includes('Hændelsen "mindst 5"'), "another level keeps the event");

      // A new start of the page takes the level chosen last.
      const again = await openPage(context, server.url);
      await modelWithSeries(again, 100);
      await again.click(toolButton);
      await paneShows(again, "χ²-test på 1 %-signifikansniveau", "the remembered level");
      assert.equal(await again.$eval("#theoryLevel", (e) => e.value), "1");
      noErrors(page);
      noErrors(again);
    },
  },
  {
    name: "theory: a simulated series is set beside the lesson's without touching it, and goes with the next run",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await modelWithSeries(page, 200);
      await page.click(toolButton);
      await paneShows(page, "af 200 eksperimenter)", "the report");
      const outcomes = await hooks(page, "outcomes");
      const state = await hooks(page, "generatorState");
      const shortHeight = await page.$eval("#theoryCharts", (e) => e.height);

      await page.focus("#theoryCompare");
      await page.keyboard.press("Enter");
      await paneShows(page, "Til sammenligning: en simuleret serie af samme model med 200 eksperimenter,", "the comparison");
      const compared = await paneText(page);
      assert.match(compared, /Serien: (χ² = |ingen test)/);
      assert.match(compared, /Den simulerede serie: (χ² = |ingen test)/);
      assert.ok((await page.$eval("#theoryCharts", (e) => e.height)) > shortHeight, "the simulated bars stand under the charts");
      assert.deepEqual(await hooks(page, "outcomes"), outcomes, "the lesson's series is untouched");
      assert.equal(await hooks(page, "generatorState"), state, "the lesson's random source is untouched");

      // A second comparison is a fresh series.
      await page.click("#theoryCompare");
      await eventually(page, (c) => document.getElementById("theoryText").textContent !== c, compared, "a new simulated series");

      await page.click('#toolbar button[data-action="continue"]');
      await runCount(page, 100);
      await paneShows(page, "af 300 eksperimenter)", "the continued series");
      assert.ok(!(await paneText(page)).includes("Til sammenligning"), "the comparison was of another series");
      assert.equal(await page.$eval("#theoryCharts", (e) => e.height), shortHeight);
      noErrors(page);
    },
  },
  {
    name: "theory: a saved lesson keeps the event and the level, and opening it brings them back, the window closed or open",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await modelWithSeries(page, 200);
      await page.click(toolButton);
      await page.select("#theoryEventKind", "atLeast");
      await page.focus("#theoryEventLimit");
      await page.$eval("#theoryEventLimit", (e) => e.select());
      await page.keyboard.type("4");
      await paneShows(page, 'Hændelsen "mindst 4"', "the event chosen");
      await page.select("#theoryLevel", "10");
      await paneShows(page, "χ²-test på 10 %-signifikansniveau", "the level chosen");
      const saved = await hooks(page, "saveText");
      // Back to the defaults here, so the file must bring the choices back.
      await page.select("#theoryLevel", "5");
      await page.select("#theoryEventKind", "atMost");

      for (const openFirst of [false, true]) {
        const other = await openPage(context, server.url);
        await other.evaluate(() => localStorage.setItem("zorvel.theory.levelPercent", "1"));
        if (openFirst) {
          await chooseModel(other, 2, { box: 10, red: 3 });
          await other.click(toolButton);
        }
        assert.equal(await hooks(other, "openText", saved, "klasse.zorvel"), true);
        if (!openFirst) await other.click(toolButton);
        await paneShows(other, 'Hændelsen "mindst 4"', `the file's event (Teori ${openFirst ? "open" : "closed"})`);
        await paneShows(other, "χ²-test på 10 %-signifikansniveau", "the file's level");
        assert.equal(await other.$eval("#theoryLevel", (e) => e.value), "10");
        assert.equal(await other.$eval("#theoryEventLimit", (e) => e.value), "4");
        assert.equal(await other.evaluate(() => localStorage.getItem("zorvel.theory.levelPercent")), "1", "the remembered level stays");
        noErrors(other);
      }
      noErrors(page);
    },
  },
  {
    name: "theory: the x asked about in Mindst/Højst x becomes the event, the window closed or open, of the kind it shows",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await modelWithSeries(page, 200);
      // "Mindst/Højst x" comes on with the detailed overview.
      await page.click('#toolbar .group > button[data-action="overviews"]');
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      const askAtMost = async (x) => {
        await page.click('#toolbar .group > button[data-action="atMost"]');
        await page.waitForSelector("#atMostDialog[open]");
        await page.$eval("#atMostField", (e) => (e.value = ""));
        await page.focus("#atMostField");
        const before = await page.$eval("#atMostLine", (e) => e.textContent);
        await page.keyboard.type(x);
        await page.keyboard.press("Enter");
        await eventually(page, (b) => document.getElementById("atMostLine").textContent !== b, before, `the estimate of ${x}`);
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.getElementById("atMostDialog").open);
      };
      await askAtMost("3");
      await page.click(toolButton);
      await paneShows(page, 'Hændelsen "højst 3"', "the x taken while closed");
      assert.equal(await page.$eval("#theoryEventLimit", (e) => e.value), "3");

      await page.select("#theoryEventKind", "atLeast");
      await paneShows(page, 'Hændelsen "mindst 3"', "the kind chosen");
      await askAtMost("5");
      await paneShows(page, 'Hændelsen "mindst 5"', "the x taken while open, of the kind shown");
      assert.equal(await page.$eval("#theoryEventLimit", (e) => e.value), "5");
      noErrors(page);
    },
  },
  {
    name: "theory: Ctrl+P in the window prints its text pages and its chart pages, not the results window's page",
    async run({ context, server }) {
      const page = await openPage(context, server.url, {
        before: (p) => p.evaluateOnNewDocument(() => {
          window.print = () => window.dispatchEvent(new Event("beforeprint"));
        }),
      });
      await modelWithSeries(page, 300);
      await page.click(toolButton);
      await paneShows(page, "af 300 eksperimenter)", "the report");
      await page.focus("#theoryEventLimit");
      await page.keyboard.down("Control");
      await page.keyboard.press("p");
      await page.keyboard.up("Control");
      await eventually(page, () => window.zorvelTest.theoryPrintout() !== "", null, "the printout made");
      const printout = JSON.parse(await hooks(page, "theoryPrintout"));
      assert.ok(printout.pages.length >= 2, `text and charts on pages of their own: ${printout.pages.length}`);
      const texts = printout.pages.map((ops) => ops.filter((o) => o.op === "textOut").map((o) => o.text));
      // Every line of the report is printed, each once.
      const printed = texts.flat();
      const shown = (await paneText(page)).split("\n").filter((l) => l.trim() !== "" && !l.startsWith("Zorvel-Model"));
      for (const line of shown) assert.equal(printed.filter((t) => t === line).length, 1, `printed once: "${line}"`);
      // The last page holds charts: lines and bars, not only text.
      const last = printout.pages[printout.pages.length - 1];
      assert.ok(last.some((o) => o.op === "rectangle" || o.op === "lineTo"), "a chart page");
      assert.equal(await page.$$eval("#printPage img.print-sheet", (i) => i.length), printout.pages.length, "one sheet a page");
      assert.equal(await page.$eval("#printPicture", (e) => e.hidden), true);
      noErrors(page);
    },
  },
  {
    name: "theory: Kopier puts the heading and the text on the clipboard, the picture button a picture of text and charts",
    async run({ context, server }) {
      await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await openPage(context, server.url);
      await modelWithSeries(page, 50);
      await page.click(toolButton);
      await paneShows(page, "af 50 eksperimenter)", "the report");
      await page.click("#theoryWindow-copy");
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "text", null, "the text copied");
      const copied = await page.evaluate(() => window.zorvelTest.lastCopied().lines);
      const shown = (await paneText(page)).split("\n").slice(1);
      assert.deepEqual(copied.slice(-shown.length), shown, "the copy holds the window's lines");
      const onClipboard = await page.evaluate(() => navigator.clipboard.readText());
      assert.ok(onClipboard.includes("Relativ hyppighed:"), onClipboard);

      await page.click("#theoryWindow-copyPicture");
      // A picture of the text and every chart takes a while to encode on a busy machine.
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "picture", null, "the picture copied", 30000);
      const picture = await page.evaluate(() => window.zorvelTest.lastCopied());
      assert.ok(picture.width >= 760, `as wide as the charts: ${picture.width}`);
      assert.ok(picture.height > (await page.$eval("#theoryCharts", (e) => e.height)), "text and charts");
      noErrors(page);
    },
  },
];
